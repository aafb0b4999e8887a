// The settings that tie a build to its servers, as ProductConfig.json and --config give them.
#pragma once

#include <string>

#include "platform/Settings.h"

namespace game {

struct ProductConfigScriptObj {
    std::string ProductID = platform::Settings::Text("ProductID");
    // Which store's variant of the product this is.
    std::string VestID = platform::Settings::Text("VestID");
    std::string Channel = platform::Settings::Text("Channel");
    // An "RSAKeyValue" element.
    std::string PublicKey = platform::Settings::Text("PublicKey");
    std::string SecretSalt = platform::Settings::Text("SecretSalt");
    // The operator's platform and the game server. Both end in "/".
    std::string CommonBaseUrl = platform::Settings::Text("CommonBaseUrl");
    std::string BusinessBaseUrl = platform::Settings::Text("BusinessBaseUrl");
};

}  // namespace game
