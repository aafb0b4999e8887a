// What the store sells. A tab may have several rows; they keep the file's order.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "config/Table.h"

namespace game {

// One entry of each of a row's four lists.
struct StoreOffer {
    int itemId = 0;
    int quantity = 0;   // pieces for one price
    int priceType = 0;  // 1 gold, 2 premium currency, otherwise the id of the item paid with
    int price = 0;

    bool operator==(const StoreOffer&) const = default;
};

struct StoreConfig {
    int Type = 0;  // the tab: 1 medicine, 2 gold, 3 premium, 4 rare
    std::vector<int> Goods;
    std::vector<int> Quantity;
    std::vector<int> Pricetype;
    std::vector<int> Price;

    static constexpr bool KEYS_REPEAT = true;

    std::vector<StoreOffer> Offers() const;
    std::optional<RowFault> Fault() const;
    std::string ToString() const { return RowText("StoreConfig", *this); }

    static constexpr auto FILE_NAME = "StoreTable.csv";
    static constexpr auto Columns() {
        return std::tuple{
            Column("Type", &StoreConfig::Type),         Column("Goods", &StoreConfig::Goods),
            Column("Quantity", &StoreConfig::Quantity), Column("Pricetype", &StoreConfig::Pricetype),
            Column("Price", &StoreConfig::Price),
        };
    }
};

class StoreTable : public Table<StoreConfig> {
public:
    using Table::Table;

    const StoreConfig* GetStoreConfig(int key) const { return Find(key); }
    int GetStoreConfigItems(std::vector<const StoreConfig*>& list) const { return CopyTo(list); }
};

}  // namespace game
