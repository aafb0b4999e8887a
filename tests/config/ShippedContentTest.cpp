// Checks the tables under assets/ against each other and against what the game's code takes for granted.
#include <gmock/gmock.h>

#include <map>
#include <ranges>
#include <set>

#include "config/CsvDataMgr.h"
#include "config/GlobalConfig.h"
#include "engine/assets/Assets.h"
#include "engine/render/Rasterise.h"

namespace game {
namespace {

using Tables = CsvDataMgr;
using Config = GlobalConfig;
using Code = AttributeCode;

// The first three are row ids of the item table. GOLD and PREMIUM_CURRENCY are also compared with
// the price type of store offers, and ids up to EXPERIENCE may not be sold as goods.
constexpr int GOLD = 1;
constexpr int PREMIUM_CURRENCY = 2;
constexpr int EXPERIENCE = 3;
constexpr int CHICKEN = 1000;
constexpr int GATEKEEPER = 2034;
constexpr int USABLE_TYPE = 3;

// Records a failure without stopping the test, so one run can list many bad cells. Code after a
// failed Check still runs, so a pointer that was checked must be guarded again before it is used.
template <class Row>
void Check(bool holds, const Row& row, std::string_view column, std::string_view rule) {
    // The first entry of Columns() is taken as the key that names the row in the message, so that
    // column has to convert to int.
    const int key = row.*std::get<0>(Row::Columns()).member;
    if (!holds) ADD_FAILURE() << fmt::format("{}, row {}, column {}: {}", Row::FILE_NAME, key, column, rule);
}

template <class Row, class Target>
void CheckReference(const Row& row, std::string_view column, const Table<Target>& table, int key) {
    Check(table.Find(key), row, column, fmt::format("{} has no row {}", Target::FILE_NAME, key));
}

// The bound is inclusive and there is no upper limit: content may grow freely, but must not shrink
// below what the callers ask for.
template <class Row, class Predicate>
void CheckCount(const Table<Row>& table, int least, std::string_view what, Predicate counts) {
    EXPECT_GE(std::ranges::count_if(table.Rows(), counts), least)
        << Row::FILE_NAME << ": too few rows " << what;
}

// Both ends included.
auto Ids(int first, int last) {
    // iota leaves out its end, hence the + 1: Ids(1, 4) yields 1, 2, 3 and 4.
    return std::views::iota(first, last + 1);
}

bool Within(int value, int first, int last) {
    return value >= first && value <= last;
}

// The last entry of a code wins, and a code that is absent gives 0. An explicit 0 and a missing
// attribute therefore look the same to the callers.
int ValueOf(const auto& attributes, Code code) {
    int value = 0;
    for (const auto& attribute : attributes) {
        if (attribute.code == code) value = attribute.value;
    }
    return value;
}

bool IsBoss(const MonsterConfig& monster) {
    return monster.type == Config::MonsterTypeBoss;
}

// Looks at the first condition alone and gives 0 if there is none or if it asks for something
// other than a level. Callers that test for a result above 0 thus also demand that the condition
// is about the level.
int LevelAskedBy(const EquipConfig& item) {
    const bool asksLevel = !item.condition.empty() && item.condition.front().code == ConditionCode::Level;
    return asksLevel ? item.condition.front().value : 0;
}

// Shared by monsters and both attribute sets of pets. Since ValueOf gives 0 for a missing code,
// leaving out life, accuracy or attack fails, while leaving out Block and ReduceDamage is what
// passes. The magic flag picks which maximum attack has to be above 0; the other one is not looked
// at.
template <class Row>
void CheckFighter(const Row& row, std::string_view column, const std::vector<Attribute>& attributes,
                  bool magic) {
    const auto value = [&](Code code) { return ValueOf(attributes, code); };
    Check(value(Code::HP) > 0, row, column, "a fighter needs life");
    Check(value(Code::Accurate) > 1, row, column, "with accuracy below 2 it never hits the character");
    Check(value(magic ? Code::MaxMagic : Code::MaxATK) > 0, row, column, "it has no attack of its kind");
    Check(value(Code::Block) == 0 && value(Code::ReduceDamage) == 0, row, column, "it cannot be hurt");
}

// The ids that monsters drop which can be met: at a spawn point or in a paid challenge.
std::set<int> DroppedItems() {
    // Gathered in full before the monsters are walked, because a monster may be met at a point
    // that stands anywhere in the table.
    std::set<int> met;
    for (const MongenConfig& point : Tables::MongenTable.Rows()) {
        met.insert(point.closeCombatList.begin(), point.closeCombatList.end());
        // Wave points have -1 here, so -1 enters the set as well; it would only matter to a
        // monster with that IDX.
        met.insert(point.bossId);
    }
    std::set<int> dropped;
    for (const MonsterConfig& monster : Tables::MonsterTable.Rows()) {
        Check(met.contains(monster.IDX) || Tables::BosschallengeTable.Find(monster.IDX), monster, "IDX",
              "it is met nowhere");
        // The drops count even for a monster just reported as met nowhere, so that one fault does
        // not also make its items look unobtainable.
        for (const Drop& drop : monster.drop) dropped.insert(drop.itemId);
    }
    return dropped;
}

// Gives each test the real tables, freshly loaded into the statics of CsvDataMgr, and empties them
// afterwards. Pointers and references to rows are therefore good for one test only.
class ShippedContent : public testing::Test {
protected:
    void SetUp() override {
        // Init keeps tables that are already loaded, so whatever an earlier test left in the
        // statics has to go first.
        Tables::Unload();
        Tables::Init(IDLEWILD_ASSETS);
    }
    void TearDown() override { Tables::Unload(); }
};

TEST_F(ShippedContent, IsLoadedOnlyOnce) {
    const EquipConfig* gold = &Tables::EquipTable.Require(GOLD);
    // The folder is a made-up name, so an attempt to read again could not bring the row back.
    // Comparing addresses also shows that the row was not replaced by an equal one.
    Tables::Init("no such folder");
    EXPECT_EQ(Tables::EquipTable.Find(GOLD), gold);
}

TEST_F(ShippedContent, GoodsThatTheCodeNamesAreWhatItExpects) {
    const EquipTable& items = Tables::EquipTable;
    for (const int id : {GOLD, PREMIUM_CURRENCY, EXPERIENCE}) {
        Check(items.Require(id).weight == 0, items.Require(id), "weight", "a currency weighs nothing");
    }
    // ids and names run in parallel, and ids sets the length, so names needs at least as many
    // entries. The set holds the use types allowed for one menu: 1001 or 1004 for the life
    // potions, for example.
    const auto checkPotions = [&](const auto& ids, const auto& names, const std::set<int>& uses) {
        for (size_t i = 0; i < ids.size(); ++i) {
            const EquipConfig& potion = items.Require(ids[i]);
            Check(potion.name == names[i], potion, "name", "the fight assistant calls it otherwise");
            Check(uses.contains(potion.useType), potion, "useType", "it must restore what its menu says");
        }
    };
    checkPotions(Config::AUTO_DRINK_VALUE_HPID1, Config::AUTO_DRINK_VALUE_HP1, {1001, 1004});
    checkPotions(Config::AUTO_DRINK_VALUE_MPID1, Config::AUTO_DRINK_VALUE_MP1, {1002, 1005});
    checkPotions(Config::AUTO_DRINK_VALUE_HPMPID2, Config::AUTO_DRINK_VALUE_HPMP2, {1003, 1006});

    const std::set<int> usable{50, 51, 53, 54, 55, 62, 63};
    for (const int id : Ids(Config::BlessOil, Config::GoldMap)) {
        const EquipConfig& item = items.Require(id);
        // Comparing the two truths works both ways: a listed id must have type 3, and an id of the
        // range that is not listed must not. A new usable item between these ids has to be added
        // to the set.
        Check((item.type == USABLE_TYPE) == usable.contains(id), item, "type",
              "type 3 is for what can be used");
    }
    for (const int id : Ids(Config::JICHUJIANSHU, Config::NIHUOYIJIAN)) {
        const EquipConfig& book = items.Require(id);
        Check(book.type == USABLE_TYPE, book, "type", "a book must be usable");
        // The size is part of the rule, so a second condition fails even when the first one asks
        // for a level.
        Check(book.condition.size() == 1 && LevelAskedBy(book) > 0, book, "condition",
              "a book needs 1#level");
    }
    const EquipConfig& ore = items.Require(Config::Ore);
    Check(ore.stack == 1, ore, "stack", "purities would merge");
    // Equal weights pass: swapping a stone for an ore must not make the bag heavier, but need not
    // make it lighter.
    Check(ore.weight <= items.Require(Config::OreStone).weight, ore, "weight",
          "purifying could overload the bag");
}

TEST_F(ShippedContent, EquipmentFitsItsSlots) {
    const EquipTable& items = Tables::EquipTable;
    for (const EquipConfig& item : items.Rows()) {
        Check(!item.name.empty() && !item.desc.empty(), item, "name, desc", "an item needs both");
        // Again both ways: a piece of equipment with an id below 10000 fails, and so does any
        // other item from 10000 up.
        Check(item.IsEquipment() == (item.id >= 10000), item, "type", "equipment has the ids from 10000");
        if (!item.IsEquipment()) continue;
        // The division drops the last three digits, so type 10 owns the ids 10000 to 10999. An
        // item of id 11002 with type 10 fails, as 11002 / 1000 is 11.
        Check(item.id / 1000 == item.type && item.id <= Config::RingChongSheng, item, "id",
              "not an id of its slot");
        Check(item.stack == 1, item, "stack", "rolls would merge");
        Check(item.condition.size() <= 1, item, "condition", "only the first one counts");
        Check(LevelAskedBy(item) <= Config::MAX_LEVEL, item, "condition", "nobody can wear it");
        for (const ItemAttribute& attribute : item.attr) {
            // A value of 0 is accepted when the attribute has a range, since its amount is then
            // not given by value.
            Check(attribute.wellFormed && (attribute.value != 0 || attribute.range), item, "attr",
                  "values are whole numbers other than 0");
        }
    }
    for (const int type : Ids(Config::WeaponType, Config::ShoeType)) {
        CheckCount(items, 8, fmt::format("of type {}", type),
                   [&](const auto& item) { return item.type == type; });
    }
    for (const int id : {10000, 11000, 11002}) {
        const EquipConfig& item = items.Require(id);
        // No condition at all passes too; a condition other than the level gives 0 from
        // LevelAskedBy and fails.
        Check(item.condition.empty() || LevelAskedBy(item) == 1, item, "condition",
              "every new character must be able to wear it");
    }
    for (const int id : Ids(Config::SpRing0Attr, Config::SpRing5Attr)) {
        const EquipConfig& ring = items.Require(id);
        // Counts the entries with this code whatever their value. The comparison below then
        // demands it on the rebirth ring and forbids it on the other rings of the range.
        const bool revives = std::ranges::count(ring.attr, Code::ItemLifeSteal, &ItemAttribute::code) > 0;
        Check(revives == (id == Config::RingChongSheng), ring, "attr",
              "code 1300 belongs on the rebirth ring");
    }
}

TEST_F(ShippedContent, PremiumRowsServeDropsBoxesAndStrengthening) {
    const PremiumTable& premiums = Tables::PremiumTable;
    // The inner map is ordered by weight, so its begin() is the lightest row of a type. The
    // pointers lead into the loaded table and hold as long as that stays loaded.
    std::map<int, std::map<int, const PremiumConfig*>> byTypeAndWeight;
    for (const PremiumConfig& row : premiums.Rows()) {
        // emplace refuses a weight that is already there and reports false, which is how a
        // duplicate shows; the first row stays in the map.
        Check(byTypeAndWeight[row.type].emplace(row.weight, &row).second, row, "weight",
              "its type has this weight twice");
    }
    const auto checkPool = [&](int type, int weight) {
        // operator[] makes an empty inner map for an unknown type, so a type without rows ends as
        // a reported failure like a missing weight.
        EXPECT_TRUE(byTypeAndWeight[type].contains(weight))
            << fmt::format("PremiumTable.csv: no row of type {} and weight {}", type, weight);
    };
    checkPool(Config::SpecialRingType, Config::SpecialRingPoolWeight);
    for (const int type : Ids(Config::WeaponType, Config::ShoeType)) {
        for (const int weight :
             {Config::WhiteBoxPoolWeight, Config::SillverBoxPoolWeight, Config::GoldBoxPoolWeight})
            checkPool(type, weight);
        // Stops the test, unlike the other checks, because the next line dereferences begin(). The
        // test for emptiness is needed since checkPool may just have created the inner map.
        ASSERT_FALSE(byTypeAndWeight[type].empty());
        const PremiumConfig& lightest = *byTypeAndWeight[type].begin()->second;
        // A row with nothing but id, type and weight set. If the lightest row has the same text,
        // it carries no bonus, so the lowest rolls of this type yield a plain item.
        const PremiumConfig plain{.id = lightest.id, .type = type, .weight = lightest.weight};
        Check(lightest.weight < Config::WhiteBoxPoolWeight && lightest.ToString() == plain.ToString(),
              lightest, "weight", "the lightest row lies below the box rows and gives nothing");
    }
    CheckCount(premiums, 1, "of type 50, for the starting kit",
               [](const auto& row) { return row.type == 50; });
    // Counts rows lighter than the box rows, and tests that luck is present before reading its
    // minimum. A range that starts at 0 does not count, since it could still give nothing.
    CheckCount(premiums, 1, "that give a dropped necklace luck", [](const auto& row) {
        return row.type == Config::LaceType && row.weight < Config::WhiteBoxPoolWeight && row.luck &&
               row.luck->min > 0;
    });
}

TEST_F(ShippedContent, MonstersCanFightAndPayForIt) {
    const MonsterTable& monsters = Tables::MonsterTable;
    for (const MonsterConfig& monster : monsters.Rows()) {
        // A damage of 1 means magic here, so such a monster is asked for MaxMagic and the others
        // for MaxATK.
        CheckFighter(monster, "attribute", monster.attribute, monster.damage == 1);
        Check(Within(monster.damage, 0, 1), monster, "damage", "other kinds always deal 1");
        for (const Drop& drop : monster.drop) {
            CheckReference(monster, "drop", Tables::EquipTable, drop.itemId);
            CheckReference(monster, "drop", Tables::PickupTable, drop.itemId);
            Check(drop.count > 0 && drop.rate > 0, monster, "drop", "count and rate start at 1");
        }
        for (const int id : {GOLD, EXPERIENCE}) {
            // Exactly one entry: a second drop of gold or experience fails just as a missing one
            // does.
            Check(std::ranges::count(monster.drop, id, &Drop::itemId) == 1, monster, "drop",
                  fmt::format("it must drop item {}", id));
        }
    }
    CheckCount(monsters, 30, "of ordinary monsters", [](const auto& row) { return !IsBoss(row); });
    CheckCount(monsters, 2, "that strike with magic",
               [](const auto& row) { return !IsBoss(row) && row.damage == 1; });
    for (const PickupConfig& pickup : Tables::PickupTable.Rows()) {
        // Looked up with Find and tested for null first, so that a pickup without an item is
        // reported as a bad row.
        const EquipConfig* item = Tables::EquipTable.Find(pickup.itemId);
        Check(item && item->name == pickup.name, pickup, "name", "the item table has no such item");
        Check(Within(pickup.kind, 1, 4), pickup, "kind", "there are four pages");
    }
}

TEST_F(ShippedContent, SpawnPointsAlwaysBringAWaveOrABoss) {
    for (const MongenConfig& point : Tables::MongenTable.Rows()) {
        Check(point.id > 0, point, "id", "waves follow each other only above 0");
        // -1 marks a wave point. Any other value makes it a boss point, which skips the wave
        // checks below and may leave its wave columns as they are.
        if (point.bossId != -1) {
            const MonsterConfig* boss = Tables::MonsterTable.Find(point.bossId);
            Check(boss && IsBoss(*boss) && boss->map < 2, point, "bossId", "not a boss of either map");
            continue;
        }
        Check(point.closeCombatList.size() == 6, point, "closeCombatList",
              "offline earnings count on six ids");
        // The same monster may fill several of the six places, as the first point does with its
        // chickens.
        for (const int id : point.closeCombatList) {
            const MonsterConfig* monster = Tables::MonsterTable.Find(id);
            Check(monster && !IsBoss(*monster), point, "closeCombatList",
                  fmt::format("{} is no ordinary monster", id));
        }
        int weights = 0;
        for (const WaveSize& size : point.closeCombatNumber) {
            Check(Within(size.count, 1, 6), point, "closeCombatNumber", "there are six slots");
            weights += size.weight;
        }
        // Weights of 60 and 40 pass, 60 and 30 do not. An empty list fails too, because its sum is
        // 0.
        Check(weights == 100, point, "closeCombatNumber", "the weights must add up to 100");
    }
    CheckCount(Tables::MongenTable, 24, "of wave points", [](const auto& row) { return row.bossId == -1; });
}

TEST_F(ShippedContent, ANewCharacterBeatsTheFirstPointBareHanded) {
    const MongenConfig& first = Tables::MongenTable.Require(1);
    // The parentheses matter: this is six times CHICKEN, while braces would make a list of the two
    // numbers 6 and 1000.
    Check(first.closeCombatList == std::vector(6, CHICKEN), first, "closeCombatList",
          "only chickens live here");

    // At level 1: 19 life, 1 damage a blow, accuracy 5, agility 15.
    const MonsterConfig& chicken = Tables::MonsterTable.Require(CHICKEN);
    const auto value = [&](Code code) { return ValueOf(chicken.attribute, code); };
    Check(value(Code::Agility) <= 6, chicken, "attribute", "a new character must not miss it");
    // At 1 damage a blow the fight lasts as many blows as the chicken has life, and without attack
    // speed it pecks no more often than that. With 6 life and 3 attack it deals at most 18, which
    // leaves 1 of the 19 life; 19 or more would fail.
    Check(value(Code::HP) * value(Code::MaxATK) < 19 && value(Code::AttackSpeed) == 0, chicken, "attribute",
          "it could win if every peck landed");
}

TEST_F(ShippedContent, BossesGuardTheGateAndCanHoldBoxes) {
    const MonsterTable& monsters = Tables::MonsterTable;
    for (const MonsterConfig& boss : monsters.Rows() | std::views::filter(IsBoss)) {
        const bool onMap = boss.map < 2;
        const bool paid = Tables::BosschallengeTable.Find(boss.IDX) != nullptr;
        // Counts spawn points by their bossId, so a boss of the maps listed at two points fails as
        // well as one listed nowhere. Bosses beyond the maps must have none.
        const auto points = std::ranges::count(Tables::MongenTable.Rows(), boss.IDX, &MongenConfig::bossId);
        Check(points == (onMap ? 1 : 0), boss, "map", "a boss on a map has exactly one spawn point");
        Check(onMap == (boss.countdown != 0), boss, "countdown", "the list is for the bosses of the maps");
        Check(!onMap || boss.Time > 0, boss, "Time", "it could be fought without a pause");
        // Bosses up to the gatekeeper's id pass at once. A later id is allowed only on map 1 and
        // only if it is not also offered as a paid challenge.
        Check(boss.IDX <= GATEKEEPER || (boss.map == 1 && !paid), boss, "IDX",
              "killing it would open the gate");
    }
    const MonsterConfig& gatekeeper = monsters.Require(GATEKEEPER);
    Check(IsBoss(gatekeeper) && gatekeeper.map == 0, gatekeeper, "type, map", "the gate needs its keeper");

    const auto bossesOfLevels = [](int first, int last) {
        // The returned predicate outlives this call, so it has to copy first and last; references
        // to them would dangle.
        return [=](const MonsterConfig& row) {
            return IsBoss(row) && row.map < 2 && Within(row.Lvl, first, last);
        };
    };
    CheckCount(monsters, 14, "of bosses on the maps", bossesOfLevels(1, 99));
    // Both ends count, so a boss of level 20 serves this range and the next one.
    CheckCount(monsters, 1, "of bosses for silver boxes", bossesOfLevels(11, 20));
    CheckCount(monsters, 1, "of bosses for gold boxes", bossesOfLevels(20, 99));

    for (const BosschallengeConfig& challenge : Tables::BosschallengeTable.Rows()) {
        const MonsterConfig* boss = monsters.Find(challenge.id);
        // The name is stored in both tables and must be changed in both together.
        Check(boss && IsBoss(*boss) && boss->Name == challenge.name, challenge, "id, name", "no such boss");
        Check(Within(challenge.type, 1, 2), challenge, "type", "there are two tabs");
        Check(Within(challenge.use, 1, 100), challenge, "use", "a player holds at most 100");
    }
    for (const int tab : {1, 2}) {
        CheckCount(Tables::BosschallengeTable, 3, fmt::format("on tab {}", tab),
                   [&](const auto& row) { return row.type == tab; });
    }
}

TEST_F(ShippedContent, SkillsHaveEveryLevelTheyCanReach) {
    for (const int id : Ids(Config::FIGHTERNORMALATK, Config::NIHUOYIJIAN)) {
        const MagicConfig& skill = Tables::MagicTable.Require(id);
        // The skills are told apart by id order: those up to JICHUJIANSHU count as passive, those
        // after it as active. A passive skill added at the end of the range would be taken for an
        // active one.
        const bool active = id > Config::JICHUJIANSHU;
        const bool buffs = id == Config::HUICHUNDAOFA || id == Config::SHIHUNDAOFA;
        const auto checkLevels = [&](std::string_view column, const auto& values, bool needed) {
            // Either one value per level, or none at all where the skill does not need the column.
            // With four entries in train, three values fail even in a column that is not needed.
            Check(values.Levels() == skill.MaxLevel() || (values.IsEmpty() && !needed), skill, column,
                  "it needs one value for each entry of train");
        };
        ForEachColumn<MagicConfig>([&](const auto& column) {
            // Picks the columns that hold one value per level by their type, so a new column of
            // that kind is checked without a change here. Those that need a value are named below,
            // by the column's name in the table.
            if constexpr (requires { (skill.*column.member).Levels(); }) {
                const bool needed = (column.name == "rate1" && active) ||
                                    (column.name == "buffrate" && buffs) ||
                                    (column.name == "rate2" && id == Config::SHIHUNDAOFA);
                checkLevels(column.name, skill.*column.member, needed);
            }
        });
        // This list sits inside an optional, so the loop over the columns does not reach it. Once
        // the optional is there, its bonus may not be empty.
        if (skill.pasiveAdditionValue)
            checkLevels("pasiveAdditionValue", skill.pasiveAdditionValue->bonus, true);
        if (skill.buff) CheckReference(skill, "buff", Tables::BuffTable, skill.buff->id);
        Check((skill.priority > 0) == active, skill, "priority", "exactly the active skills have one");
        Check((skill.isonoff == 1) == active, skill, "isonoff", "exactly the active skills have a switch");
        // The normal attack is exempt from the rules on training below, but not from the checks
        // above.
        if (id == Config::FIGHTERNORMALATK) continue;
        Check(skill.MaxLevel() >= 3, skill, "train", "a skill has several levels");
        // Starts at 2 because level 1 needs no amount here; its entry in train may be 0.
        for (int level = 2; level <= skill.MaxLevel(); ++level) {
            Check(skill.train.At(level) > 0, skill, "train", "books would be refused at this level");
        }
    }
    const MagicConfig& swordplay = Tables::MagicTable.Require(Config::JICHUJIANSHU);
    Check(swordplay.pasiveAdditionValue.has_value(), swordplay, "pasiveAdditionValue",
          "the skill does nothing");
    const MagicConfig& barrier = Tables::MagicTable.Require(Config::MOFAJIEJIE);
    Check(barrier.acttime >= 1, barrier, "acttime", "it would be cast again and again");
    for (const int percent : barrier.rate1.values)
        Check(percent < 100, barrier, "rate1", "it would stop all damage");

    const BuffConfig& paralysis = Tables::BuffTable.Require(1);
    Check(paralysis.name == "麻痹", paralysis, "name", "buff 1 is paralysis");
    std::set<std::string> names;
    for (const BuffConfig& buff : Tables::BuffTable.Rows()) {
        // insert reports false for a name already seen, so the later of two equal rows is the one
        // named in the message.
        Check(names.insert(buff.name).second, buff, "name", "buffs of one name replace each other");
    }
}

TEST_F(ShippedContent, PetsCanBeCaughtAndGrown) {
    // The last species of each quality, as the map draws its roaming pets.
    const std::map<int, int> qualityUpTo{{3012, 1}, {3021, 2}, {3028, 3}, {3033, 4}, {3035, 5}};
    for (const int id : Ids(3001, 3035)) {
        const PetConfig& pet = Tables::PetTable.Require(id);
        // lower_bound finds the first key that is not below the id: 3012 still gives quality 1,
        // and 3013 moves on to key 3021 and quality 2. An id above 3035 would find end(), so a
        // longer range needs a new last entry in the map.
        Check(pet.quality == qualityUpTo.lower_bound(id)->second, pet, "quality",
              "it does not match its rarity");
        // At 8, the plainest orb holds a pet at half life one time in five.
        Check(pet.catchCoefficient >= 8, pet, "catchCoefficient", "it takes more than a few orbs");
        CheckFighter(pet, "attribute", pet.attribute, false);
        // A pet has two attribute sets, and each must stand as a fighter by itself. Both are asked
        // for MaxATK, not magic.
        CheckFighter(pet, "fightAttribute", pet.fightAttribute, false);
    }
    for (const int id : Ids(1, 21)) {
        const PetLevelConfig& growth = Tables::PetLevelTable.Require(id);
        ForEachColumn<PetLevelConfig>([&](const auto& column) {
            // Columns without a max, such as a plain number, are passed over at compile time. A
            // range from 0 to 3 passes, but 0 to 0 fails as it could never add anything.
            if constexpr (requires { (growth.*column.member).max; }) {
                const IntRange range = growth.*column.member;
                Check(range.max > 0 && Within(range.min, 0, range.max), growth, column.name,
                      "not a range to grow by");
            }
        });
    }
}

TEST_F(ShippedContent, StoreOffersCanBePaidAndMakeNoMoney) {
    for (const StoreConfig& row : Tables::StoreTable.Rows()) {
        Check(Within(row.Type, 1, 4), row, "Type", "there are four tabs");
        for (const StoreOffer& offer : row.Offers()) {
            const auto check = [&](bool holds, std::string_view column, std::string_view rule) {
                // Adds the item id to the message, since one row holds several offers and its key
                // alone would not tell which is wrong.
                Check(holds, row, column, fmt::format("item {}: {}", offer.itemId, rule));
            };
            const EquipConfig* item = Tables::EquipTable.Find(offer.itemId);
            check(item && offer.itemId > EXPERIENCE, "Goods", "not an item that goes into the bag");
            check(offer.quantity > 0 && offer.price > 0, "Quantity, Price", "both start at 1");
            check(offer.priceType == GOLD || offer.priceType == PREMIUM_CURRENCY ||
                      offer.priceType == Config::BlessOil,
                  "Pricetype", "the store's messages know only gold, ingots and bless oil");
            check(offer.priceType != PREMIUM_CURRENCY || offer.price <= 100, "Price",
                  "a player holds at most 100");
            // The price is for the whole quantity: ten pieces with a JiaGe of 5 must cost at least
            // 50 gold. Offers paid in other ways are exempt, and a missing item is skipped here
            // because it is reported above.
            check(!item || offer.priceType != GOLD || offer.price >= item->JiaGe * offer.quantity, "Price",
                  "it sells for more than it costs");
        }
    }
    for (const int tab : Ids(1, 4)) {
        // Rows without goods do not count, so a tab made of empty rows fails.
        CheckCount(Tables::StoreTable, 1, fmt::format("on tab {}", tab),
                   [&](const auto& row) { return row.Type == tab && !row.Goods.empty(); });
    }
}

TEST_F(ShippedContent, EveryItemOfUseCanBeObtained) {
    // DroppedItems also reports monsters that are met nowhere, so this test can fail before any
    // item is looked at.
    std::set<int> obtainable = DroppedItems();
    for (const StoreConfig& row : Tables::StoreTable.Rows())
        obtainable.insert(row.Goods.begin(), row.Goods.end());
    // Ore is reached by way of its stone, so it counts as obtainable once the stone is, without
    // being dropped or sold itself.
    if (obtainable.contains(Config::OreStone)) obtainable.insert(Config::Ore);

    for (const EquipConfig& item : Tables::EquipTable.Rows()) {
        const bool useless = item.id == PREMIUM_CURRENCY || item.id == Config::SilverHoe;
        // The two truths must differ: a useful item has to be obtainable and a useless one must
        // not be. An item that gains a use has to leave the list above.
        Check(obtainable.contains(item.id) != useless, item, "id",
              useless ? "it is of no use, yet dropped or sold" : "nothing drops or sells it");
    }

    const EquipConfig& warehouseRing = Tables::EquipTable.Require(Config::RingJiuDing);
    // A ring without a level condition gives 0 and passes.
    Check(LevelAskedBy(warehouseRing) <= 10, warehouseRing, "condition", "the warehouse must open early");
    CheckCount(Tables::MonsterTable, 1, "up to level 10 that drop the warehouse ring", [&](const auto& row) {
        return row.Lvl <= 10 && std::ranges::count(row.drop, warehouseRing.id, &Drop::itemId) > 0;
    });
}

// Not blank: at 64 pixels, as in a bag slot, it has ink over a good part of its box.
bool IsDrawn(const engine::Sprite* sprite) {
    if (!sprite) return false;
    const engine::PixelRect ink = engine::Rasterise(*sprite, 64, 64).Ink();
    return ink.w * ink.h >= 16 * 16;
}

TEST_F(ShippedContent, EveryNamedSpriteIsDrawn) {
    engine::Assets assets(IDLEWILD_ASSETS);
    const auto checkSprite = [&](const auto& row, std::string_view column, const char* folder,
                                 const auto& name) {
        // Folder and name are joined as they are, so the folder has to bring its own separator.
        // The name may be a text or a number, as icons and ids are both used.
        const std::string path = fmt::format("{}{}", folder, name);
        Check(IsDrawn(assets.LoadSprite(path)), row, column, path + ".svg is missing or blank");
    };
    const auto isAnimated = [&](const std::string& folder) {
        const auto frames = assets.LoadFrames(folder);
        // all_of is true for an empty list, so a folder without frames has to be ruled out first.
        return !frames.empty() && std::ranges::all_of(frames, IsDrawn);
    };
    for (const auto& item : Tables::EquipTable.Rows())
        checkSprite(item, "icon", Config::PathItemIcon, item.icon);
    for (const auto& monster : Tables::MonsterTable.Rows()) {
        checkSprite(monster, "IDX", Config::PathMonsterIcon, monster.IDX);
        checkSprite(monster, "icon", Config::PathMonsterIcon, monster.icon);
    }
    for (const auto& pet : Tables::PetTable.Rows()) checkSprite(pet, "id", Config::PathPetImage, pet.id);
    for (const auto& skill : Tables::MagicTable.Rows()) {
        checkSprite(skill, "icon", Config::PathItemIcon, skill.icon);
        // Skills with effect 0 need no frames; for the others one blank frame is enough to fail.
        Check(skill.effect == 0 || isAnimated(fmt::format("Sfx/{}", skill.magicID)), skill, "effect",
              "its frames under Sfx/ are missing or blank");
    }
    EXPECT_TRUE(isAnimated("Sfx/Capture"));

    // Folders whose pictures are named by consecutive numbers, with the first and last id, both
    // included. A constant that moves outside its range, or a gap within it, has to be reflected
    // here.
    const std::tuple<const char*, int, int> families[] = {
        {Config::PathMonsterIcon, Config::BossCampFrameIconID, Config::MonsterCampFrameIconID},
        {Config::PathPlayerImage, Config::ManIconID, Config::WomanIconID},
        {Config::PlayerHeadIcon, Config::ManIconID, Config::WomanIconID},
        {Config::PathSexImage, Config::FEMALE, Config::MALE},
        {Config::PathPetQualityImage, 1, 6},
        {Config::PathPetQualityBottomImage, 1, 6},
        {Config::TreasureBox, 0, 2},
        {Config::TreaasureMap, 1, 2},
        {Config::Hoe, 0, 1},
        {Config::MenuIcon, 1, 1},
    };
    for (const auto& [folder, first, last] : families) {
        for (const int id : Ids(first, last)) {
            EXPECT_TRUE(IsDrawn(assets.LoadSprite(folder + std::to_string(id)))) << folder << id;
        }
    }
}

}  // namespace
}  // namespace game
