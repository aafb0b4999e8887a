/*
 * Mirrors PetManager's pet list in three item lists (main, pairing, result) and fills the card of
 * the selected pet. Items come from the pool through a callback: RequestItem asks, PlaceItem binds
 * the item to its pet, and Align brings the list into the model's order. Once a list has an item
 * for each pet, the battle pet goes on top and the card is filled. Positions and the pet count are
 * read from the model, so its list has to change before the methods here are called.
 */
#include "pets/PetUI.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

#include "character/PetAttri.h"
#include "config/GlobalConfig.h"
#include "core/PoolManager.h"
#include "core/ResourceManager.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "pets/PairingPetItem.h"
#include "pets/PairngManager.h"
#include "pets/PetAttriManager.h"
#include "pets/PetManager.h"
#include "pets/PetSelect.h"
#include "screens/MessageManager.h"
#include "screens/UIManager.h"

namespace game {

namespace {

// Index of the hint among petExpand's children.
constexpr int EMPTY_HINT = 1;
// Items below a parent of this name get no click, whichever list they belong to.
constexpr std::string_view RESULT_CONTENT = "ResultContent";
// A bar is full at the highest qualification that a pet of the wild is born with; a child of a pairing
// may pass it.
constexpr float FULL_QUALIFICATION = 100;
constexpr std::string_view PAIR_LEVEL_NEEDED = "宠物{}级开放配对功能";

PetManager& Model() {
    return PetManager::Instance();
}

std::string Span(int low, int high) {
    return std::to_string(low) + "~" + std::to_string(high);
}

// The experience bar's need: the screen's own sum, a unit lower than the level-up's at level 21. It doubles
// before it truncates: at level 21 the product is 92,609.99 in single precision, so the need is 92,609.
float BarNeed(int level) {
    // Level 10 needs 5,000 and level 14 needs 9,800. At level 15 the other formula starts, with
    // 1.5 * 11,250 * 2 = 33,750.
    if (level < 15) return static_cast<float>(50 * level * level);
    const float tenth = static_cast<float>(level) / 10.0f;
    return static_cast<float>(engine::TruncateToInt(tenth * static_cast<float>(50 * level * level) * 2.0f));
}

}  // namespace

void PetUI::Declare(Fields& fields) {
    fields("petButton", petButton);
    fields("petButtonDot", petButtonDot);
    fields("activeBattleBtn", activeBattleBtn);
    fields("unActiveBattleBtn", unActiveBattleBtn);
    fields("petReleaseBtn", petReleaseBtn);
    fields("pairingBtn", pairingBtn);
    fields("confirmPairingBtn", confirmPairingBtn);
    fields("petSelect", petSelect);
    fields("petUnSelect", petUnSelect);
    fields("petExpand", petExpand);
    fields("ChoosePetPairingPanel", ChoosePetPairingPanel);
    fields("PairingPetResultPanel", PairingPetResultPanel);
    fields("PetSelectParent", PetSelectParent);
    fields("PetPairingParent", PetPairingParent);
    fields("PairingResultParent", PairingResultParent);
    fields("petScrollRect", petScrollRect);
    fields("mDropDownPetQualityFilter", mDropDownPetQualityFilter);
    fields("Detail", Detail);
    fields("TextPetName", TextPetName);
    fields("TextPetLevel", TextPetLevel);
    fields("TextPetExp", TextPetExp);
    fields("ImageExpAmount", ImageExpAmount);
    fields("SexParent", SexParent);
    fields("IconBottom", IconBottom);
    fields("Icon", Icon);
    fields("TextLifeQua", TextLifeQua);
    fields("TextAtkQua", TextAtkQua);
    fields("TextResistQua", TextResistQua);
    fields("TextDexQua", TextDexQua);
    fields("TextLife", TextLife);
    fields("TextAtk", TextAtk);
    fields("TextMagic", TextMagic);
    fields("TextDefence", TextDefence);
    fields("TextMResist", TextMResist);
    fields("TextAtkSpeed", TextAtkSpeed);
    fields("TextAccuracy", TextAccuracy);
    fields("TextAgility", TextAgility);
    fields("TextLuck", TextLuck);
    fields("qualificationBars", qualificationBars);
    fields("PetCountInfo", PetCountInfo);
    fields("colorEquipLuck", colorEquipLuck);
    fields("colorEquipAccurate", colorEquipAccurate);
    fields("colorEquipAttackSpeed", colorEquipAttackSpeed);
    fields("colorEquipAgility", colorEquipAgility);
    fields("colorEquipLifeSteal", colorEquipLifeSteal);
    fields("whiteNameOutline", whiteNameOutline);
    fields("nameOutlineColor", nameOutlineColor);
    fields.Action("PetButtonClick", [this] { PetButtonClick(); });
    fields.Action("LoadPetInfo", [this] { InitAllScrolls(); });
}

void PetUI::Start() {
    PetManager& model = Model();
    // Has to be set before any item is bound, because PetSelect::Init fetches the name colours
    // through PetManager's petUI.
    model.petUI = this;
    UIManager::Instance().petUI = this;
    // May be null when the panel has no such component, so each use below tests it first.
    pairngManager = ChoosePetPairingPanel->GetComponent<PairngManager>();
    // The option's index serves as the quality in OnDropdownValueChanged: entry 0 must stand for
    // all pets and entry n for quality n.
    std::vector<std::string> options(GlobalConfig::PET_QUALITY_FILTER.begin(),
                                     GlobalConfig::PET_QUALITY_FILTER.end());
    mDropDownPetQualityFilter->SetOptions(std::move(options));
    mDropDownPetQualityFilter->onValueChanged.SetListener(*this, [this](int index) {
        const auto& options = mDropDownPetQualityFilter->Options();
        if (index >= 0 && static_cast<std::size_t>(index) < options.size())
            spdlog::debug("Selected option: {}", options[static_cast<std::size_t>(index)]);
        spdlog::debug("Selected index: {}", index);
        OnDropdownValueChanged(index);
    });
    mDropDownPetQualityFilter->SetValue(0);
    petButton->onClick.SetListener(*this, [this] { PetButtonClick(); });
    activeBattleBtn->onClick.SetListener(*this, [] { Model().SwitchPetBattleSttus(); });
    unActiveBattleBtn->onClick.SetListener(*this, [] { Model().SwitchPetBattleSttus(); });
    pairingBtn->onClick.SetListener(*this, [this] { InitPetPairingPanel(); });
    petReleaseBtn->onClick.SetListener(*this, [] { Model().ReleasePet(); });
    InitAllScrolls();
}

// ---- The three lists ----

PetUI::ItemList& PetUI::ListOf(ListKind kind) {
    // The result list is the default case here and in ParentOf, so a new kind without its own case
    // would share that list and parent.
    switch (kind) {
        case ListKind::Main: return selectedPetsList;
        case ListKind::Pairing: return siftedPetsList;
        default: return pairedPetsList;
    }
}

Object& PetUI::ParentOf(ListKind kind) {
    switch (kind) {
        case ListKind::Main: return *PetSelectParent;
        case ListKind::Pairing: return *PetPairingParent;
        default: return *PairingResultParent;
    }
}

void PetUI::InitAllScrolls() {
    itemRequests.EndUse();
    // Counted afresh from the records' flags in the loop below, so earlier increments do not add
    // up over a rebuild.
    newPetCount = 0;
    for (const ListKind kind : {ListKind::Main, ListKind::Pairing, ListKind::Result}) {
        ListOf(kind).clear();
        // Clears everything below the parent, including objects that the list did not hold.
        RemoveChildsTrans(ParentOf(kind));
    }
    // Each pet asks for three items, one for each list, so a full list of 20 pets makes 60
    // requests.
    for (const auto& pet : *Model().pets) {
        for (const ListKind kind : {ListKind::Main, ListKind::Pairing, ListKind::Result})
            RequestItem(pet, kind);
        if (pet->newFlag) ++newPetCount;
    }
    CheckNewItemCount();
    WriteCount();
    ShowEmptyHint(Model().pets->empty());
}

void PetUI::RemoveChildsTrans(Object& parent) {
    // The loop ends only when no child is left, so each pass must take one away. Going from the
    // last child leaves the indices of the others unchanged.
    while (parent.ChildCount() > 0) {
        Object& child = parent.Child(parent.ChildCount() - 1);
        PoolManager::PushObj(GlobalConfig::PREFAB_PETSELECT_ITEM, child);
        // A child that the pool did not take must not stay either.
        if (child.Parent() == &parent) child.Destroy();
    }
}

void PetUI::RequestItem(const std::shared_ptr<PetAttri>& pet, ListKind kind) {
    // The callback holds the pet by shared pointer, so the record is still there if the pet leaves
    // the list before the item comes. A null object ends the request without an item.
    PoolManager::GetObj(itemRequests, GlobalConfig::PREFAB_PETSELECT_ITEM, [this, pet, kind](Object* object) {
        if (!object) return;
        const ItemList& list = ListOf(kind);
        const bool listed = Model().PositionOf(pet.get()) >= 0;
        const bool shown = std::ranges::any_of(
            list, [&](const Ref<PetSelect>& item) { return item && item->petSelectAttri == pet; });
        // The pet left before its item came, or an item for it is there already.
        if (!listed || shown) return PoolManager::PushObj(GlobalConfig::PREFAB_PETSELECT_ITEM, *object);
        PlaceItem(*object, pet, kind);
    });
}

void PetUI::PlaceItem(Object& object, const std::shared_ptr<PetAttri>& pet, ListKind kind) {
    Object& parent = ParentOf(kind);
    object.SetParent(&parent);
    // A reused object may bring the scale and highlight of its last use, so both are reset here.
    object.transform.localScale = Vec3(1);
    auto& item = object.Require<PetSelect>();
    item.SetHighLight(false);
    item.Init(pet, kind != ListKind::Result && parent.name != RESULT_CONTENT);
    if (kind == ListKind::Main) {
        item.OnBtnClick = [this](const std::shared_ptr<PetAttri>& clicked) { PetSelectClick(clicked); };
    } else if (kind == ListKind::Pairing) {
        item.OnBtnClick = [this](const std::shared_ptr<PetAttri>& clicked) { PetPairClick(clicked); };
    } else {
        // Drops the handler that a pooled item may have kept from the main or pairing list.
        item.OnBtnClick = nullptr;
    }
    ItemList& list = ListOf(kind);
    list.emplace_back(&item);
    // The new item was appended at the end. If items for positions 2, 0 and 1 arrive in that
    // order, aligning after each arrival still leaves the list as 0, 1, 2.
    Align(kind);
    // Applies the current filter, so a late item of another quality does not show up in a filtered
    // list.
    if (kind == ListKind::Main) OnDropdownValueChanged(SelectedPetQualityFilter);
    // An item that arrives while the pairing panel is open has to pass the partner test as well.
    if (kind == ListKind::Pairing && ChoosePetPairingPanel->IsActive() && Model().selectedPetAttri) {
        filterPairingPet(*Model().selectedPetAttri);
    }
    // RequestItem turns duplicates away and Align drops pets that have left, so equal sizes mean
    // that each pet has its item. Each of the three lists reaches this point on its own, so the
    // step can run more than once per rebuild.
    if (list.size() == Model().pets->size()) {
        Model().TopBattlePet();
        if (Model().selectedPetAttri) ShowPetAttri(*Model().selectedPetAttri);
    }
}

void PetUI::Align(ListKind kind) {
    ItemList& list = ListOf(kind);
    PetManager& model = Model();
    // Drops empty references and the items of pets that the model no longer lists, returning the
    // latter to the pool. This must come before the sort, whose key dereferences each item.
    std::erase_if(list, [&](const Ref<PetSelect>& item) {
        if (item && model.PositionOf(item->petSelectAttri.get()) >= 0) return false;
        if (item) PoolManager::PushObj(GlobalConfig::PREFAB_PETSELECT_ITEM, item->GetObject());
        return true;
    });
    std::ranges::stable_sort(
        list, {}, [&](const Ref<PetSelect>& item) { return model.PositionOf(item->petSelectAttri.get()); });
    // The children's order under the parent is what the layout shows, so it is set to match the
    // list. Items hidden by a filter keep their place in it.
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->GetObject().SetSiblingIndex(static_cast<int>(i));
}

void PetUI::AlignLists() {
    for (const ListKind kind : {ListKind::Main, ListKind::Pairing, ListKind::Result}) Align(kind);
}

void PetUI::AddPetItem(const std::shared_ptr<PetAttri>& pet, int /*index*/) {
    // Each item finds its own place when it arrives: the pet's position then.
    ++newPetCount;
    // The items may come after this method has returned; PlaceItem then does the sorting and
    // filtering for them.
    for (const ListKind kind : {ListKind::Main, ListKind::Pairing, ListKind::Result}) RequestItem(pet, kind);
    WriteCount();
    mDropDownPetQualityFilter->SetValue(0);
    // Called directly, so the filter is reset whether or not SetValue raises onValueChanged.
    // Without the reset a new pet of another quality would stay hidden.
    OnDropdownValueChanged(0);
    CheckNewItemCount();
    ShowEmptyHint(false);
}

void PetUI::RemovePetItem(int /*index*/) {
    // The index is not needed: Align finds the item by its pet's absence from the model. The pet
    // must therefore be out of PetManager's list before this call, or its items stay.
    AlignLists();
    WriteCount();
    mDropDownPetQualityFilter->SetValue(0);
    OnDropdownValueChanged(0);
}

void PetUI::SelectFirst() {
    // With no items the old selection stays as it is.
    if (selectedPetsList.empty()) return;
    PetSelect& first = *selectedPetsList.front();
    Model().selectedPetAttri = first.petSelectAttri;
    // Clears the old highlight before the new one is set, so that one item at most is lit.
    UnHighLightAllIitem(*PetSelectParent);
    first.SetHighLight(true);
    petScrollRect->SetOffset(Vec2(0));
}

void PetUI::UnHighLightAllIitem(Object& selectParent) {
    // Walks the parent's children instead of the list, so items hidden by the filter lose their
    // highlight too.
    for (int i = 0; i < selectParent.ChildCount(); ++i) {
        if (auto* item = selectParent.Child(i).GetComponent<PetSelect>()) item->SetHighLight(false);
    }
}

// ---- The detail card ----

bool PetUI::PaintName(Text& text, int quality) const {
    const engine::Color* colors[] = {&colorEquipLuck, &colorEquipAccurate, &colorEquipAttackSpeed,
                                     &colorEquipAgility, &colorEquipLifeSteal};
    // Guards the array index: quality 1 reads entry 0 and quality 5 entry 4. For other values the
    // text is left untouched and the caller learns it from the result.
    if (quality < 1 || quality > 5) return false;
    text.color = *colors[quality - 1];
    // Written for the other qualities too, because the same text may have shown a quality 1 name
    // before.
    text.outline = quality == 1 ? whiteNameOutline : 0;
    text.outlineColor = nameOutlineColor;
    return true;
}

void PetUI::SetTextColor(int num) {
    if (!PaintName(*TextPetName, num)) spdlog::warn("Invalid num value, must be between 1 and 5.");
}

void PetUI::ShowQualificationBars(const std::vector<Ref<Image>>& bars, const PetAttri& attri) {
    // The order is fixed: the bars must be listed as body, fight, resistance, dexterity. Extra
    // bars are left alone, and missing ones are skipped.
    const int qualifications[] = {attri.QualificationBody, attri.QualificationFight,
                                  attri.QualificationResistance, attri.QualificationDexterity};
    for (std::size_t i = 0; i < bars.size() && i < std::size(qualifications); ++i) {
        // A qualification of 73 fills 0.73 of the bar; 120 is held at 1.
        bars[i]->fillAmount =
            std::clamp(static_cast<float>(qualifications[i]) / FULL_QUALIFICATION, 0.0f, 1.0f);
    }
}

void PetUI::ShowPetAttri(const PetAttri& attri) {
    Detail->SetActive(true);
    SetTextColor(attri.Quality);
    TextPetName->SetText(attri.Name);
    ShowExpAndLevel(attri);
    // The two signs are found by name below SexParent, and a missing one is skipped.
    if (Object* female = SexParent->Child("SexFemale")) female->SetActive(attri.Sex == GlobalConfig::FEMALE);
    if (Object* male = SexParent->Child("SexMale")) male->SetActive(attri.Sex == GlobalConfig::MALE);
    ResourceManager::Instance().LoadInto(*IconBottom,
                                         GlobalConfig::ICON_PETQUALITYBOTTOM + std::to_string(attri.Quality));
    ResourceManager::Instance().LoadInto(*Icon, GlobalConfig::PathPetImage + std::to_string(attri.ID));
    TextLifeQua->SetText("健体资质：" + std::to_string(attri.QualificationBody));
    TextAtkQua->SetText("战斗资质：" + std::to_string(attri.QualificationFight));
    TextResistQua->SetText("抵抗资质：" + std::to_string(attri.QualificationResistance));
    TextDexQua->SetText("灵动资质：" + std::to_string(attri.QualificationDexterity));
    ShowQualificationBars(qualificationBars, attri);
    TextLife->SetText("生命：" + std::to_string(attri.ItemHP));
    TextAtk->SetText("攻击：" + Span(attri.ItemMinATK, attri.ItemMaxATK));
    TextMagic->SetText("魔法：" + Span(attri.ItemMinMagic, attri.ItemMaxMagic));
    TextDefence->SetText("防御：" + Span(attri.ItemMinAdDefence, attri.ItemMaxAdDefence));
    TextMResist->SetText("魔御：" + Span(attri.ItemMinApDefence, attri.ItemMaxApDefence));
    TextAtkSpeed->SetText("攻速：" + engine::FloatText(attri.ItemAttackSpeed));
    TextAccuracy->SetText("准确：" + std::to_string(attri.ItemAccurate));
    TextAgility->SetText("敏捷：" + std::to_string(attri.ItemAgility));
    TextLuck->SetText("幸运：" + std::to_string(attri.ItemLuck));
    // For the battle pet this goes on to TopBattlePet, so showing a card can also reorder the
    // lists and move the selection.
    UpdatePetBattleStatus(attri.IsActive == 1);
}

void PetUI::UpdateExpAndLevel(const PetAttri& attri) {
    // Compares the record's address, so experience gained by another pet does not overwrite the
    // card on show.
    if (Model().selectedPetAttri.get() == &attri) ShowExpAndLevel(attri);
}

void PetUI::ShowExpAndLevel(const PetAttri& attri) {
    TextPetLevel->SetText("Lv." + std::to_string(attri.Level));
    // At level 10, 2,500 experience gives 2,500 / 5,000, half a bar. The bar uses BarNeed while
    // the text below uses GetMaxEXP, so the two needs may differ slightly.
    ImageExpAmount->fillAmount = std::min(1.0f, static_cast<float>(attri.CurExp) / BarNeed(attri.Level));
    TextPetExp->SetText(std::to_string(attri.CurExp) + "/" +
                        std::to_string(PetAttriManager::GetMaxEXP(attri.Level)));
}

void PetUI::UpdatePetBattleStatus(bool isBattle) {
    // One of the two buttons is visible at a time; both call the same switch in PetManager.
    activeBattleBtn->GetObject().SetActive(!isBattle);
    unActiveBattleBtn->GetObject().SetActive(isBattle);
    // The battle marks follow whichever pet fights now.
    for (const ListKind kind : {ListKind::Main, ListKind::Pairing, ListKind::Result}) {
        for (const Ref<PetSelect>& item : ListOf(kind)) {
            // Reads each record instead of isBattle, which also clears the mark of the pet that
            // fought before. IsActive must be up to date on the records before this call.
            if (item && item->battleMark) item->battleMark->SetActive(item->petSelectAttri->IsActive == 1);
        }
    }
    if (isBattle) Model().TopBattlePet();
}

void PetUI::RefreshExpUI() {
    const std::shared_ptr<PetAttri>& battle = Model().battledPetAttri;
    if (!battle) return;
    for (const ListKind kind : {ListKind::Main, ListKind::Pairing, ListKind::Result}) {
        for (const Ref<PetSelect>& item : ListOf(kind)) {
            // Init writes the new level but touches neither the highlight nor OnBtnClick, so the
            // selection and the list's action survive the refresh.
            if (item && item->petSelectAttri == battle) item->Init(battle, kind != ListKind::Result);
        }
    }
}

void PetUI::ShowEmptyHint(bool empty) {
    // The hint is child 1, so the object needs at least two children for it to exist.
    if (petExpand->ChildCount() > EMPTY_HINT) petExpand->Child(EMPTY_HINT).SetActive(empty);
    // Only shows or hides the card; ShowPetAttri fills it. With pets but no selection yet, it
    // stays hidden.
    Detail->SetActive(!empty && Model().selectedPetAttri != nullptr);
    WriteCount();
}

void PetUI::WriteCount() {
    // The 20 is written out and has to follow PetManager::MAX_PETS if that changes.
    PetCountInfo->SetText(std::to_string(Model().pets->size()) + "/20");
}

// ---- Clicks, marks and the filter ----

void PetUI::PetSelectClick(const std::shared_ptr<PetAttri>& pet) {
    // The clicked item lights itself after this handler returns.
    UnHighLightAllIitem(*PetSelectParent);
    Model().selectedPetAttri = pet;
    ShowPetAttri(*pet);
}

void PetUI::PetPairClick(const std::shared_ptr<PetAttri>& pet) {
    if (pairngManager) pairngManager->InitPet(pet);
}

void PetUI::RemoveAllFlag(PetAttri& attri, int /*petItemIndex*/) {
    // The same pet can be clicked again or in another list; leaving here keeps the count from
    // dropping twice for one pet.
    if (!attri.newFlag) return;
    --newPetCount;
    attri.newFlag = false;
    for (const ListKind kind : {ListKind::Main, ListKind::Pairing, ListKind::Result}) {
        for (const Ref<PetSelect>& item : ListOf(kind)) {
            if (item && item->petSelectAttri.get() == &attri) item->newFlalg->SetActive(false);
        }
    }
    CheckNewItemCount();
}

void PetUI::CheckNewItemCount() {
    petButtonDot->SetActive(newPetCount > 0);
}

void PetUI::OnDropdownValueChanged(int index) {
    // Kept for items that arrive later, which PlaceItem filters by this value.
    SelectedPetQualityFilter = index;
    for (const Ref<PetSelect>& item : selectedPetsList) {
        // Index 0 shows every item and index 3 only quality 3. The pairing list has its own
        // filter.
        if (item) item->GetObject().SetActive(index == 0 || item->petSelectAttri->Quality == index);
    }
}

void PetUI::PetButtonClick() {
    PetManager& model = Model();
    ShowEmptyHint(model.pets->empty());
    // The selection may still hold a pet that has left the list, so its position is checked before
    // its card is drawn.
    if (model.selectedPetAttri && model.PositionOf(model.selectedPetAttri.get()) >= 0) {
        ShowPetAttri(*model.selectedPetAttri);
    }
    WriteCount();
    // The button toggles the panel; the refresh above runs when closing as well as when opening.
    if (petExpand->IsActive()) {
        UIManager::ClosePanel(*petExpand, petSelect.Get(), petUnSelect.Get());
        return;
    }
    UIManager::ShowPanel(*petExpand, petSelect.Get(), petUnSelect.Get());
}

// ---- Pairing ----

void PetUI::InitPetPairingPanel() {
    PetManager& model = Model();
    // A copy of the pointer, so the pet stays the same through the calls below even if the
    // selection changes.
    const std::shared_ptr<PetAttri> pet = model.selectedPetAttri;
    if (!pet || model.PositionOf(pet.get()) < 0) return;
    // A pet below the level gets the message and the panel is not opened.
    if (pet->Level < GlobalConfig::PET_PAIR_LEVEL) {
        MessageManager::DialogMessage(fmt::format(PAIR_LEVEL_NEEDED, GlobalConfig::PET_PAIR_LEVEL));
        return;
    }
    // Shown before the filter runs, since PlaceItem filters late items only while this panel is
    // active.
    ChoosePetPairingPanel->SetActive(true);
    if (!pairngManager) return;
    // Must come before InitPet, or the pet just put in would be cleared out again.
    pairngManager->ClearSlots();
    pairngManager->InitPet(pet);
    filterPairingPet(*pet);
}

void PetUI::filterPairingPet(const PetAttri& pet) {
    for (const Ref<PetSelect>& item : siftedPetsList) {
        if (!item) continue;
        const PetAttri& other = *item->petSelectAttri;
        // A partner has the other sex, the same species and the pairing level. The sex test also
        // hides the chosen pet itself.
        item->GetObject().SetActive(other.Sex != pet.Sex && other.ID == pet.ID &&
                                    other.Level >= GlobalConfig::PET_PAIR_LEVEL);
    }
}

void PetUI::InitPairingResultPanel(const PetAttri& pet) {
    const std::vector<PairingPetItem*> cards =
        PairingPetResultPanel->GetComponentsInChildren<PairingPetItem>();
    // Fills only the first card found below the panel; without a card nothing happens.
    if (!cards.empty()) cards.front()->LoadPetAttri(pet);
}

}  // namespace game
