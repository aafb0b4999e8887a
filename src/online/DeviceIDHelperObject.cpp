#include "online/DeviceIDHelperObject.h"

#include "engine/scene/Time.h"

namespace game {
namespace {

// True in the frame in which a running timer runs out.
bool CountDown(double& seconds) {
    if (seconds <= 0) return false;
    seconds -= engine::Time::Delta();
    return seconds <= 0;
}

}  // namespace

void DeviceIDHelperObject::waitResult(float timeout) {
    timer = timeout;
    waiting = true;
}

void DeviceIDHelperObject::onOAIDRecv(const std::string& id) {
    if (!cbFunc || !waiting) return;
    waiting = false;
    timer = 0;
    cbFunc(id);
}

void DeviceIDHelperObject::waitFor(std::function<bool()> awaited, std::function<void(bool)> callback,
                                   float timeout) {
    condition = std::move(awaited);
    runFunc = std::move(callback);
    tiemrWaitFor = timeout;
}

void DeviceIDHelperObject::Update() {
    if (CountDown(timer)) onOAIDRecv("");
    if (condition && runFunc) CheckCondition();
}

void DeviceIDHelperObject::CheckCondition() {
    const bool holds = condition();
    if (!holds && !CountDown(tiemrWaitFor)) return;
    condition = nullptr;
    std::exchange(runFunc, nullptr)(holds);
}

}  // namespace game
