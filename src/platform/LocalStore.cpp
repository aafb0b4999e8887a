#include "platform/LocalStore.h"

#include "platform/Preferences.h"
#include "platform/Settings.h"

namespace platform {

namespace {
constexpr auto STORED_LOGIN = "StoreLogin";
}

// A login stored for another account or client does not count.
void LocalStore::GetAccessToken(Handler handler) {
    Reply(std::move(handler), Preferences::GetString(STORED_LOGIN) == Token() ? Token() : "");
}

void LocalStore::Login(Handler handler) {
    if (!nextFailure) Preferences::SetString(STORED_LOGIN, Token());
    Reply(std::move(handler), Token());
}

void LocalStore::GetProfile(Handler handler) {
    Reply(std::move(handler), Settings::Text("StoreAccount"));
}

void LocalStore::Logout() {
    Preferences::SetString(STORED_LOGIN, "");
}

void LocalStore::Poll() {
    for (const auto& [handler, answer] : std::exchange(due, {})) handler(answer);
}

std::string LocalStore::Token() const {
    return Settings::Text("StoreAccount") + "@" + client;
}

void LocalStore::Reply(Handler handler, std::string value) {
    if (nextFailure) value.clear();
    due.emplace_back(std::move(handler), Answer{std::move(value), std::exchange(nextFailure, std::nullopt)});
}

}  // namespace platform
