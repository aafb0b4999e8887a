/*
 * Carries out the bot's intentions as walks, taps and waits of the playtest driver. Taps name
 * their targets on the screen, and Await polls for what a tap or walk should bring about, with
 * game time running meanwhile. Engage and Leave bracket a fight; the bag methods first bring the
 * bag and its item dialog into a known state, so they can be called from whichever state the last
 * step left.
 */
#include "bot/Hands.h"

#include <fmt/core.h>

#include <array>
#include <sstream>

#include "engine/input/Pointer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "fight/FightManagerBase.h"
#include "playtest/Driver.h"
#include "playtest/NewCharacter.h"
#include "playtest/Script.h"
#include "playtest/Target.h"

namespace bot {

namespace {

// Seconds of game time allowed for a dialog or a fight to appear.
constexpr double PATIENCE = 5;
// Map units that a step off a marker goes, in the first direction that leads somewhere.
constexpr float STEP_OFF = 2.5f;
constexpr double STEP_OFF_PATIENCE = 6;
constexpr double DIALOG_PATIENCE = 1;
// Seconds between looks at the screen while waiting: a look searches the scene, which a frame need not.
constexpr double LOOK_PERIOD = 0.1;

}  // namespace

void Hands::Wait(double seconds) {
    driver.Wait(seconds);
}

void Hands::Step() {
    driver.Step();
}

// Looks before the first wait, so a condition already met costs no game time. A failure can take
// about one look period longer than `patience`.
bool Hands::Await(const std::function<bool()>& seen, double patience) {
    for (double waited = 0; !seen(); waited += LOOK_PERIOD) {
        if (waited > patience) return false;
        Wait(LOOK_PERIOD);
    }
    return true;
}

void Hands::Tap(std::string_view target) {
    driver.Tap(target);
}

bool Hands::Shown(std::string_view target) {
    const engine::Object* object = playtest::FindTarget(target);
    return object && object->IsShown();
}

void Hands::Run(std::string_view script) {
    // The script's printed output is collected and dropped.
    std::istringstream lines{std::string(script)};
    std::ostringstream printed;
    playtest::Script(driver, printed).Run(lines, "bot");
}

void Hands::Enter() {
    Run(playtest::NEW_CHARACTER);
}

// Finds the avatar by its tag among the running colliders; null when there is none.
engine::Object* Hands::Avatar() {
    for (const engine::Collider* collider :
         engine::Stage::Get().Root().GetComponentsInChildren<engine::Collider>()) {
        if (collider->IsRunning() && collider->GetObject().tag == "Player") return &collider->GetObject();
    }
    return nullptr;
}

bool Hands::Engage(const std::string& marker) {
    engine::Object* goal = playtest::FindTarget(marker);
    engine::Object* avatar = Avatar();
    // An avatar already on the marker is led off it first, so that the walk arrives there anew.
    if (goal && avatar && engine::Contacts::Get().AreTouching(*avatar, *goal)) StepOff(marker);
    driver.Walk(marker);
    // False means that no dialog or no fight came up in time, which the bot takes as a refusal.
    if (!Await([] { return Shown("DialogUI.challengeButton"); }, PATIENCE)) return false;
    Tap("DialogUI.challengeButton");
    return Await([] { return game::FightManagerBase::mFightLogic; }, PATIENCE);
}

void Hands::Leave() {
    // Does nothing outside a fight, so callers need not check.
    if (game::FightManagerBase::mFightLogic) Tap("Canvas/Fight/Hud/Leave");
}

void Hands::StepOff(const std::string& marker) {
    const engine::Camera* camera = engine::Camera::Main();
    engine::Object* goal = playtest::FindTarget(marker);
    if (!camera || !goal) return;
    const engine::Vec3 from = goal->transform.Position();
    // Straight directions come before diagonals, which lead about 3.5 units away instead of 2.5.
    // For a marker at (4, 1) the first point tried is (6.5, 1).
    constexpr std::array<engine::Vec2, 8> DIRECTIONS{
        {{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
    for (const engine::Vec2& direction : DIRECTIONS) {
        const engine::Vec2 point =
            camera->WorldToScreen({from.x + direction.x * STEP_OFF, from.y + direction.y * STEP_OFF, 0});
        // Something on the screen would take the tap here in place of the ground.
        if (engine::Pointer::Hit(point)) continue;
        driver.TapAt(point);
        const auto away = [goal] {
            engine::Object* avatar = Avatar();
            return avatar && !engine::Contacts::Get().AreTouching(*avatar, *goal);
        };
        // Up to 6 s for each direction. When none leads off, the method returns quietly and Engage
        // walks all the same.
        if (Await(away, STEP_OFF_PATIENCE)) return;
    }
}

void Hands::PassGate() {
    driver.Walk("Gate");
    // The new map loads behind a cover for three seconds.
    Wait(4);
}

void Hands::OpenBag() {
    // The same button opens and closes the bag, so a tap without this check could close it.
    if (!Shown("BagUI.backPackExpand")) Tap("\"背包\"");
}

void Hands::CloseBag() {
    CloseItemDialog();
    if (Shown("BagUI.backPackExpand")) Tap("\"背包\"");
}

void Hands::CloseItemDialog() {
    if (Shown("DialogUI.compareDialog")) Tap("Canvas/Dialogs/Item/Outside");
}

// Presses the button with the given caption for one bag slot: slot 3 is tapped as
// BagUI.bagContent/3. False means that the dialog did not offer the button in time, and nothing
// was pressed.
bool Hands::OnSlot(int slot, std::string_view button) {
    OpenBag();
    CloseItemDialog();
    Tap(fmt::format("BagUI.bagContent/{}", slot));
    const std::string caption = fmt::format("\"{}\"", button);
    driver.Expect("DialogUI.compareDialog");
    // The dialog grows into place, and its buttons can be pressed once it has.
    if (!Await([&caption] { return Shown(caption); }, DIALOG_PATIENCE)) {
        // Leaves no dialog open over the bag for the next call.
        CloseItemDialog();
        return false;
    }
    Tap(caption);
    CloseItemDialog();
    return true;
}

void Hands::SellAll() {
    OpenBag();
    CloseItemDialog();
    Tap("\"回收\"");
    Tap("\"确认\"");
}

void Hands::Buy(int index, int count) {
    // With the store already open, the two menu taps are skipped.
    if (!Shown("StoreUI.storeContent")) {
        Tap("\"功能\"");
        Tap("\"商店\"");
    }
    Tap(fmt::format("StoreUI.storeContent/{}/Buy", index));
    driver.Expect("DialogUI.itemNumberDialog");
    // The number is taken to start at one, so 5 needs four taps; a count below one still confirms
    // a purchase.
    for (int more = 1; more < count; ++more) Tap("DialogUI.plusButton");
    Tap("DialogUI.confirmButton");
    Wait(0.5);
    Tap("Canvas/Store/Panel/Close");
    // The menu that led to the store may still be open once the store is closed.
    if (Shown("Canvas/Features/Panel/Close")) Tap("Canvas/Features/Panel/Close");
}

}  // namespace bot
