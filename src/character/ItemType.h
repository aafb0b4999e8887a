// The kinds of item. These are not the numbers of the item table's type column.
#pragma once

namespace game {

enum class ItemType { 货币, 药品, 物品, 武器, 衣服, 头盔, 项链, 手镯, 戒指, 腰带, 鞋子, 特戒 };

}  // namespace game
