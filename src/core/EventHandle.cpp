/*
 * Keeps a list of operations that can be joined, taken apart and run in order, skipping those
 * whose receiver has lapsed.
 */
#include "core/EventHandle.h"

#include <algorithm>

#include "engine/base/Guard.h"

namespace game {

EventHandle& EventHandle::operator+=(const EventHandle& other) {
    // A copy, since a handle may be added to itself, and insert must not read from the vector that
    // it grows.
    const auto added = other.members;
    members.insert(members.end(), added.begin(), added.end());
    return *this;
}

EventHandle& EventHandle::operator-=(const EventHandle& other) {
    // Looks for the whole run in order: A, B, A less A leaves A, B. From A, B, C less A, C nothing
    // goes, as the range found is empty.
    const auto found = std::ranges::find_end(members, other.members);
    members.erase(found.begin(), found.end());
    return *this;
}

bool EventHandle::IsLive() const {
    return std::ranges::any_of(members, [](const Member& member) { return member.receiver.IsValid(); });
}

std::string EventHandle::ToString() const {
    std::string text;
    for (const Member& member : members) text += (text.empty() ? "" : ", ") + engine::TypeName(*member.type);
    return text;
}

void EventHandle::Run(const EventArgs& args) const {
    for (const Member& member : members) {
        if (member.receiver.IsValid()) member.call(args);
    }
}

void EventHandle::RunGuarded(const EventArgs& args) const {
    for (const Member& member : members) {
        if (member.receiver.IsValid()) engine::Guarded([&] { member.call(args); });
    }
}

}  // namespace game
