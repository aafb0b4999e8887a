// A test in which the game is set up to speak to a scripted server: the platform below "/platform/" and the
// game server below "/game/". A transfer is carried out whole within the frame after it was sent.
#pragma once

#include <map>
#include <mutex>

#include "online/AppRemoteConfigManager.h"
#include "platform/crypto/RsaKey.h"
#include "support/EngineTest.h"
#include "support/LocalServer.h"

namespace test {

class OnlineTest : public EngineTest {
protected:
    using Config = game::AppRemoteConfigManager;

    static constexpr auto SALT = "pinch-of-salt";
    static constexpr auto TOKEN = "visitor-token";

    struct Reply {
        std::string body;
        int status = 200;
    };
    // Sends the request on to a port that never answers.
    static inline const Reply SILENCE{"", 307};
    // Every way for a call to go wrong at the server. Those that can quote the token do.
    static const std::vector<std::pair<const char*, Reply>> FAULTS;

    OnlineTest();
    ~OnlineTest() override;

    // The shipped settings with these members of a JSON object in their place.
    void LoadSettings(const std::string& members);
    // For every request from now on. Only SILENCE shortens the time-outs.
    void Answer(const Reply& reply);
    void RunFrames(int frames = 4);

    std::vector<httplib::Request> Requests();
    // The last request's query or body.
    std::string LastParameters();
    // What the server makes of a signed text. The test fails unless its sign is right.
    std::string Decipher(const std::string& signedText) const;
    std::string Url(const std::string& path) const { return local->Url(path); }

    const platform::crypto::RsaKey key = platform::crypto::RsaKey::Generate(1024);
    engine::Owner owner;

private:
    std::mutex mutex;
    Reply answer;
    std::vector<httplib::Request> requests;
    httplib::Server deaf;
    httplib::Server server;
    std::optional<LocalServer> local;
};

}  // namespace test
