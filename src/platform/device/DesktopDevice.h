// A Linux desktop in the place of a phone. It has no app package, so the settings `PackageName` and
// `VersionCode` speak for one.
#pragma once

#include <string_view>

#include "platform/device/Device.h"

namespace platform {

class DesktopDevice : public Device {
public:
    // 32 hexadecimal digits, which differ by machine and by purpose and do not give the machine's id away.
    static std::string IdFor(std::string_view purpose);

    std::string Model() const override;
    std::string OperatingSystem() const override;
    std::string UniqueIdentifier() const override { return IdFor("device"); }
    bool IsIPhone() const override { return false; }
    int SdkLevel() const override { return 0; }

    std::string PackageName() const override;
    int VersionCode() const override;
};

}  // namespace platform
