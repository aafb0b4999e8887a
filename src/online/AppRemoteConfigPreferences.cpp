/*
 * Stores the last login as UTC text and the permission as 1 or 0. A missing permission reads as
 * accepted.
 */
#include <fmt/chrono.h>

#include <ctime>

#include "online/AppRemoteConfigManager.h"
#include "platform/Preferences.h"

namespace game {
namespace {

using platform::Preferences;

constexpr auto KeyAcceptPermission = "KeyRefusePermission";
constexpr auto KeyLastLoginDateTime = "KeyLastLoginDateTime";

}  // namespace

std::chrono::sys_seconds AppRemoteConfigManager::LastLoginDateTime() {
    // The first read writes the epoch, so the key exists afterwards. Text that does not parse also
    // gives the epoch.
    if (!Preferences::HasKey(KeyLastLoginDateTime)) SetLastLoginDateTime({});
    std::tm date{};
    if (!strptime(Preferences::GetString(KeyLastLoginDateTime).c_str(), "%Y-%m-%d %H:%M:%S", &date))
        return {};
    // timegm reads the fields as UTC, matching gmtime in the setter: 86400 is stored as
    // "1970-01-02 00:00:00" and comes back as 86400.
    return std::chrono::sys_seconds(std::chrono::seconds(timegm(&date)));
}

void AppRemoteConfigManager::SetLastLoginDateTime(std::chrono::sys_seconds time) {
    const std::tm date = fmt::gmtime(time.time_since_epoch().count());
    Preferences::SetString(KeyLastLoginDateTime, fmt::format("{:%Y-%m-%d %H:%M:%S}", date));
}

bool AppRemoteConfigManager::IsAcceptPermission() {
    return Preferences::GetInt(KeyAcceptPermission, 1) == 1;
}

void AppRemoteConfigManager::SetIsAcceptPermission(bool accepted) {
    Preferences::SetInt(KeyAcceptPermission, accepted ? 1 : 0);
}

}  // namespace game
