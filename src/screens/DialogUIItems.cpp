// The dialogs about one item: of the bag, the warehouse, the body or the store.
#include <fmt/core.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "character/BagItemManager.h"
#include "character/EquipDataManager.h"
#include "character/LootpropGenerate.h"
#include "character/RememberedSlot.h"
#include "character/WarehouseDataManager.h"
#include "config/CsvDataMgr.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/DialogUI.h"
#include "screens/ItemTile.h"
#include "screens/MessageManager.h"

namespace game {

namespace {

constexpr float DOUBLE_TAP_SECONDS = 0.35f;

// "#RRGGBB", as a colour tag of a text wants it.
std::string Hex(const engine::Color& color) {
    // Clamping keeps each channel to two digits: 1.2 becomes 255, or FF, where 306 would print as
    // 132. Halves round up, so 0.5 gives 127.5, then 128, or 80. Alpha is left out.
    const auto channel = [](float value) {
        return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    return fmt::format("#{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

const ItemSlots& BagSlots() {
    return *BagItemManager::Instance().bagItemAttrs;
}

const ItemSlots& WareSlots() {
    // Follows the page on view, so the same index can mean another stack once the page is turned.
    return WarehouseDataManager::Instance().GetCurWare();
}

}  // namespace

void DialogUI::DeclareItemDialogs(Fields& fields) {
    fields("compareDialog", compareDialog);
    fields("curCompareDialog", cur.root);
    fields("curImageDialog", cur.image);
    fields("curNameDialog", cur.name);
    fields("curAttrDialog", cur.attr);
    fields("curSPAttrDialog", cur.spAttr);
    fields("curWeightDialog", cur.weight);
    fields("curConditionDialog", cur.condition);
    fields("OtherCompareDialog", other.root);
    fields("otherImageDialog", other.image);
    fields("otherNameDialog", other.name);
    fields("otherAttrDialog", other.attr);
    fields("otherSPAttrDialog", other.spAttr);
    fields("otherWeightDialog", other.weight);
    fields("otherConditionDialog", other.condition);
    // The scene must list these in the order of Role, because ButtonFor uses the role's number as
    // the index.
    fields("buttons", buttons);
    fields("otherwearState", otherwearState);
    fields("compareTitle", compareTitle);
    fields("tapGuard", tapGuard);
    fields("higherMark", higherMark);
    fields("lowerMark", lowerMark);
    fields("higherColor", higherColor);
    fields("lowerColor", lowerColor);
    // Gives the scene file a name by which its own bindings can close the dialog.
    fields.Action("CloseAllButtonsAndPages", [this] { CloseAllButtonsAndPages(); });
}

void DialogUI::DealCompareDialog(int index) {
    // Must come before any Bind, since it hides every button and Bind shows those that this item
    // needs. An empty slot therefore leaves the whole dialog closed.
    CloseAllButtonsAndPages();
    const BagItemAttr& stack = BagSlots().at(index);
    if (stack.IsEmpty()) return;

    if (BagItemManager::CheckIsEquipment(stack)) {
        BindToBagSlot(Role::Wear, index, [this, index] {
            EquipDataManager::Instance().AddEquipment(index);
            compareDialog->SetActive(false);
        });
        // Passing false keeps DearOtherCompare from closing everything, which would hide the Wear
        // button just bound. If nothing is worn there, the tapped item stands alone.
        DearOtherCompare(stack.ItemId, false, {});
    } else {
        BindToBagSlot(Role::Use, index, [this, index] {
            BagItemManager::Instance().UseItem(index);
            compareDialog->SetActive(false);
        });
    }
    BindToPieces(Role::Drop, BagSlots, index, GlobalConfig::DROP_DIALOG,
                 [index](int count) { BagItemManager::Instance().DropItem(index, count); });
    DearIsLock(stack, index);
    UpdateCurPageInfo(stack);
    // Comes after both panes are filled, because filling a pane writes its attribute lines without
    // marks and would wipe these out.
    if (BagItemManager::CheckIsEquipment(stack)) MarkRivals(*stack.ItemData);
    StartRoutine(SitOutDoubleTap());
}

Routine DialogUI::SitOutDoubleTap() {
    tapGuard->SetActive(true);
    co_await WaitSeconds(DOUBLE_TAP_SECONDS);
    tapGuard->SetActive(false);
}

void DialogUI::DearIsLock(const BagItemAttr& stack, int index) {
    // The button offers the opposite of the present state. For an unlocked stack it is Lock; a
    // click sets the flag, hides Lock and calls this method again, which now binds Unlock. The
    // running action thus rebinds the other button and never replaces itself.
    const Role role = stack.ItemIsLock ? Role::Unlock : Role::Lock;
    BindToBagSlot(role, index, [this, role, index] {
        // Fetched afresh at the click, so that no reference to the stack is kept while the dialog
        // is open.
        BagItemAttr& slot = BagItemManager::Instance().GetBagItemAttrByIndex(index);
        slot.ItemIsLock = role == Role::Lock;
        ButtonFor(role).GetObject().SetActive(false);
        DearIsLock(slot, index);
    });
    BagItemManager::Instance().UpdateBagItemByIndex(index);
}

void DialogUI::DearOtherCompare(int itemId, bool fromStatus, std::function<void()> action) {
    const EquipConfig& row = CsvDataMgr::EquipTable.Require(itemId);
    spdlog::debug("zhhuangbeidianji-------------{}", row.name);
    const ItemData* worn = EquipDataManager::Instance().GetWorn(row.type, itemId);
    // With nothing worn there, the call changes nothing: a dialog already open stays as it is.
    if (!worn) return;

    if (fromStatus) {
        CloseAllButtonsAndPages();
        // Bound without a remembered bag slot, as the item is on the body. It is looked up again
        // by type and id when clicked.
        Bind(Role::TakeOff, [this, type = row.type, itemId, action = std::move(action)] {
            auto& equipment = EquipDataManager::Instance();
            // `action` runs only if the item really came off; a failure gives a message instead.
            // The dialog closes either way.
            if (!equipment.UnequipItem(equipment.GetEuipAttrByTypeAndId(type, itemId))) {
                MessageManager::Announce("卸下装备失败，背包负重或空间不足！");
            } else if (action) {
                action();
            }
            CloseAllButtonsAndPages();
        });
    } else {
        otherwearState->SetActive(true);
        compareTitle->SetActive(true);
    }
    OpenItemDialog(other, *worn);
}

void DialogUI::DearWarehouseDialog(int index, bool bagSide) {
    CloseAllButtonsAndPages();
    // For the warehouse side the index counts within the current page. Either way it must be in
    // range, as `at` throws otherwise.
    const BagItemAttr& stack = (bagSide ? BagSlots() : WareSlots()).at(index);
    if (stack.IsEmpty()) return;

    OpenItemDialog(other, *stack.ItemData);
    if (bagSide) {
        BindToPieces(Role::PutIn, BagSlots, index, GlobalConfig::PUSHIN_DIALOG,
                     [index](int count) { WarehouseDataManager::Instance().AddBagItemToWare(index, count); });
    } else {
        BindToPieces(Role::TakeOut, WareSlots, index, GlobalConfig::POPOUT_DIALOG,
                     [index](int count) { WarehouseDataManager::Instance().AddWareItemToBag(index, count); });
    }
}

void DialogUI::DearStoreDialog(int itemId) {
    CloseAllButtonsAndPages();
    // No button is bound, so this dialog only informs. The store has no stack to show, hence an
    // item generated from the id.
    OpenItemDialog(other, LootpropGenerate::GenerateDefault(itemId));
}

void DialogUI::CloseAllButtonsAndPages() {
    // Hides but does not unbind: a button's old action stays until the next Bind for that role.
    // The quantity dialog is not touched, and BindToPieces relies on that.
    for (const auto& button : buttons) button->GetObject().SetActive(false);
    for (const auto& part : {compareDialog, cur.root, other.root, otherwearState, compareTitle, tapGuard}) {
        part->SetActive(false);
    }
}

void DialogUI::OpenItemDialog(const ItemPane& pane, const ItemData& item) {
    compareDialog->SetActive(true);
    pane.Show(item);
}

void DialogUI::ItemPane::Show(const ItemData& item) const {
    // Name, picture and weight come from the item's table row, while the attribute lines come from
    // this particular piece.
    const EquipConfig& row = CsvDataMgr::EquipTable.Require(item.ItemId);
    root->SetActive(true);
    image->Show(row);
    name->SetText(row.name);
    attr->SetText(BagItemManager::DealItemAttrInfo(item));
    spAttr->SetText(BagItemManager::DealItemSPAttrInfo(item));
    weight->SetText(fmt::format("{}kg", row.weight));
    condition->SetText(BagItemManager::DealItemConditionInfo(row.id));
}

void DialogUI::MarkRivals(const ItemData& tapped) {
    const EquipConfig& row = CsvDataMgr::EquipTable.Require(tapped.ItemId);
    const ItemData* worn = EquipDataManager::Instance().GetWorn(row.type, tapped.ItemId);
    // Without a worn rival the lines keep the plain form that Show gave them.
    if (!worn) return;
    // Both panes are marked, each with the other as its rival, so a value that leads in one pane
    // trails in the other.
    cur.ShowAgainst(tapped, *worn, *this);
    other.ShowAgainst(*worn, tapped, *this);
}

void DialogUI::ItemPane::ShowAgainst(const ItemData& item, const ItemData& rival,
                                     const DialogUI& marks) const {
    // The mark is a ready piece of rich text with a leading space. A pure green higherColor gives
    // " <color=#00FF00>", then the arrow and the closing tag.
    const std::string higher = fmt::format(" <color={}>{}</color>", Hex(marks.higherColor), marks.higherMark);
    const std::string lower = fmt::format(" <color={}>{}</color>", Hex(marks.lowerColor), marks.lowerMark);
    const BagItemManager::Rival against{rival, higher, lower};
    attr->SetText(BagItemManager::DealItemAttrInfo(item, &against));
    spAttr->SetText(BagItemManager::DealItemSPAttrInfo(item, &against));
}

Button& DialogUI::ButtonFor(Role role) const {
    // Wear is 0 and TakeOut is 7, so the scene must supply eight buttons; `at` throws for a role
    // beyond the list.
    return *buttons.at(static_cast<std::size_t>(role));
}

void DialogUI::Bind(Role role, std::function<void()> action) {
    Button& button = ButtonFor(role);
    button.GetObject().SetActive(true);
    button.onClick.SetListener(*this, std::move(action));
}

void DialogUI::BindToBagSlot(Role role, int index, std::function<void()> action) {
    // The slot is remembered now and compared with the bag as it is at the click. Without this, a
    // stack that had moved up into the slot meanwhile would be worn, used or locked in place of
    // the one shown.
    Bind(role, [this, slot = RememberedSlot(BagSlots(), index), action = std::move(action)] {
        slot.CountIn(BagSlots()) > 0 ? action() : CloseAllButtonsAndPages();
    });
}

void DialogUI::BindToPieces(Role role, Slots slots, int index, std::string_view title,
                            std::function<void(int)> move) {
    const RememberedSlot slot(slots(), index);
    const auto moveUpTo = [slots, slot, move = std::move(move)](int wanted) {
        // Counted again at the moment of moving, as the stack may shrink while the player chooses.
        // If 8 of 10 are asked for and 5 remain by then, 5 are moved; if none remain, `move` is
        // not called.
        const int count = std::min(wanted, slot.CountIn(slots()));
        if (count > 0) move(count);
    };
    // The title is copied into a string because the view's text need not live until the click.
    Bind(role, [this, slots, slot, moveUpTo, title = std::string(title)] {
        const int count = slot.CountIn(slots());
        // A single piece moves without a question. A count of 0 takes the same path and moves
        // nothing, since the smaller of 1 and 0 is 0.
        count > 1 ? SliderItemDialog(count, title, moveUpTo) : moveUpTo(1);
        CloseAllButtonsAndPages();
    });
}

}  // namespace game
