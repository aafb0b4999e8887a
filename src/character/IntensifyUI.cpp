/*
 * Draws the strengthening page on IntensifyManager's orders and holds no choices of its own. Start
 * hands the page to the manager, which draws only while it has one, and wires the buttons back to
 * it. From there a tap changes the manager's state, and the manager calls the drawing methods
 * here.
 */
#include "character/IntensifyUI.h"

#include <fmt/core.h>

#include <algorithm>

#include "character/BagItemManager.h"
#include "character/IntensifyManager.h"
#include "config/CsvDataMgr.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "screens/ItemTile.h"

namespace game {

namespace {

// Matches no position, so ShowOnly hides every object.
constexpr int NONE = -1;

void ShowOnly(const std::vector<Ref<Object>>& objects, int index) {
    for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == index);
}

}  // namespace

void IntensifyUI::Declare(Fields& fields) {
    fields("chooseList", chooseList);
    fields("chooseContent", chooseContent);
    fields("headings", headings);
    fields("emptyHints", emptyHints);
    fields("icons", icons);
    fields("iconShow", iconShow);
    fields("chooseButtons", chooseButtons);
    fields("kindMarks", kindMarks);
    fields("intensifyCheck", intensifyCheck);
    fields("SuccessRate", SuccessRate);
    fields("rateHint", rateHint);
}

void IntensifyUI::Start() {
    IntensifyManager::Instance().intensifyUI = this;
    for (int kind = 0; kind < IntensifyManager::KINDS; ++kind) {
        // Needs a button for each of the five kinds, as at() throws when one is missing.
        chooseButtons.at(kind)->onClick.SetListener(
            *this, [kind] { IntensifyManager::Instance().UpdateContent(kind); });
    }
    intensifyCheck->onClick.SetListener(*this, [] { IntensifyManager::Instance().CheckAndIntensify(); });
}

void IntensifyUI::Init() {
    HideAllIcon();
    MarkKind(IntensifyManager::WEAPON);
}

void IntensifyUI::InitNeckLace() {
    // The weapon's and the ore's sockets keep their icons.
    HideIconsFrom(IntensifyManager::NECKLACE);
}

void IntensifyUI::UpdateIcon(int selectType, int bagIndex) {
    const int id = BagItemManager::Instance().GetBagItemAttrByIndex(bagIndex).ItemId;
    iconShow.at(selectType)->SetActive(true);
    icons.at(selectType)->Show(CsvDataMgr::EquipTable.Require(id));
}

void IntensifyUI::MarkKind(int selectType) {
    ShowOnly(kindMarks, selectType);
}

void IntensifyUI::BeginList(int selectType, bool empty) {
    // Headings and hints come in threes, so the necklace kinds 2, 3 and 4 all use position 2.
    const int list = std::min(selectType, IntensifyManager::NECKLACE);
    ShowOnly(headings, list);
    ShowOnly(emptyHints, empty ? list : NONE);
    chooseList->SetOffset(Vec2(0));
}

void IntensifyUI::PlaceRow(Object& row) {
    row.SetParent(chooseContent.Get());
    // Rows are reused, so the scale is set anew at each placing.
    row.transform.localScale = Vec3(1);
}

void IntensifyUI::ShowRate(std::optional<int> rate) {
    // Tests whether there is a rate, not whether it is above zero: a rate of 0 is shown as 0% and
    // hides the hint.
    SuccessRate->SetText(rate ? fmt::format("成功率：{}%", *rate) : "");
    rateHint->SetActive(!rate);
}

void IntensifyUI::HideIconsFrom(int selectType) {
    for (int kind = selectType; kind < std::ssize(iconShow); ++kind) iconShow[kind]->SetActive(false);
}

}  // namespace game
