// The arithmetic of a purchase: what it costs, and how much of it the player can pay for. Amounts are
// 64-bit, since a price times 999 units passes what an int holds.
#pragma once

#include <cstdint>
#include <string_view>

#include "config/StoreTable.h"

namespace game {

struct StoreRules {
    // The kinds of payment of StoreOffer::priceType; any other value is the id of the item paid with.
    static constexpr int GOLD = 1;
    static constexpr int YUAN_BAO = 2;
    // The most units that one purchase asks for on the slider.
    static constexpr int MAX_UNITS = 999;

    static std::int64_t TotalPrice(const StoreOffer& offer, int units) {
        return std::int64_t{offer.price} * units;
    }
    // The units that `held` pays for: 0 when the price is 0, as nothing is short then.
    static std::int64_t Affordable(std::int64_t held, const StoreOffer& offer) {
        return offer.price <= 0 ? 0 : held / offer.price;
    }
    // The charge for `pieces` placed. An offer of several pieces a unit charges every unit begun.
    static std::int64_t Charge(const StoreOffer& offer, int pieces) {
        if (pieces <= 0) return 0;
        if (offer.quantity <= 1) return std::int64_t{pieces} * offer.price;
        return std::int64_t{offer.price} * ((std::int64_t{pieces} + offer.quantity - 1) / offer.quantity);
    }
    // The pop-up when the player holds too little.
    static std::string_view ShortText(int priceType) {
        if (priceType == YUAN_BAO) return "元宝不足";
        if (priceType == GOLD) return "金币不足";
        return "祝福油不足";
    }
};

}  // namespace game
