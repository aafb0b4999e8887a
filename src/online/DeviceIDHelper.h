// Asks the id plugin for the advertising device id. Every request is answered exactly once: inside the call
// when the plugin refuses, and otherwise within five seconds of game time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/EngineTypes.h"

namespace game {

class DeviceIDHelperObject;

class DeviceIDHelper {
public:
    // Either the error or the list is empty.
    using Callback = std::function<void(const std::string& error, const std::vector<std::string>& ids)>;

    static constexpr auto helperName = "DeviceHelper_Instance_Dont_Delete";

    static DeviceIDHelper& inst();

    void realGet(const Callback& callback);
    void getDeviceID(const Callback& callback) { realGet(callback); }
    static int GetSdkLevel();

private:
    DeviceIDHelperObject& Helper();
    // Returns the error, which is empty when an answer will follow.
    std::string AskPlugin();
    void OnAnswer(const std::string& id);

    // All who wait for the answer.
    std::vector<Callback> cbFunc;
    Ref<DeviceIDHelperObject> helper;
};

}  // namespace game
