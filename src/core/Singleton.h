// The bases of managers that need no scene object. Each is made on first use, from any thread, and lives
// until the process ends. If its constructor throws, the next use tries again.
#pragma once

#include <atomic>
#include <memory>

#include "engine/base/Owner.h"

namespace game {

template <class T>
class Singleton : public engine::Owner {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

    virtual void Dispose() {}
};

// A local static is lazy already.
template <class T>
using Singleton_Lazy = Singleton<T>;

// Published without a lock: of two threads that make one at once, the first to store it wins.
class Singleton_Interlocked final {
public:
    static Singleton_Interlocked& Instance() {
        auto current = instance.load();
        if (current) return *current;
        const auto made = std::make_shared<Singleton_Interlocked>();
        return instance.compare_exchange_strong(current, made) ? *made : *current;
    }

    void Dispose() {}

private:
    static inline std::atomic<std::shared_ptr<Singleton_Interlocked>> instance;
};

}  // namespace game
