/*
 * Turns two chosen pets into one child. InitPet fills the slots and their cards; the confirm
 * button runs OnPairing, which checks the pair, has Breed build the child and hands all three pets
 * to PetManager in one event. PetAttriManager does part of the build through its static lists, so
 * the steps in Breed depend on their order.
 */
#include "pets/PairngManager.h"

#include <algorithm>

#include "character/PetAttri.h"
#include "core/EventDefine.h"
#include "core/GlobalEvent.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "pets/PairingPetItem.h"
#include "pets/PetAttriManager.h"
#include "pets/PetDraw.h"
#include "pets/PetManager.h"
#include "pets/PetUI.h"

namespace game {

namespace {
constexpr int PLACEHOLDER = 2;
}

void PairngManager::Declare(Fields& fields) {
    fields("petUI", petUI);
    fields("PairingGroup", PairingGroup);
    fields("pairingIconParent", pairingIconParent);
    fields("resultPanel", resultPanel);
}

void PairngManager::Start() {
    if (petUI) petUI->confirmPairingBtn->onClick.SetListener(*this, [this] { OnPairing(); });
}

void PairngManager::InitPet(const std::shared_ptr<PetAttri>& pet) {
    if (!pet) return;
    if (petUI) petUI->UnHighLightAllIitem(*pairingIconParent);
    const std::size_t slot = pairingPetItems[0] ? 1 : 0;
    Object& group = *PairingGroup;
    group.Child(1).SetActive(slot == 1);
    group.Child(PLACEHOLDER).SetActive(slot == 0);
    pairingPetItems[slot] = pet;
    group.Child(static_cast<int>(slot)).Require<PairingPetItem>().LoadPetAttri(*pet);
}

// For 60 and 30, rolls 0 to 49 draw from 60 to 70, 50 to 79 from 50 to 70, 80 to 98 from 60 to 75,
// and 99 from 60 to 89.
int PairngManager::GetAverage(int num1, int num2) {
    const int hi = std::max(num1, num2), lo = std::min(num1, num2);
    const int roll = PetDraw::Range(0, 100);
    int low = hi, high = 0;
    if (roll <= NEAR_UPTO) {
        high = hi + lo / 3;
    } else if (roll <= WIDE_UPTO) {
        low = hi - lo / 3;
        high = hi + lo / 3;
    } else if (roll <= HIGH_UPTO) {
        high = hi + lo / 2;
    } else {
        // With lo at 0 the sum would be hi - 1, below low; the max keeps the range from turning
        // over.
        high = std::max(hi, hi + lo - 1);
    }
    return PetDraw::Range(low, high + 1);
}

std::shared_ptr<PetAttri> PairngManager::Breed(const PetAttri& father, const PetAttri& mother) {
    auto child = std::make_shared<PetAttri>();
    child->ID = father.ID;
    child->QualificationBody = GetAverage(father.QualificationBody, mother.QualificationBody);
    child->QualificationFight = GetAverage(father.QualificationFight, mother.QualificationFight);
    child->QualificationResistance =
        GetAverage(father.QualificationResistance, mother.QualificationResistance);
    child->QualificationDexterity = GetAverage(father.QualificationDexterity, mother.QualificationDexterity);
    PetAttriManager::giftList = {child->QualificationBody, child->QualificationFight,
                                 child->QualificationResistance, child->QualificationDexterity};
    // Resets level, base values and quality but leaves the qualifications alone. It must precede
    // GeneratePetQuality, which may replace the quality, and AddAttriById, which adds to the base
    // values by the grades made from giftList.
    PetAttriManager::GeneratePetAttr(*child);
    PetAttriManager::GetGiftLevelList();
    PetAttriManager::GeneratePetQuality(*child);
    PetAttriManager::AddAttriById(*child);
    PetAttriManager::DealParentLevel((father.Level + mother.Level) / 2, *child);
    return child;
}

void PairngManager::OnPairing() {
    // The binding copies the array, so both parents stay alive after ClearSlots and can go into
    // the event.
    const auto [father, mother] = pairingPetItems;
    if (!father || !mother) return;
    // A parent released meanwhile, or one slot named twice, would breed from a pet that is not there.
    PetManager& model = PetManager::Instance();
    if (father == mother || model.PositionOf(father.get()) < 0 || model.PositionOf(mother.get()) < 0) return;
    const std::shared_ptr<PetAttri> child = Breed(*father, *mother);
    ClearSlots();
    // PetUpdateCallback expects the child first and removes the parents before adding it, so a
    // full list has room.
    GlobalEvent::DispatchEvent(EventDefine::PETUPDATE, {child, father, mother});
    GetObject().SetActive(false);
    if (resultPanel) resultPanel->SetActive(true);
    if (petUI) petUI->InitPairingResultPanel(*child);
}

}  // namespace game
