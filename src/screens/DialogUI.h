// The dialogs that the menu scene's screens share; they open them through DialogManager. Each opening binds
// the buttons anew. Play goes on behind a dialog, so a button acts only if its stack is still in its slot.
//
// DialogUI.cpp has the start and the quantity dialog, DialogUIItems.cpp the item dialogs, and
// DialogUITools.cpp the ore-purifying and bless-oil dialogs and the question about the time away.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "character/SaveData.h"
#include "core/EngineTypes.h"
#include "engine/base/Color.h"

namespace game {

class FightManager;
class ItemTile;
enum class FightType;

class DialogUI : public Component {
public:
    void Declare(Fields& fields) override;
    void Start() override;

    // A bag slot's item, beside the worn one that it would replace.
    void DealCompareDialog(int index);
    void DearWarehouseDialog(int index, bool bagSide);
    // What is worn where this item would go: for the status screen alone and with the button that takes it
    // off and then runs `action`, and otherwise beside the item already shown.
    void DearOtherCompare(int itemId, bool fromStatus, std::function<void()> action);
    void DearStoreDialog(int itemId);
    void CloseAllButtonsAndPages();

    void SliderItemDialog(int count, std::string_view title, std::function<void(int)> action);

    // ---- Fight entry (DialogUIFight.cpp) ----
    // For a touched spawn marker, by its spawn point, and for a wild pet, by its species.
    void StartToFight(int mongenId);
    void StartToFightPet(int petId);
    static int GetMaxIdInCombatList(std::string_view combatList);
    // True, and nothing opens, while the question about the time away is shown: it stands alone.
    bool HoldBackForQuestion();
    // Tools and the time away.
    // The earnings of that time: what confirming settles. An answer either way clears the question.
    void InitOffLineCheckDialog(std::int64_t seconds, float waveSeconds);
    // The result page, which the game does not open.
    void InitOffLineDialog(std::string_view normalTime, std::string_view highTime, int waves, long long exp,
                           long long gold);
    void ShowPurifyDialog();
    // Up to `tries` raw ores into purified ones, at 100000 gold each; those below the filter are lost.
    void GeneratePurifyOre(int tries);
    void ShowBlessOilDialog();
    // Up to `oils` bless oils on the worn weapon, until its luck reaches the target.
    void UseBlessOil(int oils);
    void InitDropDownPurificationStoneFilter();
    void InitDropDownBlessOilFilter();

    int PurifyNumberLimit = 0;
    int BlessNumberLimit = 0;

private:
    // In the order of `buttons`.
    enum class Role { Wear, Use, Drop, Lock, Unlock, TakeOff, PutIn, TakeOut };

    struct ItemPane {
        void Show(const ItemData& item) const;
        // The attribute lines again, each value marked where it beats or trails the rival's.
        void ShowAgainst(const ItemData& item, const ItemData& rival, const DialogUI& marks) const;

        Ref<Object> root;
        Ref<ItemTile> image;
        Ref<Text> name;
        Ref<Text> attr;
        Ref<Text> spAttr;
        Ref<Text> weight;
        Ref<Text> condition;
    };

    // The slots as they are when asked for: the bag's, or those of the warehouse's current page.
    using Slots = const ItemSlots& (*)();

    void DeclareItemDialogs(Fields& fields);
    void DeclareToolDialogs(Fields& fields);
    void StartToolDialogs();
    void OpenItemDialog(const ItemPane& pane, const ItemData& item);
    // The buttons appear over the slots, where the second half of a double tap would drop the item.
    Routine SitOutDoubleTap();
    Button& ButtonFor(Role role) const;
    void Bind(Role role, std::function<void()> action);
    // Closes the dialog instead if the bag's stack has left that slot by the time of the click.
    void BindToBagSlot(Role role, int index, std::function<void()> action);
    // Asks how many pieces, unless there is only one, and hands `move` no more than are left by then.
    void BindToPieces(Role role, Slots slots, int index, std::string_view title,
                      std::function<void(int)> move);
    void DearIsLock(const BagItemAttr& stack, int index);
    void UpdateCurPageInfo(const BagItemAttr& stack) { OpenItemDialog(cur, *stack.ItemData); }
    // Marks the values of the tapped item and of the worn one beside it against each other.
    void MarkRivals(const ItemData& tapped);

    // ---- Fight entry (DialogUIFight.cpp) ----
    void DeclareFightDialogs(Fields& fields);
    void StartFightDialogs();
    void MongenFight(int mongenId);
    void MonsterFight(int bossId);
    void PetFight(int petId);
    // The challenge of a boss or a wild pet that is ready, and otherwise the countdown until it is.
    void OfferFight(int fightId, FightType type);
    // While the boss or species cools down: counts down each 1.1 s, and offers the fight once it is back.
    Routine DialogTimer(int fightId, int fightType);
    void BindChallenge(std::function<void()> start);
    void ShowPortrait(const std::string& path, float scale);

    Ref<FightManager> fightManager;
    Ref<Object> fightDialog;
    Ref<Object> bossImageBG;
    Ref<Object> mongenImageBG;
    Ref<Image> bossImage;
    Ref<Text> bossName;
    Ref<Text> bossLevel;
    Ref<Button> challengeButton;
    Ref<Text> bossCountDown;
    Ref<Object> countDownPart;
    Ref<Button> tofightCloseBGBtn;
    Ref<Button> toFightQuitBGBtn;
    std::int64_t tempTime = 0;  // seconds of cooldown left
    RoutineHandle dialogTimer;

    void OnSliderValueChanged(float value);
    void OnAddButtonClick();
    void OnSubtractButtonClick();

    Ref<Object> compareDialog;
    ItemPane cur;    // the tapped item of the bag panel
    ItemPane other;  // the worn one beside it, or the only item of any other dialog
    std::vector<Ref<Button>> buttons;
    Ref<Object> otherwearState;
    Ref<Object> compareTitle;
    Ref<Object> tapGuard;  // unseen, over the whole item dialog
    // The arrows after a value that beats the other item's, and after one that trails it.
    std::string higherMark;
    std::string lowerMark;
    engine::Color higherColor;
    engine::Color lowerColor;

    Ref<Object> itemNumberDialog;
    Ref<Text> itemNumber;
    Ref<Text> itemName;
    Ref<Slider> slider;
    Ref<Button> plusButton;
    Ref<Button> reduceButton;
    Ref<Button> confirmButton;
    float minValue = 1;
    float maxValue = 999;

    // Tools and the time away.
    Ref<Object> OffLineDialog;
    // A marker was touched while the question about the time away stood open, as the spawn point that the
    // idle began on is at the next start: its dialog stays shut, and the avatar is handed back once the
    // question is answered.
    bool markerHeldBack = false;
    Ref<Object> checkPage;
    Ref<Text> checkPageContent;
    Ref<Button> yesButton;
    Ref<Button> noButton;
    Ref<Object> calculatePage;
    Ref<Text> content;
    Ref<Object> PurifyStoneDialog;
    Ref<Dropdown> dropDownPurificationStoneFilter;
    Ref<Button> BtnPurifyOne;
    Ref<Button> BtnPurifyTen;
    Ref<Button> BtnPurifyHundred;
    Ref<Object> BlessOilDialog;
    Ref<Dropdown> dropDownBlessOilFilter;
    Ref<Button> BtnBlessOne;
    Ref<Button> BtnBlessTen;
    Ref<Button> BtnBlessHundred;
};

}  // namespace game
