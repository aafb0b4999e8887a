/*
 * Describes the desktop from uname, the machine id file and the settings, and becomes the current
 * Device during static initialization. It caches nothing itself.
 */
#include "platform/device/DesktopDevice.h"

#include <fmt/core.h>
#include <sys/utsname.h>

#include <algorithm>
#include <climits>
#include <fstream>

#include "platform/Settings.h"
#include "platform/crypto/Bytes.h"

namespace platform {

std::unique_ptr<Device> Device::current = std::make_unique<DesktopDevice>();

namespace {

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

}  // namespace

std::string DesktopDevice::IdFor(std::string_view purpose) {
    constexpr std::size_t DIGITS = 32;
    std::string machine;
    std::ifstream("/etc/machine-id") >> machine;
    // Without a readable id the host name stands in, and the device's ids then change when the
    // host is renamed.
    if (machine.empty()) machine = System().nodename;
    // Any change to this text changes every id made from it.
    const std::string source = fmt::format("idlewild {} {}", purpose, machine);
    return crypto::ToLowerHex(crypto::Sha256(crypto::AsBytes(source))).substr(0, DIGITS);
}

std::string DesktopDevice::Model() const {
    return std::string("PC ") + System().machine;
}

std::string DesktopDevice::OperatingSystem() const {
    const utsname system = System();
    return std::string(system.sysname) + " " + system.release;
}

std::string DesktopDevice::PackageName() const {
    return Settings::Text("PackageName");
}

int DesktopDevice::VersionCode() const {
    // Clamped while still a double, because converting one beyond the range of int is undefined.
    return static_cast<int>(std::clamp<double>(Settings::Number("VersionCode"), 0, INT_MAX));
}

}  // namespace platform
