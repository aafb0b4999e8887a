// Stands in for a phone's id plugin. It returns the setting `IdPluginCode`, and when that promises an
// answer it gives an id made from the machine's.
#pragma once

#include "platform/device/IdPlugin.h"

namespace platform {

class DesktopIdPlugin : public IdPlugin {
public:
    OAIDSdkErrorCode GetDeviceID(Receiver receiver) override;
};

}  // namespace platform
