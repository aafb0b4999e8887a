/*
 * Grants whatever is requested and reports it within the call; the set is filled first, so a
 * callback that asks IsGranted finds the whole request granted.
 */
#include "platform/device/DesktopPermissions.h"

namespace platform {

std::unique_ptr<Permissions> Permissions::current = std::make_unique<DesktopPermissions>();

void DesktopPermissions::Request(const std::vector<std::string>& permissions, const Callback& callback) {
    granted.insert(permissions.begin(), permissions.end());
    if (!callback) return;
    for (const std::string& permission : permissions) callback(permission, Answer::Granted);
}

}  // namespace platform
