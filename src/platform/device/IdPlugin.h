// The source of the advertising device id (OAID). A port or a test puts its own in place of the desktop's.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

// A plugin may return other numbers too.
enum class OAIDSdkErrorCode {
    INIT_ERROR_BEGIN = 1008610,
    INIT_ERROR_MANUFACTURER_NOSUPPORT = 1008611,
    INIT_ERROR_DEVICE_NOSUPPORT = 1008612,
    INIT_ERROR_LOAD_CONFIGFILE = 1008613,
    INIT_ERROR_RESULT_DELAY = 1008614,
    INIT_HELPER_CALL_ERROR = 1008615,
};

class IdPlugin {
public:
    using Receiver = std::function<void(std::string id)>;

    // Empty in a build without one.
    static std::unique_ptr<IdPlugin> current;

    virtual ~IdPlugin() = default;

    // Only with INIT_ERROR_RESULT_DELAY is the receiver called: from any thread, at any time, or never.
    virtual OAIDSdkErrorCode GetDeviceID(Receiver receiver) = 0;
};

}  // namespace platform
