// Brings work from other threads to the main one: one action a frame, oldest first.
#pragma once

#include <functional>
#include <mutex>
#include <queue>

#include "core/EngineTypes.h"

namespace game {

class CallbackHelper : public Component {
public:
    // Once, after the first scene has loaded.
    static void Init();
    // From any thread.
    static void Enqueue(std::function<void()> action);

    void Update() override;

private:
    static inline std::mutex mutex;
    static inline std::queue<std::function<void()>> actionQueue;
};

}  // namespace game
