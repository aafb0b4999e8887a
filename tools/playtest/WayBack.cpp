#include "playtest/WayBack.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "playtest/Driver.h"
#include "playtest/Target.h"

namespace playtest {

using namespace engine;

namespace {

// Game seconds. A fight or a loading screen may hold the screen that long with nothing to close.
constexpr double PATIENCE = 120;
constexpr double PAUSE = 1;
// After a tap, for a panel's closing to take effect.
constexpr double SETTLE = 0.5;
// More taps than any stack of panels needs: beyond it the closers lead round in circles.
constexpr std::size_t MOST_TAPS = 40;
// Screen units around the avatar where a tap that reaches the world counts as the map being usable.
constexpr float AROUND = 150;
// The most live controls that a failure lists.
constexpr std::size_t LISTED = 16;

constexpr std::array TITLE_CONTROLS{"LoadGameUI.launchGame", "LoadGameUI.StartGameButton"};
// "Collapse" folds the message log away from what it covers.
constexpr std::array CLOSING_NAMES{"Close", "CloseX", "No", "Cancel", "Collapse"};
constexpr std::array CLOSING_CAPTIONS{"关闭", "取消", "返回", "撤离"};
// What a player answers when nothing offers to close, as on a notice or a reward.
constexpr std::array ACCEPTING_CAPTIONS{"确定", "确认", "知道了", "收下", "领取"};

enum class Role { None, Closes, Accepts };

template <std::size_t N>
bool IsOneOf(std::string_view word, const std::array<const char*, N>& words) {
    return std::ranges::find(words, word) != words.end();
}

Role RoleOf(InputHandler& handler) {
    // An open drop-down closes at a tap beside its list.
    if (dynamic_cast<const DropdownList*>(&handler)) return Role::Closes;
    const auto* button = dynamic_cast<const Button*>(&handler);
    if (!button || !button->interactable || button->quits) return Role::None;
    Object& control = handler.GetObject();
    const std::string caption = TextOf(control);
    // A chosen tab closes its panel.
    const Object* selected = control.Child("Selected");
    if (IsOneOf(control.name, CLOSING_NAMES) || IsOneOf(caption, CLOSING_CAPTIONS) ||
        (selected && selected->IsShown())) {
        return Role::Closes;
    }
    return IsOneOf(caption, ACCEPTING_CAPTIONS) ? Role::Accepts : Role::None;
}

bool IsLive(const Control& control) {
    const auto* button = dynamic_cast<const Button*>(&control);
    return control.IsRunning() && control.interactable && !(button && button->quits);
}

bool IsReachable(const char* target) {
    Object* object = FindTarget(target);
    return object && object->IsShown() && ReachablePoint(*object);
}

}  // namespace

void WayBack::Find() {
    tapped.clear();
    double waited = 0;
    while (!IsHome()) {
        if (Object* closer = Closer()) {
            if (tapped.size() == MOST_TAPS) Fail("its closing controls lead round in circles");
            tapped.push_back(closer->Path());
            driver.TapAt(*ReachablePoint(*closer));
            driver.Wait(SETTLE);
        } else if (waited < PATIENCE) {
            driver.Wait(PAUSE);
            waited += PAUSE;
        } else {
            Fail("nothing closes what is shown");
        }
    }
}

bool WayBack::IsHome() {
    const std::string& scene = Scenes::Get().Active();
    if (scene == "LoginScene") return std::ranges::any_of(TITLE_CONTROLS, IsReachable);
    Object* avatar = FindAvatar();
    const Camera* camera = Camera::Main();
    if (scene != "MenuScene" || !avatar || !camera) return false;
    constexpr Rect SCREEN{{0, 0}, SCREEN_SIZE};
    const Vec2 at = camera->WorldToScreen(avatar->transform.Position());
    for (const float x : {0.0f, -AROUND, AROUND}) {
        for (const float y : {0.0f, -AROUND, AROUND}) {
            const Vec2 point = at + Vec2(x, y);
            if (SCREEN.Contains(point) && !Pointer::Hit(point)) return true;
        }
    }
    return false;
}

Object* WayBack::Closer() {
    Object* accepting = nullptr;
    for (InputHandler* handler : Stage::Get().Root().GetComponentsInChildren<InputHandler>()) {
        if (!handler->IsRunning()) continue;
        Object& control = handler->GetObject();
        const Role role = RoleOf(*handler);
        if (role == Role::None || !ReachablePoint(control)) continue;
        if (role == Role::Closes) return &control;
        if (!accepting) accepting = &control;
    }
    return accepting;
}

void WayBack::Fail(std::string_view why) const {
    std::vector<std::string> live;
    for (Control* each : Stage::Get().Root().GetComponentsInChildren<Control>()) {
        Object& control = each->GetObject();
        if (live.size() < LISTED && IsLive(*each) && ReachablePoint(control)) {
            const std::string caption = TextOf(control);
            live.push_back(caption.empty() ? control.Path() : fmt::format("\"{}\"", caption));
        }
    }
    throw std::runtime_error(
        fmt::format("no way back to the map or the title in {}: {}; tapped [{}]; left to tap [{}]",
                    Scenes::Get().Active(), why, fmt::join(tapped, ", "), fmt::join(live, ", ")));
}

}  // namespace playtest
