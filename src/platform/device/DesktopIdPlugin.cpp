/*
 * Turns a setting into the plugin's return code and, for the one code that promises an id, calls
 * the receiver before it returns, so the id arrives before the code does.
 */
#include "platform/device/DesktopIdPlugin.h"

#include <algorithm>
#include <climits>

#include "platform/Settings.h"
#include "platform/device/DesktopDevice.h"

namespace platform {

std::unique_ptr<IdPlugin> IdPlugin::current = std::make_unique<DesktopIdPlugin>();

OAIDSdkErrorCode DesktopIdPlugin::GetDeviceID(Receiver receiver) {
    const int number = static_cast<int>(std::clamp<double>(Settings::Number("IdPluginCode"), 0, INT_MAX));
    const auto code = static_cast<OAIDSdkErrorCode>(number);
    if (code == OAIDSdkErrorCode::INIT_ERROR_RESULT_DELAY) receiver(DesktopDevice::IdFor("advertising"));
    return code;
}

}  // namespace platform
