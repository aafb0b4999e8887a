/*
 * Tracks components from their first run to their removal. NoteRunningChanged queues a component
 * for RunStarts, or lists it for ticking if it has started before; RunHook then calls the listed
 * ones that are running. The ticking list holds bare pointers, so FreeDestroyed must drop stopped
 * components from it before it frees the destroyed objects.
 */
#include "engine/scene/Stage.h"

#include <algorithm>

#include "engine/base/Guard.h"

namespace engine {

namespace {

// Sorts like the tree. Components of one object compare equal.
std::vector<int> TreePosition(const Component& component) {
    std::vector<int> position;
    for (const Object* at = &component.GetObject(); at; at = at->Parent())
        position.push_back(at->SiblingIndex());
    // Gathered from the object upwards, so it is turned round to begin at the top. The second
    // child of the first top object gives {0, 1}, which sorts after its parent's {0} and before
    // the next top object's {1}.
    std::ranges::reverse(position);
    return position;
}

}  // namespace

Stage::Stage() {
    root.shown = true;
}

void Stage::RunStarts() {
    // A Start may show further objects; their components gather in the emptied list and start in
    // another round of the same call.
    while (!unstarted.empty()) {
        std::vector<std::pair<std::vector<int>, Component*>> batch;
        for (const auto& waiting : std::exchange(unstarted, {})) {
            if (waiting) batch.emplace_back(TreePosition(*waiting), waiting.Get());
        }
        std::ranges::stable_sort(batch, [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& entry : batch) {
            Component& component = *entry.second;
            // An earlier Start in the batch may have stopped this one, and a component stopped and
            // run again before its start is queued twice.
            if (!component.running || component.started) continue;
            component.started = true;
            List(component);
            Guarded([&] { component.Start(); });
        }
    }
}

void Stage::RunHook(void (Component::*hook)()) {
    // By index: a hook may show an object, whose components then join the list.
    for (std::size_t i = 0; i < ticking.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component& component = *ticking[i];
        if (component.running) Guarded([&] { (component.*hook)(); });
    }
}

void Stage::FreeDestroyed() {
    if (std::exchange(someStopped, false)) {
        // A component that stopped but is running again by now keeps its place in the order.
        for (Component* component : ticking) component->listed = component->running;
        std::erase_if(ticking, [](const Component* component) { return !component->listed; });
    }
    destroyed.clear();
}

void Stage::DestroyAll(bool persistentToo) {
    for (Object* object : root.Children()) {
        if (persistentToo || !object->persistent) object->Destroy();
    }
}

void Stage::NoteRunningChanged(Component& component) {
    if (!component.running) {
        someStopped |= component.listed;
    } else if (component.started) {
        List(component);
    } else if (component.starts) {
        unstarted.emplace_back(&component);
    }
}

void Stage::List(Component& component) {
    if (component.ticks && !std::exchange(component.listed, true)) ticking.push_back(&component);
}

}  // namespace engine
