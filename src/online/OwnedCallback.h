// A caller's callback, held while a request is under way. The request runs to its end whatever becomes of
// the caller; the callback does nothing once its owner is gone, or when none was given.
#pragma once

#include <functional>

#include "engine/base/Owner.h"

namespace game {

template <class... Args>
class OwnedCallback {
public:
    OwnedCallback(const engine::Owner& owner, std::function<void(Args...)> callback)
        : lease(owner), callback(std::move(callback)) {}

    void operator()(Args... args) const {
        if (callback && lease.IsValid()) callback(args...);
    }

private:
    engine::Lease lease;
    std::function<void(Args...)> callback;
};

}  // namespace game
