/*
 * Keeps a locked queue that any thread can fill, and from which Update, on a persistent object,
 * takes one action a call.
 */
#include "core/CallbackHelper.h"

#include "engine/scene/Object.h"

namespace game {

void CallbackHelper::Init() {
    Object& host = Object::Create("CallbackHelper");
    host.persistent = true;
    host.AddComponent<CallbackHelper>();
}

void CallbackHelper::Enqueue(std::function<void()> action) {
    const std::scoped_lock lock(mutex);
    actionQueue.push(std::move(action));
}

void CallbackHelper::Update() {
    std::unique_lock lock(mutex);
    if (actionQueue.empty()) return;
    const auto action = std::move(actionQueue.front());
    actionQueue.pop();
    // Unlocked before the call, so that the action can itself call Enqueue without deadlock.
    lock.unlock();
    if (action) action();
}

}  // namespace game
