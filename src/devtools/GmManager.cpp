/*
 * Fills a panel with buttons that change the player's state for testing. Opening it for the first
 * time wires the two submit buttons and clones one button for each action from a template; the
 * actions then call the managers of bag, player, pets and currency. Typed ids are parsed and
 * looked up in their table before anything is granted. The currency grant finishes in callbacks,
 * where it also refreshes the displays that exist.
 */
#include "devtools/GmManager.h"

#include <spdlog/spdlog.h>

#include <charconv>

#include "character/BagItemManager.h"
#include "character/CurrencyManager.h"
#include "character/LootpropGenerate.h"
#include "character/PlayerDataManager.h"
#include "config/CsvDataMgr.h"
#include "core/TimeTools.h"
#include "engine/Engine.h"
#include "engine/scene/Assembly.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/CoinAndOffLineManager.h"
#include "online/CoinAndOffLineUI.h"
#include "pets/PetManager.h"
#include "screens/MessageManager.h"
#include "screens/StateUI.h"
#include "screens/UIManager.h"

namespace game {

namespace {

constexpr int GOLD_GRANT = 999999;
// Despite its name, this is the count for each of the items 10, 20 and 30 that the first button
// grants.
constexpr int POTION_GRANT = 10;
constexpr int PLAY_FRAME_RATE = 60;
constexpr int YUANBAO_GRANT = 10;

// None unless the whole text is a number that fits an int: "", "12a", " 12" and "+12" all fail.
// "-5" passes, so callers must still look the id up.
std::optional<int> TypedId(const InputField& field) {
    const std::string text = field.GetText();
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

void Grant(const ItemData& item, int count) {
    BagItemAttr stack(item, count);
    BagItemManager::Instance().AddItemToBag(stack, GlobalConfig::BAG_ITEM_TYPE);
}

}  // namespace

void GmManager::Declare(Fields& fields) {
    fields("openButton", openButton);
    fields("GMPanel", GMPanel);
    fields("buttonTemplate", buttonTemplate);
    fields("FrameRate", FrameRate);
    fields("FrameRateAmount", FrameRateAmount);
    fields("GMPage", GMPage);
    fields("inputField", inputField);
    fields("tijiaoButton", tijiaoButton);
    fields("inputPetField", inputPetField);
    fields("tijiaoPetButton", tijiaoPetButton);
    fields.Action("SetGMOpen", [this] { SetGMOpen(); });
}

void GmManager::Start() {
    // Read once, so `available` must be set before this component starts; a later change doesn't
    // show or hide the button.
    openButton->SetActive(available);
}

void GmManager::SetGMOpen() {
    GMPanel->SetActive(true);
    // The page's children are the sign that the setup is done. The page must therefore be empty in
    // the scene: with a child placed there by hand, neither the buttons nor the submit actions
    // would be made.
    if (GMPage->ChildCount() > 0) return;
    tijiaoButton->onClick.SetListener(*this, [this] { GrantTypedItem(); });
    tijiaoPetButton->onClick.SetListener(*this, [this] { GrantTypedPet(); });

    const auto add = [this](std::string_view name, std::function<void()> action) {
        InitButton(name).onClick.SetListener(*this, std::move(action));
    };
    add("装备", [] {
        for (const int id : {10, 20, 30}) Grant(ItemData(id), POTION_GRANT);
    });
    add("金币", [this] {
        PlayerDataManager::Instance().AddMoney(GOLD_GRANT);
        spdlog::debug("OnSubmit: ========{}", inputField->GetText());
    });
    add("等级", [] { PlayerDataManager::Instance().AddLevel(1); });
    add("帧率", [this] { SwitchFrameRate(); });
    add("元宝", [this] { GrantYuanBao(); });
    add("时间",
        [] { MessageManager::Add("---------" + TimeTools::GetLocalFormattedTime(TimeTools::GetCurTime())); });
}

// The template needs a Button on its root and a Text on its child "buttonName". The button is
// returned without an action; the caller sets the listener.
Button& GmManager::InitButton(std::string_view name) {
    Object& clone = engine::Assembly::Instantiate(buttonTemplate, GMPage.Get());
    clone.Child("buttonName")->Require<Text>().SetText(name);
    return clone.Require<Button>();
}

// The empty result is tested first, so it is never dereferenced. A bad text or an id without a row
// ends here without a message, and GenerateKit sees only ids that have one.
void GmManager::GrantTypedItem() {
    const auto id = TypedId(*inputField);
    if (id && CsvDataMgr::EquipTable.Find(*id)) Grant(LootpropGenerate::GenerateKit(*id), 1);
}

void GmManager::GrantTypedPet() {
    // A species without a row would be built from nothing.
    const auto id = TypedId(*inputPetField);
    if (id && CsvDataMgr::PetTable.Find(*id)) PetManager::Instance().AddPet(*id);
}

// The server adds it, and the grant also counts as one of the day's premium videos there.
void GmManager::GrantYuanBao() {
    CurrencyManager::AddYuanBao(*this, YUANBAO_GRANT, [this] {
        // Either display may be absent when the callback runs, so each is tested before its
        // refresh.
        if (auto& page = CoinAndOffLineManager::Instance().coinAndOffLineUI) page->InitGoldCoin();
        if (auto& state = UIManager::Instance().stateUI) state->UpdateGoldCoin();
        CurrencyManager::CheckOrAddADCounts(
            *this, GlobalConfig::UpdateDayADCountsUrl, GlobalConfig::DayYuanBaoADType,
            [](int count) { spdlog::info("GM: premium videos today {}", count); });
    });
}

// `FrameRate` tells which rate the next press sets, not the one in force: true means the play
// rate. It starts as true, so with the default amount successive presses set 60, 90, 60.
void GmManager::SwitchFrameRate() {
    engine::Engine::Get().targetFrameRate = FrameRate ? PLAY_FRAME_RATE : FrameRateAmount;
    FrameRate = !FrameRate;
}

}  // namespace game
