/*
 * Pairs up the four parallel lists of a store row, and reports a list whose length differs from
 * that of Goods.
 */
#include "config/StoreTable.h"

#include <fmt/format.h>

namespace game {

std::vector<StoreOffer> StoreConfig::Offers() const {
    std::vector<StoreOffer> offers;
    // One index serves all four lists, because Table throws for a row that has a Fault.
    for (size_t i = 0; i < Goods.size(); ++i)
        offers.push_back({Goods[i], Quantity[i], Pricetype[i], Price[i]});
    return offers;
}

std::optional<RowFault> StoreConfig::Fault() const {
    for (const auto& [column, list] :
         {std::pair{"Quantity", &Quantity}, {"Pricetype", &Pricetype}, {"Price", &Price}}) {
        if (list->size() != Goods.size()) {
            return RowFault{column, fmt::format("{} entries for {} goods", list->size(), Goods.size())};
        }
    }
    return std::nullopt;
}

}  // namespace game
