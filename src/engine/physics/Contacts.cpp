#include "engine/physics/Contacts.h"

#include <algorithm>

#include "engine/base/Guard.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {

constexpr std::string_view OBSTACLE = "Obstacle";

void Tell(Object& object, Object& other, bool begin) {
    std::vector<Component*> listeners;
    for (const auto& component : object.Components()) listeners.push_back(component.get());
    for (Component* component : listeners) {
        if (!component->IsAlive() || !component->IsEnabled()) continue;
        Guarded([&] { begin ? component->OnContactBegin(other) : component->OnContactEnd(other); });
    }
}

}  // namespace

void Contacts::Step() {
    struct Entry {
        Shape shape;
        Rect bounds;
        const Member* member;
    };
    std::vector<Entry> entries;
    entries.reserve(members.size());
    for (const Member& member : members) {
        const Shape shape = member.collider->WorldShape();
        entries.push_back({shape, shape.Bounds(), &member});
    }
    std::ranges::sort(entries, {}, [](const Entry& entry) { return entry.bounds.min.x; });

    std::vector<Contact> now;
    std::vector<const Entry*> open;
    for (const Entry& entry : entries) {
        std::erase_if(open, [&](const Entry* each) { return each->bounds.max.x <= entry.bounds.min.x; });
        for (const Entry* each : open) {
            const Rect both = each->bounds.Intersect(entry.bounds);
            if (both.max.y <= both.min.y || !each->shape.Overlaps(entry.shape)) continue;
            const Member* one = each->member;
            const Member* two = entry.member;
            if (&one->collider->GetObject() == &two->collider->GetObject()) continue;
            // A map is mostly obstacles, and nothing listens to two of them touching.
            if (one->collider->GetObject().tag == OBSTACLE && two->collider->GetObject().tag == OBSTACLE)
                continue;
            if (one->number > two->number) std::swap(one, two);
            now.push_back({one->number, two->number, one->collider, two->collider});
        }
        open.push_back(&entry);
    }
    std::ranges::sort(now, {}, &Contact::Key);

    // Both lists are sorted, so one walk finds what ended and what began.
    auto before = contacts.begin();
    for (Contact& contact : now) {
        for (; before != contacts.end() && before->Key() < contact.Key(); ++before) {
            if (before->announced) {
                queue.push_back(
                    {false, before->Key(), &before->first->GetObject(), &before->second->GetObject()});
            }
        }
        if (before != contacts.end() && before->Key() == contact.Key()) {
            contact.announced = (before++)->announced;
        } else {
            queue.push_back({true, contact.Key(), &contact.first->GetObject(), &contact.second->GetObject()});
        }
    }
    for (; before != contacts.end(); ++before) {
        if (before->announced) {
            queue.push_back(
                {false, before->Key(), &before->first->GetObject(), &before->second->GetObject()});
        }
    }
    contacts = std::move(now);
    // Partings are heard of before meetings, each in the colliders' order.
    std::ranges::stable_partition(queue, [](const Event& event) { return !event.begin; });
    Deliver();
}

bool Contacts::AreTouching(const Object& one, const Object& other) const {
    return std::ranges::any_of(contacts, [&](const Contact& contact) {
        const Object* first = &contact.first->GetObject();
        const Object* second = &contact.second->GetObject();
        return contact.announced &&
               ((first == &one && second == &other) || (first == &other && second == &one));
    });
}

void Contacts::Add(Collider& collider) {
    if (collider.contactNumber == 0) collider.contactNumber = ++lastNumber;
    if (std::ranges::find(members, &collider, &Member::collider) == members.end()) {
        members.push_back({&collider, collider.contactNumber});
    }
}

void Contacts::Remove(Collider& collider) {
    EndContacts(collider);
    std::erase_if(members, [&](const Member& member) { return member.collider == &collider; });
    Deliver();
}

void Contacts::EndContacts(const Collider& collider) {
    std::erase_if(contacts, [&](const Contact& contact) {
        if (contact.first != &collider && contact.second != &collider) return false;
        if (contact.announced) {
            queue.push_back(
                {false, contact.Key(), &contact.first->GetObject(), &contact.second->GetObject()});
        }
        return true;
    });
}

Contacts::Contact* Contacts::Find(std::pair<std::uint64_t, std::uint64_t> key) {
    const auto found = std::ranges::lower_bound(contacts, key, {}, &Contact::Key);
    return found != contacts.end() && found->Key() == key ? &*found : nullptr;
}

void Contacts::Deliver() {
    if (std::exchange(delivering, true)) return;
    // By index: a hook may queue more.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Event event = queue[i];
        if (event.begin) {
            // It may have ended before its turn came, unheard of.
            Contact* contact = Find(event.key);
            if (!contact || contact->announced) continue;
            contact->announced = true;
        }
        Tell(*event.first, *event.second, event.begin);
        Tell(*event.second, *event.first, event.begin);
        if (event.begin) began.Invoke(*event.first, *event.second);
    }
    queue.clear();
    delivering = false;
}

}  // namespace engine
