/*
 * Shows the wild pet whose species id is the marker's object name, and the time left while that
 * species cools down. Start looks the species up first, since the countdown code reads
 * `petConfig`. The end times lie in the save data, shared by all markers, and are read when a
 * routine starts; the label arrives through a callback. Apart from that, contact with an obstacle
 * or a monster marker can move the marker to a random spot in its area.
 */
#include "world/PetPos.h"

#include <algorithm>

#include "character/SaveDataManager.h"
#include "config/CsvDataMgr.h"
#include "config/GlobalConfig.h"
#include "core/ParseToolText.h"
#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pets/PetChallengeManager.h"
#include "world/CountdownLabel.h"
#include "world/MonsterPos.h"

namespace game {

namespace {

// Returns a reference, so clearing it empties the saved cooldowns themselves.
std::map<int, std::int64_t>& Stamps() {
    return SaveDataManager::Instance().saveData->petCountdown;
}

}  // namespace

void PetPos::Declare(Fields& fields) {
    fields("pCurSpriteRenderer", pCurSpriteRenderer);
    fields.Optional("pNameText", pNameText);
}

void PetPos::Start() {
    ShowPetIcon(ParseTool::StringToInt(GetObject().name));
    CheckColdStatus();
}

void PetPos::ShowPetIcon(int petId) {
    petConfig = CsvDataMgr::PetTable.GetPetConfig(petId);
    if (!petConfig) return;
    ResourceManager::Instance().LoadInto(*pCurSpriteRenderer,
                                         GlobalConfig::PathPetImage + std::to_string(petConfig->id));
    pCurSpriteRenderer->GetObject().transform.SetLocalPosition({-0.04f, -0.35f, 0});
    if (pNameText) pNameText->SetText("野生·" + petConfig->name);
}

void PetPos::CheckColdStatus() {
    auto& stamps = Stamps();
    // One entry above the limit clears the cooldowns of all species, and this runs even if the
    // marker's own species is unknown.
    if (std::ranges::any_of(stamps, [](const auto& entry) { return entry.second > COOLDOWN_REPAIR_LIMIT; })) {
        stamps.clear();
    }
    if (!petConfig || !stamps.contains(petConfig->id)) return;
    if (PetCountdownText) return StartCountdown();
    if (labelComing) return;  // the label on its way starts the countdown
    labelComing = true;
    CountdownLabel::Take(*this, GetObject(), [this](Text& text) {
        labelComing = false;
        PetCountdownText = &text;
        StartCountdown();
    });
}

void PetPos::StartCountdown() {
    CountdownRoutine.Stop();
    if (!IsRunning() || !petConfig) return;
    // Looked up again, since the entry may have gone while the label was on its way.
    const auto found = Stamps().find(petConfig->id);
    if (found != Stamps().end()) CountdownRoutine = StartRoutine(ShowCountDown(found->second));
}

Routine PetPos::ShowCountDown(std::int64_t countDownStamp) {
    if (!PetChallengeManager::Instance().CheckPetCountdown(petConfig->id)) {
        while (CountdownLabel::Show(PetCountdownText, countDownStamp)) co_await WaitSeconds(1);
    }
    RemoveCountdown();
}

void PetPos::RemoveCountdown() {
    CountdownLabel::Give(PetCountdownText);
    CountdownRoutine.Stop();
}

void PetPos::OnContactBegin(Object& other) {
    // The marker stays put unless `ResetFlag` was set, which is false by default.
    if (ResetFlag && (other.tag == "Obstacle" || other.tag == "Monster")) ResetPos();
}

void PetPos::ResetPos() {
    Object* areas = Object::Find("PetAreas");
    if (!areas || areas->ChildCount() == 0) return;
    // The remainder spreads the markers over the areas: with 3 areas, sibling 7 goes to area 1.
    Object& area = areas->Child(GetObject().SiblingIndex() % areas->ChildCount());
    // Round the area's middle, wherever its pivot is.
    const engine::Rect bounds = area.transform.WorldRect();
    const Vec2 size = bounds.Size();
    using engine::Random;
    // An area 4 units wide round x = 10 gives an x between 8 and 12.
    const Vec2 at = bounds.Center() +
                    Vec2{Random::Range(-size.x / 2, size.x / 2), Random::Range(-size.y / 2, size.y / 2)};
    GetObject().transform.SetPosition({at.x, at.y, GetObject().transform.Position().z});
}

int PetPos::GetMaxIdInCombatList(std::string_view combatList) {
    return MonsterPos::GetMaxIdInCombatList(combatList);
}

std::int64_t PetPos::GenerateColdTime() const {
    // An unknown species counts as 0 minutes and gives the present time; 30 minutes add 1800
    // seconds.
    const std::int64_t minutes = petConfig ? petConfig->time : 0;
    return TimeManager::Instance().GetCurTimeStamp() + minutes * 60;
}

}  // namespace game
