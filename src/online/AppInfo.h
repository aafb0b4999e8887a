// What the servers are told of the app and of the device that it runs on.
#pragma once

#include <string>

namespace game {

struct AppInfo {
    std::string versionName;
    std::string versionCode;
    std::string deviceBrand;
    std::string phoneVersion;
    std::string udid;  // the advertising id, or else the device's own
    std::string channel;
    std::string packageName;
    std::string xo;  // the advertising id
    std::string xa;  // the device's own id
    std::string xi;  // travels empty
};

}  // namespace game
