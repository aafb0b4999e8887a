/*
 * Rolls the species and places of one map's wild-pet markers, or puts the saved layout back.
 * Starting reads the clock, binds the save's table of stamps and collects the markers, and only
 * then chooses between restoring and rolling, since the choice and the rolls depend on them. After
 * that, each frame advances a clock kept here and, at intervals, looks for a slot that has passed.
 * A marker's object name carries its species, and the walk graph is scanned again once roaming
 * markers have been placed.
 */
#include "pets/PetUpdateManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "character/SaveDataManager.h"
#include "core/EventDefine.h"
#include "core/GlobalEvent.h"
#include "core/ParseToolText.h"
#include "core/TimeManager.h"
#include "engine/input/Input.h"
#include "engine/physics/PathGrid.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "pets/PetDraw.h"
#include "pets/PetManager.h"
#include "pets/WildPetRules.h"
#include "world/MapManager.h"
#include "world/MovePingPang.h"
#include "world/PetPos.h"

namespace game {

namespace {

namespace chrono = std::chrono;

// Takes off the whole days first, so that what remains is the time since midnight: 17:45 gives 17,
// which the roaming table counts as late.
int HourOf(DateTime time) {
    return static_cast<int>(chrono::floor<chrono::hours>(time - chrono::floor<chrono::days>(time)).count());
}

// Hidden ones too, in sibling order.
template <class Item>
std::vector<Ref<Item>> ChildrenWith(Object* parent) {
    // Children without the component are left out and take no index, so an entry's place counts
    // markers only. A missing parent gives an empty list.
    std::vector<Ref<Item>> found;
    if (!parent) return found;
    for (Object* child : parent->Children()) {
        if (auto* item = child->GetComponent<Item>()) found.emplace_back(item);
    }
    return found;
}

}  // namespace

void PetUpdateManager::Declare(Fields& fields) {
    fields("normalPetsParent", normalPetsParent);
    fields("randomPetsParent", randomPetsParent);
    fields("randomPetsRectParent", randomPetsRectParent);
    fields("randoomPetCheckIntervalTime", randoomPetCheckIntervalTime);
}

void PetUpdateManager::Start() {
    GlobalEvent::AddEvent(EventDefine::RANDOMPETUPDATE, {*this, &PetUpdateManager::InitPetDictCallback});
    PetManager::Instance().petUpdateManager = this;
    currentTime = TimeManager::Instance().GetCurTime();
    // A map shown during the very second of a slot still rolls at it.
    lastCheck = chrono::floor<chrono::seconds>(currentTime) - DateTime::duration(1);
    // Init must come before CheckUpdateTime, which looks up the map's stamp through the pointer
    // that Init binds.
    Init();
    CheckUpdateTime();
}

void PetUpdateManager::Update() {
    const double frame = engine::Time::Delta();
    currentChecktime -= frame;
    currentTime += chrono::round<DateTime::duration>(chrono::duration<double>(frame));
    if (currentChecktime <= 0) {
        CheckRandomPetUpdateTime();
        // The overshoot of a long frame is dropped, not carried over. No slot is lost by it,
        // because the check covers the whole span since the previous one.
        currentChecktime = randoomPetCheckIntervalTime;
    }
    // A space typed into a text field goes to the field, and is not seen here.
    if (engine::Input::Get().KeyWentDown(engine::Key::Space)) {
        UpdateAllRandomPets();
        // Rolling the stations also stamps the map, so the next full roll moves to the first 08:00
        // after the key press.
        UpdateAllNormalPets();
    }
}

void PetUpdateManager::Init() {
    lastUpdateDict = SaveDataManager::Share(&SaveData::lastUpdateTime);
    mapManager = MapManager::Find();
    // Taken once: while the next map loads, the manager already names it, and this one is still shown.
    shownMap = mapManager ? static_cast<int>(mapManager->CurMapType()) : 0;
    normalPetsList = ChildrenWith<PetPos>(normalPetsParent.Get());
    randomPetsList = ChildrenWith<PetPos>(randomPetsParent.Get());
    rectsList.clear();
    if (randomPetsRectParent) {
        for (Object* rect : randomPetsRectParent->Children()) rectsList.emplace_back(rect);
    }
}

int PetUpdateManager::CurrentMap() const {
    return shownMap;
}

void PetUpdateManager::CheckUpdateTime() {
    const std::int64_t next = GetNextUpdateTimestamp();
    const std::int64_t now = TimeManager::Instance().GetCurTimeStamp();
    // Restoring needs a stamp, a time before the next roll and a saved layout that loads, tested
    // in that order, so nothing is loaded for a map that is due. A map rolled on Monday at 10:00
    // is due on Tuesday at 08:00: a showing on Monday evening restores it, one on Tuesday at 09:00
    // rolls it.
    if (next != 0 && now < next && PetManager::Instance().LoadPetsPos()) {
        MarkersMoved();
        return;
    }
    UpdateAllRandomPets();
    UpdateAllNormalPets();
    (*lastUpdateDict)[CurrentMap()] = now;
}

std::int64_t PetUpdateManager::GetNextUpdateTimestamp() const {
    const auto found = lastUpdateDict->find(CurrentMap());
    return found == lastUpdateDict->end() ? 0 : WildPetRules::NextRefresh(found->second);
}

void PetUpdateManager::UpdateAllRandomPets() {
    for (const Ref<PetPos>& pet : randomPetsList) {
        if (!pet) continue;
        pet->ResetFlag = true;
        UpdateRandomPet(*pet);
        pet->RemoveCountdown();
        pet->CheckColdStatus();
    }
    PetManager::Instance().SaveAllPetsPos();
    MarkersMoved();
}

// The species must be drawn before the icon is shown, since the icon's number is read back from
// the name that the draw writes.
void PetUpdateManager::UpdateRandomPet(PetPos& pet) {
    GeneratePetQuality(pet);
    pet.ResetPos();
    pet.ShowPetIcon(ParseTool::StringToInt(pet.GetObject().name));
}

PetPos& PetUpdateManager::GeneratePetQuality(PetPos& pet) {
    // The upper end is exclusive, hence the added one. A draw of 52 falls in the row up to 54: at
    // 10:00 it gives species 3022 to 3028, at 18:00 species 3029 to 3033.
    const int r = PetDraw::Range(WildPetRules::ROAMING_DRAW_LOW, WildPetRules::ROAMING_DRAW_HIGH + 1);
    const auto species = WildPetRules::RoamingSpecies(r, HourOf(currentTime));
    pet.GetObject().name = std::to_string(PetDraw::Range(species.first, species.last + 1));
    return pet;
}

void PetUpdateManager::UpdateAllNormalPets() {
    // No scan of the walk graph follows this loop, since a station marker changes its species but
    // not its place.
    for (const Ref<PetPos>& pet : normalPetsList) {
        if (!pet) continue;
        UpdateNormalPet(*pet);
        pet->RemoveCountdown();
        pet->CheckColdStatus();
    }
    (*lastUpdateDict)[CurrentMap()] = TimeManager::Instance().GetCurTimeStamp();
}

void PetUpdateManager::UpdateNormalPet(PetPos& pet) {
    const int species = PetDraw::Range(WildPetRules::FIRST_STATION, WildPetRules::LAST_STATION + 1);
    pet.GetObject().name = std::to_string(species);
    pet.ShowPetIcon(species);
    // Its place among the station markers, which is how the layout keys them.
    const auto found =
        std::ranges::find_if(normalPetsList, [&pet](const Ref<PetPos>& each) { return each.Get() == &pet; });
    // Emptied references are skipped by the roll but not erased, so the other markers keep their
    // index in the save. A marker outside the list is shown but not saved.
    if (found == normalPetsList.end()) return;
    PetManager::Instance().SaveSingleNormalPet(CurrentMap(), static_cast<int>(found - normalPetsList.begin()),
                                               species);
}

void PetUpdateManager::CheckRandomPetUpdateTime() {
    const bool due = WildPetRules::SlotPassed(lastCheck, currentTime);
    // Moved on whether or not a slot passed, so that the next span begins where this one ends.
    // With checks at 12:59:59 and 13:00:00 the second sees the 13:00 slot, and the one after it
    // does not.
    lastCheck = currentTime;
    if (due) UpdateAllRandomPets();
}

void PetUpdateManager::InitPetDictCallback(const EventArgs&) {}

void PetUpdateManager::MarkersMoved() {
    auto* grid = GetObject().GetComponent<engine::PathGrid>();
    if (!grid) return;
    // The graph reckons a marker's float upwards from where it is seen, so a marker part way up its swing
    // is looked at on its spot: else the way below it passes where it comes down, and walks into it.
    std::vector<std::pair<engine::Transform*, float>> lowered;
    // A marker seen at height 112 with a lift of 12 is scanned at 100 and put back at 112. The
    // lift is read once and kept beside its transform, so that the amount added back is the amount
    // taken off.
    for (const MovePingPang* pingPang : GetObject().GetComponentsInChildren<MovePingPang>()) {
        const float lift = pingPang->Lift();
        if (lift == 0) continue;
        engine::Transform& transform = pingPang->GetObject().transform;
        transform.anchoredPosition.y -= lift;
        lowered.emplace_back(&transform, lift);
    }
    grid->Scan();
    for (const auto& [transform, lift] : lowered) transform->anchoredPosition.y += lift;
}

}  // namespace game
