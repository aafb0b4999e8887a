// What a control announces: a click, a new value. Handlers bound in the scene file stay for good and run
// first; listeners added by code belong to an owner and can be replaced. Each firing runs a snapshot, so
// a handler may rebind the control that called it.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Guard.h"
#include "engine/base/Owner.h"

namespace engine {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    void AddListener(const Owner& owner, Handler handler) {
        std::erase_if(listeners, [](const Listener& listener) { return !listener.lease.IsValid(); });
        listeners.push_back({owner, std::move(handler)});
    }
    void RemoveAllListeners() { listeners.clear(); }
    // Replaces whatever code added before.
    void SetListener(const Owner& owner, Handler handler) {
        RemoveAllListeners();
        AddListener(owner, std::move(handler));
    }

    void BindFromScene(std::function<void()> handler) { bound.push_back(std::move(handler)); }

    void Invoke(Args... args) const {
        const auto snapshot = listeners;
        for (const auto& handler : bound) Guarded(handler);
        for (const Listener& listener : snapshot) {
            if (listener.lease.IsValid()) Guarded([&] { listener.handler(args...); });
        }
    }

private:
    struct Listener {
        Lease lease;
        Handler handler;
    };
    std::vector<std::function<void()>> bound;
    std::vector<Listener> listeners;
};

}  // namespace engine
