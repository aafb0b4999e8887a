// Names an operation of an object, for GlobalEvent. Two handles made from the same operation and the same
// object are equal, so a fresh one removes the one registered. A handle lapses with its object, or with
// that use of it if the object is pooled.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "core/EventArgs.h"
#include "engine/base/Owner.h"
#include "engine/base/TypeName.h"

namespace game {

class EventHandle {
public:
    EventHandle() = default;

    template <class Receiver, class Class>
    EventHandle(Receiver& receiver, void (Class::*method)(const EventArgs&))
        : members{{receiver, &typeid(Receiver), method, &SameMethod<decltype(method)>,
                   [&receiver, method](const EventArgs& args) { (receiver.*method)(args); }}} {}

    // Combines the other's operations with this one's.
    EventHandle& operator+=(const EventHandle& other);
    // Takes out the last occurrence of the other's operations.
    EventHandle& operator-=(const EventHandle& other);
    bool operator==(const EventHandle&) const = default;

    bool IsLive() const;
    std::string ToString() const;

    // A failure reaches the caller.
    void Run(const EventArgs& args) const;
    // A failure is logged, and the next operation still runs.
    void RunGuarded(const EventArgs& args) const;

private:
    struct Member {
        engine::Lease receiver;
        const std::type_info* type;
        std::any method;
        bool (*sameMethod)(const std::any&, const std::any&);
        std::function<void(const EventArgs&)> call;

        bool operator==(const Member& other) const {
            return receiver == other.receiver && sameMethod(method, other.method);
        }
    };

    template <class Method>
    static bool SameMethod(const std::any& own, const std::any& other) {
        const auto* method = std::any_cast<Method>(&other);
        return method && *method == std::any_cast<Method>(own);
    }

    std::vector<Member> members;
};

}  // namespace game
