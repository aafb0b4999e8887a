// A desktop asks its user nothing: whatever is requested is granted at once, until the game quits.
#pragma once

#include <set>

#include "platform/device/Permissions.h"

namespace platform {

class DesktopPermissions : public Permissions {
public:
    bool IsGranted(const std::string& permission) const override { return granted.contains(permission); }
    void Request(const std::vector<std::string>& permissions, const Callback& callback) override;

private:
    std::set<std::string> granted;
};

}  // namespace platform
