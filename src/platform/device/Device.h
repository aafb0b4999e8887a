// What the system tells of the device and of the installed app. A port or a test puts its own in place of
// the desktop's. Main thread only.
#pragma once

#include <memory>
#include <string>

namespace platform {

class Device {
public:
    static std::unique_ptr<Device> current;

    virtual ~Device() = default;

    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    // The same at every start.
    virtual std::string UniqueIdentifier() const = 0;
    virtual bool IsIPhone() const = 0;
    // Android's API level, and 0 on any other system.
    virtual int SdkLevel() const = 0;

    virtual std::string PackageName() const = 0;
    virtual int VersionCode() const = 0;
};

}  // namespace platform
