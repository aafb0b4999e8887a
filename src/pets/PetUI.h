// The pet screen, one tab of the play scene: the pet list as a grid of items, each named in its quality's
// colour, with a quality filter and the count out of 20, and the detail card of the selected pet (name in
// its quality colour, level, experience, sex, picture, nine fighting values and the four qualifications with
// their bars) with the battle, rest, release and pairing buttons.
//
// It keeps three item lists that mirror PetManager's list one to one and in its order: the main list, the
// pairing candidates and a third list under "ResultContent" that the pairing result shows. Items come from
// the pool, perhaps a frame later; each is placed where its own pet stands in the list at the time it
// arrives, so late items and a battle pet moved to the front meanwhile leave the lists in step. The model
// calls the screen; the screen registers with it when it starts.
#pragma once

#include <memory>
#include <vector>

#include "core/EngineTypes.h"
#include "engine/base/Color.h"

namespace engine {
class Dropdown;
class ScrollView;
}  // namespace engine

namespace game {

class PairngManager;
class PetSelect;
struct PetAttri;

class PetUI : public Component {
public:
    using ItemList = std::vector<Ref<PetSelect>>;

    void Declare(Fields& fields) override;
    void Start() override;

    // Called by the model.
    void AddPetItem(const std::shared_ptr<PetAttri>& pet, int index);
    void RemovePetItem(int index);
    void ShowPetAttri(const PetAttri& attri);
    void UpdatePetBattleStatus(bool isBattle);
    void RefreshExpUI();
    void UpdateExpAndLevel(const PetAttri& attri);
    void ShowEmptyHint(bool empty);
    // Puts every list's items in the order of the pet list.
    void AlignLists();
    // Selects and highlights the first item of the main list and scrolls it to the top.
    void SelectFirst();
    void InitPairingResultPanel(const PetAttri& pet);
    void InitPetPairingPanel();
    void filterPairingPet(const PetAttri& pet);
    void RemoveAllFlag(PetAttri& attri, int petItemIndex);
    // Writes a pet's name in the colour of its quality, outlined only when white, which the card would
    // swallow. False for a quality outside 1 to 5, which leaves the text as it was.
    bool PaintName(Text& text, int quality) const;
    // Fills the bars of body, fight, resistance and dexterity, in that order, each full at 100.
    static void ShowQualificationBars(const std::vector<Ref<Image>>& bars, const PetAttri& attri);
    void UnHighLightAllIitem(Object& selectParent);

    void PetButtonClick();
    void InitAllScrolls();
    void OnDropdownValueChanged(int index);
    void CheckNewItemCount();

    ItemList selectedPetsList;
    ItemList siftedPetsList;
    ItemList pairedPetsList;
    int newPetCount = 0;
    int SelectedPetQualityFilter = 0;

    Ref<Button> petButton;
    Ref<Object> petButtonDot;
    Ref<Button> activeBattleBtn;
    Ref<Button> unActiveBattleBtn;
    Ref<Button> petReleaseBtn;
    Ref<Button> pairingBtn;
    Ref<Button> confirmPairingBtn;
    Ref<Object> petSelect;
    Ref<Object> petUnSelect;
    Ref<Object> petExpand;
    Ref<Object> ChoosePetPairingPanel;
    Ref<Object> PairingPetResultPanel;
    Ref<Object> PetSelectParent;
    Ref<Object> PetPairingParent;
    Ref<Object> PairingResultParent;
    Ref<engine::ScrollView> petScrollRect;
    Ref<engine::Dropdown> mDropDownPetQualityFilter;
    Ref<Object> Detail;
    Ref<Text> TextPetName;
    Ref<Text> TextPetLevel;
    Ref<Text> TextPetExp;
    Ref<Image> ImageExpAmount;
    Ref<Object> SexParent;
    Ref<Image> IconBottom;
    Ref<Image> Icon;
    Ref<Text> TextLifeQua, TextAtkQua, TextResistQua, TextDexQua;
    Ref<Text> TextLife, TextAtk, TextMagic, TextDefence, TextMResist, TextAtkSpeed, TextAccuracy, TextAgility,
        TextLuck;
    // The bars of body, fight, resistance and dexterity, in that order.
    std::vector<Ref<Image>> qualificationBars;
    Ref<Text> PetCountInfo;
    Ref<PairngManager> pairngManager;
    // The name colours of qualities 1 to 5.
    engine::Color colorEquipLuck{1, 1, 1, 1};
    engine::Color colorEquipAccurate{0x16 / 255.0f, 0x8B / 255.0f, 0x13 / 255.0f, 1};
    engine::Color colorEquipAttackSpeed{0x08 / 255.0f, 0x81 / 255.0f, 0xE1 / 255.0f, 1};
    engine::Color colorEquipAgility{0x87 / 255.0f, 0x14 / 255.0f, 0x83 / 255.0f, 1};
    engine::Color colorEquipLifeSteal{0xD2 / 255.0f, 0x36 / 255.0f, 0xEA / 255.0f, 1};
    // The outline of a white name, in canvas pixels.
    float whiteNameOutline = 0;
    engine::Color nameOutlineColor;

private:
    enum class ListKind { Main, Pairing, Result };
    ItemList& ListOf(ListKind kind);
    Object& ParentOf(ListKind kind);
    void RequestItem(const std::shared_ptr<PetAttri>& pet, ListKind kind);
    void PlaceItem(Object& object, const std::shared_ptr<PetAttri>& pet, ListKind kind);
    // Drops items whose pet has left and orders the rest as the pet list is.
    void Align(ListKind kind);
    void RemoveChildsTrans(Object& parent);
    void PetSelectClick(const std::shared_ptr<PetAttri>& pet);
    void PetPairClick(const std::shared_ptr<PetAttri>& pet);
    void SetTextColor(int num);
    // The level text and the experience bar of the detail view, whichever pet it shows.
    void ShowExpAndLevel(const PetAttri& attri);
    void WriteCount();

    // The items asked of the pool; a rebuild drops what the one before asked for.
    Owner itemRequests;
};

}  // namespace game
