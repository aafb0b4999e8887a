// The random bonuses of generated equipment. A roll picks the lightest row of the item's type whose
// weight reaches it. A range's max is never drawn, unless it equals min.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "config/Table.h"

namespace game {

// A row of bonuses under its id. It has neither Fault nor KEYS_REPEAT, so Table makes no check
// across columns and throws when an id occurs twice.
struct PremiumConfig {
    int id = 0;
    int type = 0;  // an item type, or 50 for the starting kit
    int weight = 0;
    // Each range is optional, so that having no range can be told apart from a range of 0 to 0.
    std::optional<IntRange> maxAttack;
    std::optional<IntRange> maxMagic;
    std::optional<IntRange> minAttack;
    std::optional<IntRange> minMagic;
    std::optional<IntRange> accurate;
    std::optional<IntRange> attackSpeed;
    std::optional<IntRange> luck;
    std::optional<IntRange> maxAdDefence;
    std::optional<IntRange> maxApDefence;
    std::optional<IntRange> minAdDefence;
    std::optional<IntRange> minApDefence;
    std::optional<IntRange> agility;

    std::string ToString() const { return RowText("PremiumConfig", *this); }

    static constexpr auto FILE_NAME = "PremiumTable.csv";
    // The first entry is the key that Table sorts and searches by, so id must stay in front. A
    // header may hold no names but these, and a file must hold them all.
    static constexpr auto Columns() {
        return std::tuple{
            Column("id", &PremiumConfig::id),
            Column("type", &PremiumConfig::type),
            Column("weight", &PremiumConfig::weight),
            Column("maxAttack", &PremiumConfig::maxAttack),
            Column("maxMagic", &PremiumConfig::maxMagic),
            Column("minAttack", &PremiumConfig::minAttack),
            Column("minMagic", &PremiumConfig::minMagic),
            Column("accurate", &PremiumConfig::accurate),
            Column("attackSpeed", &PremiumConfig::attackSpeed),
            Column("luck", &PremiumConfig::luck),
            Column("maxAdDefence", &PremiumConfig::maxAdDefence),
            Column("maxApDefence", &PremiumConfig::maxApDefence),
            Column("minAdDefence", &PremiumConfig::minAdDefence),
            Column("minApDefence", &PremiumConfig::minApDefence),
            Column("agility", &PremiumConfig::agility),
        };
    }
};

// Rows lie in order of id, not of type or weight, so a search by those two cannot bisect.
class PremiumTable : public Table<PremiumConfig> {
public:
    using Table::Table;

    const PremiumConfig* GetPremiumConfig(int key) const { return Find(key); }
    // Appends, so a list of 2 pointers has 5 after a table of 3 rows, while the result is 3.
    int GetPremiumConfigItems(std::vector<const PremiumConfig*>& list) const { return CopyTo(list); }
};

}  // namespace game
