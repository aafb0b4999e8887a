// What the game needs of an app store's login. Every question gets one answer, on the main thread and inside
// a later Poll, never inside the call.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class StoreSdk {
public:
    static constexpr int CANCELLED = 80002;

    struct Failure {
        int code = 0;
        std::string message;
    };
    struct Answer {
        std::string value;
        std::optional<Failure> failure;
    };
    using Handler = std::function<void(const Answer&)>;

    // The one that the game uses: a LocalStore, until another is put in its place.
    static StoreSdk& Shared();
    static void Use(std::unique_ptr<StoreSdk> sdk);

    virtual ~StoreSdk() = default;

    virtual void Init(const std::string& clientId) = 0;
    // The token of the stored login; empty when there is none.
    virtual void GetAccessToken(Handler handler) = 0;
    // Asks the player, and stores the login. The value is its token.
    virtual void Login(Handler handler) = 0;
    // The value is the account's open id.
    virtual void GetProfile(Handler handler) = 0;
    virtual void Logout() = 0;

    // Once a frame.
    virtual void Poll() = 0;
};

}  // namespace platform
