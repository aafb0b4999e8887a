// Finds which colliders overlap, once a fixed step, and tells both sides when a contact begins or ends
// (Component::OnContactBegin, OnContactEnd). Two colliders that stand still (obstacles, and those marked
// still) are never paired, so a map's contacts are those of the few things that move. What stands still is
// placed in a grid whenever such a collider comes or goes, and one that is moved while shown is seen where it
// stood then. Colliders on one object never touch each other.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "engine/base/Signal.h"
#include "engine/physics/Shape.h"

namespace engine {

class Collider;
class Object;

class Contacts : public Service<Contacts> {
public:
    // For the engine's loop, after each round of FixedUpdate.
    void Step();

    // As the hooks last heard it.
    bool AreTouching(const Object& one, const Object& other) const;

    // After both sides' hooks have heard of a beginning. For tools that watch play, such as the playtest.
    Signal<Object&, Object&> began;

private:
    friend class Collider;

    struct Contact {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        Collider* first = nullptr;  // the one that took part first
        Collider* second = nullptr;
        bool announced = false;
        auto Key() const { return std::pair(low, high); }
    };
    struct Event {
        bool begin = false;
        std::pair<std::uint64_t, std::uint64_t> key;
        Object* first = nullptr;
        Object* second = nullptr;
    };

    // While it is enabled on a shown object.
    void Add(Collider& collider);
    // Ends its contacts at once.
    void Remove(Collider& collider);
    void EndContacts(const Collider& collider);
    Contact* Find(std::pair<std::uint64_t, std::uint64_t> key);
    // Runs the queued hooks, unless a hook is already running them.
    void Deliver();

    struct Member {
        Collider* collider;
        std::uint64_t number;
        bool still;  // an obstacle, or marked still, when it came
    };
    struct Obstacle {
        Shape shape;
        Rect bounds;
        Member member;
        std::uint64_t visited = 0;
    };
    // Units; a map's obstacles are mostly smaller than this.
    static constexpr float CELL = 2;

    static bool StandsStill(const Collider& collider);
    template <class Visit>
    static void ForCells(const Rect& bounds, Visit&& visit);
    void IndexObstacles();

    std::vector<Member> members;
    std::vector<Obstacle> obstacles;
    std::unordered_map<std::int64_t, std::vector<int>> obstacleCells;
    std::uint64_t visit = 0;
    bool obstaclesChanged = false;
    std::vector<Contact> contacts;  // sorted by key
    std::vector<Event> queue;
    std::uint64_t lastNumber = 0;
    bool delivering = false;
};

}  // namespace engine
