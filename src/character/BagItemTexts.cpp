// What the dialogs say about an item.
#include <fmt/core.h>

#include "character/BagItemManager.h"
#include "config/CsvDataMgr.h"
#include "engine/base/Numbers.h"

namespace game {

namespace {

std::string Coloured(std::string_view colour, std::string_view label, std::string_view value) {
    return fmt::format("<color={}>{}{}</color>", colour, label, value);
}

}  // namespace

std::string BagItemManager::RangeLines(const ItemData& itemData, std::string_view end) {
    std::string text;
    const auto add = [&](std::string_view label, int least, int most) {
        if (least > 0 || most > 0) text += fmt::format("{}{}-{}{}", label, least, most, end);
    };
    add("攻击：", itemData.ItemMinATK, itemData.ItemMaxATK);
    add("魔法：", itemData.ItemMinMagic, itemData.ItemMaxMagic);
    add("防御：", itemData.ItemMinAdDefence, itemData.ItemMaxAdDefence);
    add("魔御：", itemData.ItemMinApDefence, itemData.ItemMaxApDefence);
    return text;
}

std::string BagItemManager::BonusLines(const ItemData& itemData, std::string_view end) {
    std::string text;
    const auto add = [&](std::string_view colour, std::string_view label, auto value) {
        if (value > 0)
            text.append(Coloured(colour, label, engine::FloatText(static_cast<float>(value)))).append(end);
    };
    add(GlobalConfig::ColorEquipLuck, "幸运：", itemData.ItemLuck);
    add(GlobalConfig::ColorEquipAccurate, "准确：", itemData.ItemAccurate);
    add(GlobalConfig::ColorEquipAttackSpeed, "攻击速度：", itemData.ItemAttackSpeed);
    add(GlobalConfig::ColorEquipAgility, "敏捷：", itemData.ItemAgility);
    return text;
}

std::string BagItemManager::DealItemAttrInfo(const ItemData& itemData) {
    const EquipConfig& row = CsvDataMgr::EquipTable.Require(itemData.ItemId);
    if (row.IsEquipment()) return RangeLines(itemData, "\n");
    return row.desc + "\n" + (itemData.PurifyNumber > 0 ? fmt::format("纯度:{}", itemData.PurifyNumber) : "");
}

std::string BagItemManager::DealItemSPAttrInfo(const ItemData& itemData) {
    const EquipConfig& row = CsvDataMgr::EquipTable.Require(itemData.ItemId);
    if (!row.IsEquipment()) return "";
    std::string text = BonusLines(itemData, "\n");
    if (row.id == GlobalConfig::RingChongSheng) {
        text += Coloured(GlobalConfig::ColorEquipLifeSteal, "重生次数：",
                         std::to_string(itemData.ItemLifeSteal)) +
                "\n";
    }
    if (row.id >= GlobalConfig::SpRing0Attr) text += row.desc + "\n";
    return text;
}

std::string BagItemManager::DealItemConditionInfo(int itemId) {
    for (const auto& [code, attribute, value] : CsvDataMgr::EquipTable.Require(itemId).condition) {
        if (code == ConditionCode::Level) return fmt::format("等级 {}", value);
        if (code != ConditionCode::Attribute) break;
        if (attribute == AttributeCode::MaxATK) return fmt::format("攻击力 {}", value);
        if (attribute == AttributeCode::MaxMagic) return fmt::format("魔力 {}", value);
    }
    return "无";
}

}  // namespace game
