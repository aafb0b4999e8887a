// What the dialogs say about an item.
#include <fmt/core.h>

#include "character/BagItemManager.h"
#include "config/CsvDataMgr.h"
#include "engine/base/Numbers.h"

namespace game {

namespace {

// The label and the value both sit inside the colour tag. A caller that appends a mark afterwards
// puts it outside, so the mark does not take this colour.
std::string Coloured(std::string_view colour, std::string_view label, std::string_view value) {
    return fmt::format("<color={}>{}{}</color>", colour, label, value);
}

// What follows a value that is higher or lower than the rival's; nothing follows an equal one.
template <class Value>
std::string_view Mark(const BagItemManager::Rival& rival, Value value, Value rivals) {
    // The arguments are this item's value and then the rival's; swapping them would swap the
    // marks. Both must have the same type, or Value cannot be deduced.
    if (value > rivals) return rival.higher;
    if (value < rivals) return rival.lower;
    return {};
}

}  // namespace

std::string BagItemManager::RangeLines(const ItemData& itemData, std::string_view end, const Rival* rival) {
    std::string text;
    const auto add = [&](std::string_view label, int ItemData::*least, int ItemData::*most) {
        // A range is left out only when both ends are zero or less, so 0-5 is still shown. A range
        // that only the rival has gets no line and no mark.
        if (itemData.*least <= 0 && itemData.*most <= 0) return;
        text += fmt::format("{}{}-{}", label, itemData.*least, itemData.*most);
        if (rival) {
            // The sums decide, not the single ends: 3-7 against 4-5 is 10 against 9 and takes the
            // higher mark, although its lower end is smaller.
            text += Mark(*rival, itemData.*least + itemData.*most, rival->item.*least + rival->item.*most);
        }
        text += end;
    };
    add("攻击：", &ItemData::ItemMinATK, &ItemData::ItemMaxATK);
    add("魔法：", &ItemData::ItemMinMagic, &ItemData::ItemMaxMagic);
    add("防御：", &ItemData::ItemMinAdDefence, &ItemData::ItemMaxAdDefence);
    add("魔御：", &ItemData::ItemMinApDefence, &ItemData::ItemMaxApDefence);
    return text;
}

std::string BagItemManager::BonusLines(const ItemData& itemData, std::string_view end, const Rival* rival) {
    std::string text;
    // `auto` lets the fields differ in type. The value is compared in its own type and turned into
    // a float only for the text.
    const auto add = [&](std::string_view colour, std::string_view label, auto ItemData::*field) {
        const auto value = itemData.*field;
        if (value <= 0) return;
        text.append(Coloured(colour, label, engine::FloatText(static_cast<float>(value))));
        if (rival) text += Mark(*rival, value, rival->item.*field);
        text += end;
    };
    add(GlobalConfig::ColorEquipLuck, "幸运：", &ItemData::ItemLuck);
    add(GlobalConfig::ColorEquipAccurate, "准确：", &ItemData::ItemAccurate);
    add(GlobalConfig::ColorEquipAttackSpeed, "攻击速度：", &ItemData::ItemAttackSpeed);
    add(GlobalConfig::ColorEquipAgility, "敏捷：", &ItemData::ItemAgility);
    return text;
}

std::string BagItemManager::DealItemAttrInfo(const ItemData& itemData, const Rival* rival) {
    const EquipConfig& row = CsvDataMgr::EquipTable.Require(itemData.ItemId);
    if (row.IsEquipment()) return RangeLines(itemData, "\n", rival);
    // For other goods the rival is ignored. The line break after the description stays even when
    // there is no purity to show.
    return row.desc + "\n" + (itemData.PurifyNumber > 0 ? fmt::format("纯度:{}", itemData.PurifyNumber) : "");
}

std::string BagItemManager::DealItemSPAttrInfo(const ItemData& itemData, const Rival* rival) {
    const EquipConfig& row = CsvDataMgr::EquipTable.Require(itemData.ItemId);
    if (!row.IsEquipment()) return "";
    std::string text = BonusLines(itemData, "\n", rival);
    // This count is shown even when it is 0, and it gets no mark against the rival.
    if (row.id == GlobalConfig::RingChongSheng) {
        text += Coloured(GlobalConfig::ColorEquipLifeSteal, "重生次数：",
                         std::to_string(itemData.ItemLifeSteal)) +
                "\n";
    }
    // Equipment with an id from this one upwards has its description added here, because
    // DealItemAttrInfo shows only ranges for equipment.
    if (row.id >= GlobalConfig::SpRing0Attr) text += row.desc + "\n";
    return text;
}

std::string BagItemManager::DealItemConditionInfo(int itemId) {
    // Only the first condition that has a text is shown. An attribute other than these two moves
    // on to the next condition, while any code besides Level and Attribute ends the search, and
    // the text is then "无".
    for (const auto& [code, attribute, value] : CsvDataMgr::EquipTable.Require(itemId).condition) {
        if (code == ConditionCode::Level) return fmt::format("等级 {}", value);
        if (code != ConditionCode::Attribute) break;
        if (attribute == AttributeCode::MaxATK) return fmt::format("攻击力 {}", value);
        if (attribute == AttributeCode::MaxMagic) return fmt::format("魔力 {}", value);
    }
    return "无";
}

}  // namespace game
