// Stands in for an app store's login. Its one account is the setting `StoreAccount`, it agrees without asking
// the player, and it remembers in the preferences who is logged in. Its token opens nothing.
#pragma once

#include <utility>
#include <vector>

#include "platform/StoreSdk.h"

namespace platform {

class LocalStore : public StoreSdk {
public:
    void Init(const std::string& clientId) override { client = clientId; }
    void GetAccessToken(Handler handler) override;
    void Login(Handler handler) override;
    void GetProfile(Handler handler) override;
    void Logout() override;
    void Poll() override;

    // The next question fails so, as when the player cancels, and has no effect.
    void FailNext(Failure failure) { nextFailure = std::move(failure); }

private:
    std::string Token() const;
    void Reply(Handler handler, std::string value);

    std::string client;
    std::optional<Failure> nextFailure;
    std::vector<std::pair<Handler, Answer>> due;
};

}  // namespace platform
