#include "bot/Bot.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "character/BagItemAttr.h"
#include "character/EquipDataManager.h"
#include "character/PetAttri.h"
#include "character/SaveData.h"
#include "character/SaveDataManager.h"
#include "character/UserAttriManager.h"
#include "config/CsvDataMgr.h"
#include "engine/scene/Object.h"
#include "fight/BossChallengeManager.h"
#include "fight/CharacterBase.h"
#include "fight/FightManager.h"
#include "pets/PetManager.h"
#include "playtest/Driver.h"
#include "playtest/Target.h"

namespace bot {

namespace {

using game::CsvDataMgr;

constexpr double FRAME = 1.0 / 60;
// Seconds of game time between looks at the fight, and the longest stretch fought before the bag is seen to.
constexpr double GLANCE = 1;
constexpr double BOUT = 600;
constexpr double BOSS_BOUT = 900;
// The fight is left below this share of health; leaving this soon after the start counts as a setback.
constexpr float RETREAT_HEALTH = 0.3f;
constexpr double EARLY_RETREAT = 60;
// The bag is seen to once this few slots are left.
constexpr int FREE_SLOTS = 12;
constexpr int LAST_LEVEL = 60;
constexpr int GATEKEEPER = 2034;
constexpr int LAST_BOSS = 2041;
constexpr int BALL = 56;
constexpr int FIRST_PET = 3001;
constexpr int MAX_FAILURES = 40;
constexpr double CATCH_PATIENCE = 4;

// The HP potions of the first store tab, by rising strength: item id, the tab's index, HP healed, price.
struct Potion {
    int id;
    int index;
    int heals;
    int price;
};
constexpr std::array<Potion, 4> POTIONS{
    {{10, 0, 30, 20}, {11, 1, 90, 80}, {12, 2, 240, 260}, {13, 3, 550, 700}}};
constexpr std::array<std::string_view, 4> POTION_NAMES{"止血药(小)", "止血药(中)", "止血药(大)",
                                                       "特效止血药"};
// A potion is bought once this many are affordable; a trip buys at most so many.
constexpr int POTION_RESERVE = 10;
constexpr int POTION_TRIP = 20;

game::SaveData& Save() {
    return *game::SaveDataManager::Instance().saveData;
}

game::FightManager& Fights() {
    return engine::Object::Find("GameLaunch")->Require<game::FightManager>();
}

bool Fighting() {
    return game::FightManagerBase::mFightLogic;
}

// The share of health that the fight's bar shows, 1 outside fights.
float Health() {
    const auto& me = Fights().mMainFightEntity;
    if (!Fighting() || !me || me->MaxHP <= 0) return 1;
    return static_cast<float>(me->CurHP) / static_cast<float>(me->MaxHP);
}

int CurrentMap() {
    return Save().curMapId;
}

std::vector<Point> ReadPoints() {
    std::vector<Point> points;
    for (const game::MongenConfig& row : CsvDataMgr::MongenTable.Rows()) {
        Point point{.id = row.id, .boss = row.bossId};
        const auto take = [&](int monster) {
            const game::MonsterConfig& config = CsvDataMgr::MonsterTable.Require(monster);
            point.level = std::max(point.level, config.Lvl);
            point.map = config.map;
        };
        if (row.bossId >= 0) {
            take(row.bossId);
        } else {
            for (const int monster : row.closeCombatList) take(monster);
        }
        if (point.level > 0) points.push_back(point);
    }
    return points;
}

int SlotsLeft() {
    return static_cast<int>(std::ranges::count_if(Save().bagItemAttrs, &game::BagItemAttr::IsEmpty));
}

int CountOf(int id) {
    int count = 0;
    for (const game::BagItemAttr& slot : Save().bagItemAttrs) {
        if (slot.IsNotEmpty() && slot.ItemId == id) count += slot.ItemCount;
    }
    return count;
}

bool IsBook(int id) {
    return id >= 201 && id <= 207;
}

// What the character wears in the slot that the item would go to, or null.
const game::ItemData* Worn(const game::EquipConfig& row) {
    return game::EquipDataManager::Instance().GetWorn(row.type, row.id);
}

bool DiedJustNow() {
    engine::Object* box = playtest::FindTarget("MessageUI.messageDialog");
    return box && box->IsShown() && playtest::TextOf(*box).find("角色已死亡") != std::string::npos;
}

}  // namespace

Bot::Bot(playtest::Driver& driver, Timeline& timeline, Goal goal)
    : hands(driver), timeline(timeline), goal(goal) {}

int Bot::Level() const {
    return Save().playerData.Level;
}

void Bot::SetBack(int point) {
    // At the last level there is nothing to wait for, and the boss's own countdown spaces the tries.
    setBack[point] = std::min(Level() + SETBACK_LEVELS, LAST_LEVEL);
}

void Bot::NoteBetter() {
    longestWithoutBetter = std::max(longestWithoutBetter, timeline.Now() - lastBetter);
    lastBetter = timeline.Now();
}

void Bot::NoteNewPlace(int point) {
    if (!places.insert(point).second) return;
    longestWithoutNewPlace = std::max(longestWithoutNewPlace, timeline.Now() - lastNewPlace);
    lastNewPlace = timeline.Now();
}

void Bot::Summarise() const {
    const double now = timeline.Now();
    fmt::print("longest without a better item: {}\n",
               Timeline::Clock(std::max(longestWithoutBetter, now - lastBetter)));
    fmt::print("longest without a new place: {}\n",
               Timeline::Clock(std::max(longestWithoutNewPlace, now - lastNewPlace)));
}

bool Bot::Play() {
    const bool reached = PlayOn();
    Summarise();
    return reached;
}

bool Bot::PlayOn() {
    hands.Enter();
    // The tables are read at play start.
    points = ReadPoints();
    timeline.Mark("level 1");
    while (true) {
        if (goal.toTheEnd ? beatLastBoss && Level() >= LAST_LEVEL : passedGate) return true;
        if (timeline.Now() > goal.limit) {
            fmt::print("out of time at {}, level {}\n", Timeline::Clock(timeline.Now()), Level());
            return false;
        }
        if (timeline.SinceProgress() > goal.stall) {
            fmt::print("stuck at {}: no step forward for {}, level {}\n", Timeline::Clock(timeline.Now()),
                       Timeline::Clock(timeline.SinceProgress()), Level());
            return false;
        }
        try {
            Turn();
        } catch (const playtest::GameHasQuit&) {
            throw;
        } catch (const std::runtime_error& failure) {
            fmt::print(stderr, "at {}: {}\n", Timeline::Clock(timeline.Now()), failure.what());
            if (++failures > MAX_FAILURES) throw;
            Recover();
        }
    }
}

void Bot::Turn() {
    Manage();
    if (Save().pets.empty() && catchTries < 3 && CurrentMap() == 0) CatchPet();
    FieldPet();
    if (ChallengeBoss()) return;
    // The other map once the gatekeeper has fallen and this one has nothing stronger to offer.
    const int map = CurrentMap();
    const auto here = ChooseWavePoint(points, map, Level(), setBack);
    if (map == 0 && hands.Shown("Gate")) {
        const auto there = ChooseWavePoint(points, 1, Level(), setBack);
        if (there && (!here || there->level > here->level)) {
            hands.PassGate();
            if (CurrentMap() == 1 && !passedGate) {
                passedGate = true;
                timeline.Mark("gate");
            }
            return;
        }
    }
    if (!here) throw std::runtime_error("no spawn point on this map is within reach");
    FightAt(*here, BOUT);
}

Bot::Outcome Bot::FightAt(const Point& point, double longest) {
    const std::string marker = std::to_string(point.id);
    try {
        if (!hands.Engage(marker)) return Outcome::Refused;
    } catch (const std::runtime_error&) {
        // A marker that the avatar could not reach is left alone for a while.
        SetBack(point.id);
        throw;
    }
    NoteNewPlace(point.id);
    if (!fought) {
        fought = true;
        timeline.Mark("first fight");
    }
    const double start = timeline.Now();
    const int startLevel = Level();
    const auto report = [&](std::string_view how) {
        if (goal.verbose) {
            fmt::print(stderr,
                       "{} point {} (level {}) at level {}: {} after {:.0f} s, health {:.2f}, gold {}\n",
                       Timeline::Clock(timeline.Now()), point.id, point.level, Level(), how,
                       timeline.Now() - start, Health(), Save().playerData.Money);
        }
    };
    while (true) {
        for (double seen = 0; seen < GLANCE && Fighting(); seen += FRAME) {
            hands.Step();
            if (!Fighting()) break;
        }
        NoteGrowth();
        if (!Fighting()) {
            const bool died = DiedJustNow();
            if (died) {
                report("died");
                SetBack(point.id);
                return Outcome::Died;
            }
            report("ended");
            return point.boss >= 0 ? Outcome::Won : Outcome::Left;
        }
        const double fought = timeline.Now() - start;
        if (Health() < RETREAT_HEALTH && CountOf(potionKind) == 0) {
            report("retreated");
            hands.Leave();
            if (fought < EARLY_RETREAT) SetBack(point.id);
            return Outcome::Left;
        }
        const bool grew = point.boss < 0 && Level() > startLevel;
        if (fought > longest || SlotsLeft() < FREE_SLOTS || grew) {
            report(grew ? "grew" : "left");
            hands.Leave();
            return Outcome::Left;
        }
    }
}

void Bot::NoteGrowth() {
    while (lastLevel < Level()) {
        ++lastLevel;
        timeline.Mark(fmt::format("level {}", lastLevel));
    }
}

void Bot::Manage() {
    WearBetter();
    ReadBooks();
    Sell();
    hands.CloseBag();
    BuyPotions();
}

void Bot::WearBetter() {
    // Each piece worn moves what it replaces into the bag, so the bag is looked over again.
    for (bool changed = true; changed;) {
        changed = false;
        for (int slot = 0; slot < static_cast<int>(Save().bagItemAttrs.size()) && !changed; ++slot) {
            const game::BagItemAttr& item = Save().bagItemAttrs[slot];
            if (item.IsEmpty() || refused.contains(item.onlyKey)) continue;
            const game::EquipConfig& row = CsvDataMgr::EquipTable.Require(item.ItemId);
            if (!row.IsEquipment() || !MayUse(row.condition, Level(), Save().playerData.Sex)) continue;
            const game::ItemData* worn = Worn(row);
            const bool ring = row.type == game::GlobalConfig::SpecialRingType;
            if (worn && (ring || Worth(*worn) >= Worth(*item.ItemData))) continue;
            const std::string key = item.onlyKey;
            if (goal.verbose) {
                fmt::print(stderr, "wearing {} worth {} over {}\n", row.name, Worth(*item.ItemData),
                           worn ? Worth(*worn) : -1);
            }
            hands.OnSlot(slot, "穿戴");
            hands.Wait(0.1);
            if (Save().bagItemAttrs[slot].IsNotEmpty() && Save().bagItemAttrs[slot].onlyKey == key) {
                refused.insert(key);
            } else {
                changed = true;
                NoteBetter();
            }
        }
    }
}

void Bot::ReadBooks() {
    for (int slot = 0; slot < static_cast<int>(Save().bagItemAttrs.size()); ++slot) {
        for (int tries = 0; tries < 99; ++tries) {
            const game::BagItemAttr& item = Save().bagItemAttrs[slot];
            if (item.IsEmpty()) break;
            const game::EquipConfig& row = CsvDataMgr::EquipTable.Require(item.ItemId);
            const bool gold = item.ItemId == 54 || item.ItemId == 55;
            const bool book = IsBook(item.ItemId) && MayUse(row.condition, Level(), Save().playerData.Sex);
            if ((!gold && !book) || refused.contains(item.onlyKey)) break;
            const int before = item.ItemCount;
            const std::string key = item.onlyKey;
            hands.OnSlot(slot, "使用");
            hands.Wait(0.1);
            const game::BagItemAttr& after = Save().bagItemAttrs[slot];
            if (after.IsNotEmpty() && after.onlyKey == key && after.ItemCount == before) {
                refused.insert(key);
                break;
            }
        }
    }
}

void Bot::Sell() {
    bool anything = false;
    for (int slot = 0; slot < static_cast<int>(Save().bagItemAttrs.size()); ++slot) {
        const game::BagItemAttr& item = Save().bagItemAttrs[slot];
        if (item.IsEmpty() || item.ItemIsLock) continue;
        const game::EquipConfig& row = CsvDataMgr::EquipTable.Require(item.ItemId);
        // Potions, balls and the books still to be read stay; the rest is sold.
        const bool keep =
            row.type == 2 || row.type == 5 || (IsBook(item.ItemId) && !refused.contains(item.onlyKey));
        if (keep) {
            hands.OnSlot(slot, "锁定");
        } else {
            anything = true;
        }
    }
    if (anything) hands.SellAll();
}

void Bot::BuyPotions() {
    const int hp = game::UserAttriManager::Instance().userAttri.MaxHP;
    const int money = Save().playerData.Money;
    const Potion* best = nullptr;
    for (const Potion& potion : POTIONS) {
        if (potion.heals * 2 <= hp + POTIONS[0].heals && potion.price * POTION_RESERVE * 3 <= money)
            best = &potion;
    }
    if (!best) return;
    if (best->id != potionKind) {
        potionKind = best->id;
        SetUpAssistant();
    }
    const int have = CountOf(best->id);
    const int count = std::min(POTION_TRIP, money / best->price / 3) - have;
    if (have < POTION_RESERVE && count > 0) hands.Buy(best->index, count);
}

void Bot::SetUpAssistant() {
    hands.Tap("\"功能\"");
    hands.Tap("SettingUI.chooseButtons[4]");
    if (!hands.Shown("LuckyDog.toggleHPMP/Box/Tick")) hands.Tap("LuckyDog.toggleHPMP");
    hands.Tap("LuckyDog.dropDownHPChance1");
    hands.Tap("\"50%\"");
    const auto kind = std::ranges::find(POTIONS, potionKind, &Potion::id) - POTIONS.begin();
    hands.Tap("LuckyDog.dropDownHPValue1");
    hands.Tap(fmt::format("\"{}\"", POTION_NAMES.at(kind)));
    hands.Tap("Canvas/Assistant/Panel/Close");
    if (hands.Shown("Canvas/Features/Panel/Close")) hands.Tap("Canvas/Features/Panel/Close");
}

void Bot::CatchPet() {
    ++catchTries;
    if (CountOf(BALL) == 0) return;
    if (!hands.Engage(std::to_string(FIRST_PET))) return;
    // The ball is thrown once the fight has begun, and the roll comes two seconds later.
    hands.Wait(1);
    const std::string ball = fmt::format("Canvas/Fight/Capture/Balls/{}", BALL);
    if (hands.Shown(ball)) hands.Tap(ball);
    hands.Await([this] { return hands.Shown("\"收下\""); }, CATCH_PATIENCE);
    if (hands.Shown("\"收下\"")) {
        hands.Tap("\"收下\"");
        timeline.Mark("pet caught");
    }
    hands.Leave();
}

void Bot::FieldPet() {
    const auto& pets = Save().pets;
    if (pets.empty() || std::ranges::any_of(pets, [](const auto& pet) { return pet->IsActive == 1; })) return;
    hands.Tap("PetUI.petButton");
    if (hands.Shown("\"出战\"")) {
        hands.Tap("\"出战\"");
        timeline.Mark("pet fielded");
    }
    hands.Tap("PetUI.petButton");
}

const Point* Bot::NextBoss() const {
    const Point* next = nullptr;
    for (const Point& point : points) {
        if (point.boss < 0 || point.map != CurrentMap() || !BossWithinReach(point, Level(), setBack))
            continue;
        if (!game::BossChallengeManager::Instance().CheckBossCountdown(point.boss)) continue;
        if (!next || point.level > next->level) next = &point;
    }
    return next;
}

bool Bot::ChallengeBoss() {
    const Point* boss = NextBoss();
    if (!boss) return false;
    const Point point = *boss;
    const Outcome outcome = FightAt(point, BOSS_BOUT);
    const std::string name = CsvDataMgr::MonsterTable.Require(point.boss).Name;
    if (outcome == Outcome::Won) {
        timeline.Mark(fmt::format("boss {} {}", point.boss, name));
        if (point.boss == LAST_BOSS) {
            beatLastBoss = true;
            timeline.Mark("last boss");
        }
    } else if (outcome != Outcome::Refused) {
        SetBack(point.id);
    }
    return outcome != Outcome::Refused;
}

void Bot::Recover() {
    for (const std::string_view close :
         {"Canvas/Dialogs/Item/Outside", "DialogUI.tofightCloseBGBtn", "Canvas/Store/Panel/Close",
          "Canvas/Assistant/Panel/Close", "Canvas/Features/Panel/Close"}) {
        try {
            if (hands.Shown(close)) hands.Tap(close);
        } catch (const std::runtime_error& failure) {
            fmt::print(stderr, "while recovering: {}\n", failure.what());
        }
    }
    try {
        hands.CloseBag();
        hands.Leave();
        hands.Wait(1);
    } catch (const std::runtime_error& failure) {
        fmt::print(stderr, "while recovering: {}\n", failure.what());
    }
}

}  // namespace bot
