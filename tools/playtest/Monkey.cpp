/*
 * Plays at random by drawing an action, a point and a pause from one seeded generator and passing
 * the input to the Driver, which steps the game. Points come mostly from PointOnControl, which
 * falls back to AnyPoint. Every draw moves the generator on, so adding, removing or reordering one
 * changes all that follows for the same seed.
 */
#include "playtest/Monkey.h"

#include <array>
#include <cmath>

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "playtest/Driver.h"

namespace playtest {

using namespace engine;

namespace {

using Kind = InputEvent::Kind;

constexpr std::array TEXTS{"1", "10000", "-5", "a b", "小侠", "<color=#FF0000>", "%&="};

// Asks what a press at the point would really land on, so a quitting button covered by something
// else does not count.
bool Quits(Vec2 point) {
    const Object* pressed = Pointer::PressTarget(point);
    const Button* button = pressed ? pressed->GetComponent<Button>() : nullptr;
    return button && button->quits;
}

}  // namespace

// Of 100 rolls, 5 type, 5 turn the wheel, 3 pinch, 7 drag and 80 tap. A drag or tap that would
// press a quitting button is dropped, but the pause still follows. The time is looked at only
// between actions, so the last one may run past the end.
void Monkey::Play(double seconds) {
    for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
        const int roll = random.Range(0, 100);
        const Vec2 point = random.Range(0, 5) == 0 ? AnyPoint() : PointOnControl();
        if (roll < 5) {
            Type();
        } else if (roll < 10) {
            driver.Send({.kind = Kind::Wheel, .position = point, .notches = random.Range(-5.0f, 5.0f)});
        } else if (roll < 13) {
            Pinch(point);
        } else if (!Quits(point)) {
            roll < 20 ? Drag(point) : driver.TapAt(point);
        }
        // Now and then at once, like a double tap.
        driver.Wait(random.Range(0, 4) == 0 ? 0 : random.Range(0.0f, 0.8f));
    }
}

Vec2 Monkey::AnyPoint() {
    const float x = random.Range(0.0f, SCREEN_SIZE.x - 1);
    return {x, random.Range(0.0f, SCREEN_SIZE.y - 1)};
}

// Tries live controls in random order until one would itself take a press at its centre. Each pass
// returns or erases one, so the loop ends.
Vec2 Monkey::PointOnControl() {
    auto controls = Stage::Get().Root().GetComponentsInChildren<Control>();
    std::erase_if(controls,
                  [](const Control* control) { return !control->IsRunning() || !control->interactable; });
    while (!controls.empty()) {
        const auto chosen = controls.begin() + random.Range(0, static_cast<int>(controls.size()));
        const Vec2 point = (*chosen)->GetTransform().WorldRect().Center();
        if (Pointer::PressTarget(point) == &(*chosen)->GetObject()) return point;
        controls.erase(chosen);
    }
    return AnyPoint();
}

void Monkey::Drag(Vec2 from) {
    constexpr int STEPS = 8;
    const Vec2 to = AnyPoint();
    driver.Send({.kind = Kind::Down, .position = from});
    // The last step is 8/8, so the pointer is already at the goal when it is released. With Down
    // and Up a drag takes 10 frames.
    for (int step = 1; step <= STEPS; ++step) {
        driver.Send({.kind = Kind::Move, .position = glm::mix(from, to, static_cast<float>(step) / STEPS)});
    }
    driver.Send({.kind = Kind::Up, .position = to});
}

void Monkey::Pinch(Vec2 around) {
    constexpr int STEPS = 8;
    constexpr float MOST_SPREAD = 500;  // screen units from the middle to a finger
    // The second range starts at 0.1 because a zero vector cannot be normalized. Upward directions
    // are enough, as the other finger takes the opposite one.
    const Vec2 way = glm::normalize(Vec2(random.Range(-1.0f, 1.0f), random.Range(0.1f, 1.0f)));
    const float from = random.Range(0.0f, MOST_SPREAD);
    const float to = random.Range(0.0f, MOST_SPREAD);
    const auto touch = [&](Kind kind, float spread) {
        // The first finger is only queued and the second steps the frame, so both move in the same
        // frame. They are twice the spread apart: 100 gives 200 units.
        Input::Get().Push({.kind = kind, .position = around + way * spread, .finger = 1});
        driver.Send({.kind = kind, .position = around - way * spread, .finger = 2});
    };
    touch(Kind::TouchBegan, from);
    for (int step = 1; step <= STEPS; ++step) {
        touch(Kind::TouchMoved, std::lerp(from, to, static_cast<float>(step) / STEPS));
    }
    touch(Kind::TouchEnded, to);
}

void Monkey::Type() {
    // Not Paste: what the clipboard holds would differ from run to run.
    Input::Get().Push(
        {.kind = Kind::Key, .key = static_cast<Key>(random.Range(0, static_cast<int>(Key::Paste)))});
    driver.Send({.kind = Kind::Text, .text = TEXTS[random.Range(0, static_cast<int>(TEXTS.size()))]});
}

}  // namespace playtest
