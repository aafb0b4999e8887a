/*
 * Compares the pairs that overlap now with those of the last step and turns the differences into
 * queued events. Step rebuilds the obstacle grid if needed, measures the moving colliders afresh,
 * pairs them with each other and with obstacles from the grid, then merges two key-sorted lists to
 * find ends and beginnings. Deliver runs the queue, and Remove feeds the same queue when a
 * collider leaves. The `announced` flag ties the two halves together: an end is queued only for a
 * contact whose beginning was already taken up for delivery.
 */
#include "engine/physics/Contacts.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Guard.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {

constexpr std::string_view OBSTACLE = "Obstacle";

// The component pointers are copied out first, so that a hook which adds a component does not
// upset the walk. Each is asked again just before its turn, since an earlier hook may have
// disabled it.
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
    if (obstaclesChanged) IndexObstacles();

    // Only what moves is looked at afresh.
    struct Entry {
        Shape shape;
        Rect bounds;
        const Member* member;
    };
    std::vector<Entry> movers;
    for (const Member& member : members) {
        if (member.still) continue;
        const Shape shape = member.collider->WorldShape();
        movers.push_back({shape, shape.Bounds(), &member});
    }

    std::vector<Contact> now;
    const auto pair = [&](const Member* one, const Shape& oneShape, const Member* two,
                          const Shape& twoShape) {
        if (&one->collider->GetObject() == &two->collider->GetObject()) return;
        if (!oneShape.Overlaps(twoShape)) return;
        // The lower number goes first, so a pair has one key whichever way round it was found: 7
        // with 3 gives (3, 7).
        if (one->number > two->number) std::swap(one, two);
        now.push_back({one->number, two->number, one->collider, two->collider});
    };
    for (std::size_t i = 0; i < movers.size(); ++i) {
        for (std::size_t j = i + 1; j < movers.size(); ++j) {
            const Rect both = movers[i].bounds.Intersect(movers[j].bounds);
            if (both.max.x <= both.min.x || both.max.y <= both.min.y) continue;
            pair(movers[i].member, movers[i].shape, movers[j].member, movers[j].shape);
        }
        // A fresh number for each mover marks the obstacles it has tried. An obstacle that spans
        // several cells is listed in each of them and would otherwise be paired more than once.
        ++visit;
        ForCells(movers[i].bounds, [&](std::int64_t cell) {
            const auto found = obstacleCells.find(cell);
            if (found == obstacleCells.end()) return;
            for (const int index : found->second) {
                Obstacle& obstacle = obstacles[index];
                if (obstacle.visited == visit) continue;
                obstacle.visited = visit;
                const Rect both = movers[i].bounds.Intersect(obstacle.bounds);
                if (both.max.x <= both.min.x || both.max.y <= both.min.y) continue;
                pair(movers[i].member, movers[i].shape, &obstacle.member, obstacle.shape);
            }
        });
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
        // A contact that goes on inherits its flag and queues nothing. A new one stays unannounced
        // until Deliver reaches its event.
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
    // Replaced before Deliver runs, because Deliver looks up beginnings in this list and hooks may
    // end contacts in it.
    contacts = std::move(now);
    // Partings are heard of before meetings, each in the colliders' order.
    std::ranges::stable_partition(queue, [](const Event& event) { return !event.begin; });
    Deliver();
}

bool Contacts::StandsStill(const Collider& collider) {
    return collider.still || collider.GetObject().tag == OBSTACLE;
}

template <class Visit>
void Contacts::ForCells(const Rect& bounds, Visit&& visit) {
    // Rounds down, not towards zero: with cells of 2, -0.5 falls in cell -1 and 0.5 in cell 0.
    const auto cell = [](float at) { return static_cast<std::int64_t>(std::floor(at / CELL)); };
    for (std::int64_t x = cell(bounds.min.x); x <= cell(bounds.max.x); ++x) {
        for (std::int64_t y = cell(bounds.min.y); y <= cell(bounds.max.y); ++y)
            visit((x << 32) ^ (y & 0xFFFFFFFF));
    }
}

void Contacts::IndexObstacles() {
    obstaclesChanged = false;
    obstacles.clear();
    obstacleCells.clear();
    for (const Member& member : members) {
        if (!member.still) continue;
        const Shape shape = member.collider->WorldShape();
        const int index = static_cast<int>(obstacles.size());
        obstacles.push_back({shape, shape.Bounds(), member});
        ForCells(obstacles.back().bounds, [&](std::int64_t cell) { obstacleCells[cell].push_back(index); });
    }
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
    // The number outlives Remove, so a collider that is hidden and shown again keeps its place in
    // the order. Zero means not yet numbered.
    if (collider.contactNumber == 0) collider.contactNumber = ++lastNumber;
    if (std::ranges::find(members, &collider, &Member::collider) == members.end()) {
        members.push_back({&collider, collider.contactNumber, StandsStill(collider)});
    }
    if (StandsStill(collider)) obstaclesChanged = true;
}

void Contacts::Remove(Collider& collider) {
    // Must come while the contacts still name this collider, as their events take both objects
    // from it and its partner.
    EndContacts(collider);
    const auto gone = std::ranges::find(members, &collider, &Member::collider);
    if (gone != members.end()) {
        if (gone->still) obstaclesChanged = true;
        members.erase(gone);
    }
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
    // The binary search relies on the order made in Step, which the erasing in EndContacts keeps.
    const auto found = std::ranges::lower_bound(contacts, key, {}, &Contact::Key);
    return found != contacts.end() && found->Key() == key ? &*found : nullptr;
}

void Contacts::Deliver() {
    // A call from inside a hook returns here; the loop already running reaches whatever that hook
    // queued.
    if (std::exchange(delivering, true)) return;
    // By index: a hook may queue more.
    for (std::size_t i = 0; i < queue.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // Copied, as a hook that queues more may make the vector move its elements.
        const Event event = queue[i];
        if (event.begin) {
            // It may have ended before its turn came, unheard of.
            Contact* contact = Find(event.key);
            if (!contact || contact->announced) continue;
            // Set before the hooks run, so that if one of them disables a collider, EndContacts
            // queues the matching end.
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
