// Waits, in game time, for the id plugin's answer, and gives up when it does not come.
#pragma once

#include <functional>
#include <string>

#include "core/EngineTypes.h"

namespace game {

class DeviceIDHelperObject : public Component {
public:
    // It gets the id, or an empty text when the time is up.
    void setCbFunc(std::function<void(const std::string&)> callback) { cbFunc = std::move(callback); }
    void waitResult(float timeout);
    // Ignored unless an answer is awaited.
    void onOAIDRecv(const std::string& id);

    // Calls back with true once the condition holds, or with false when the time is up. A time-out of 0
    // waits for ever. It replaces an earlier wait.
    void waitFor(std::function<bool()> awaited, std::function<void(bool)> callback, float timeout);

    void Update() override;

private:
    void CheckCondition();

    std::function<void(const std::string&)> cbFunc;
    double timer = 0;
    bool waiting = false;

    std::function<bool()> condition;
    std::function<void(bool)> runFunc;
    double tiemrWaitFor = 0;
};

}  // namespace game
