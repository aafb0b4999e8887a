/*
 * Borrows an object from the pool on a button press, moves it up over several frames and returns
 * it. The pool hands the object to a callback, which starts the routine; from there the routine
 * alone carries it to the end. It tests its reference every frame, so an object destroyed on the
 * way ends it.
 */
#include "demos/MyTest.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/PoolManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace game {

namespace {

constexpr float RISE = 1000;  // units, upwards

}  // namespace

void MyTest::Declare(Fields& fields) {
    fields("invokeDelay", invokeDelay);
    fields("parent", parent);
    fields("objectName", objectName);
    fields.Action("ButtonClick", [this] { ButtonClick(objectName); });
}

void MyTest::ButtonClick(const std::string& name) {
    PoolManager::GetObj(*this, name, [this, name](Object* taken) {
        if (!taken) {
            spdlog::error("ButtonClick: there is no prefab {}", name);
            return;
        }
        spdlog::info("here6");
        StartRoutine(Rise(taken, name));
    });
}

// `name` is taken by value because the routine outlives the call that started it; a reference
// could dangle by the time the object is pushed back.
Routine MyTest::Rise(Ref<Object> moved, std::string name) {
    moved->SetParent(parent.Get());
    const Vec3 from = parent->transform.Position();
    const Vec3 to = from + Vec3(0, RISE, 0);
    // A pooled object may still stand where its last rise ended.
    moved->transform.SetPosition(from);
    float elapsed = 0;
    while (moved) {
        elapsed += static_cast<float>(engine::Time::Delta());
        // With a delay of 3, 1.5 seconds give 0.5, which is 500 units up. A delay of zero or less
        // goes straight to the top and avoids the division.
        const float fraction = invokeDelay > 0 ? std::clamp(elapsed / invokeDelay, 0.0f, 1.0f) : 1.0f;
        moved->transform.SetPosition(from + (to - from) * fraction);
        if (fraction >= 1) {
            // The object goes back under the name it was taken by.
            PoolManager::PushObj(name, *moved);
            co_return;
        }
        co_await NextFrame();
    }
}

}  // namespace game
