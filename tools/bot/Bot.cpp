/*
 * Plays by repeated decisions: PlayOn calls Turn until the goal is met or a limit is passed. A
 * turn tends the bag and the pets, then tries a boss, and failing that passes the gate or fights
 * at a wave point. FightAt runs the boss and wave fights and reports how they ended. Defeats are
 * kept in `setBack` as a level to wait for, which the choice of the next point takes into account.
 * A failed step arrives as an exception, after which Recover clears the screen for the next turn.
 */
#include "bot/Bot.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "bot/Sight.h"
#include "character/PetAttri.h"
#include "character/SaveData.h"
#include "config/CsvDataMgr.h"
#include "fight/BossChallengeManager.h"
#include "playtest/Driver.h"

namespace bot {

namespace {

using game::CsvDataMgr;
using namespace sight;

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

}  // namespace

// `hands` is declared before `outfitter` in the class and so is ready when passed to it.
Bot::Bot(playtest::Driver& driver, Timeline& timeline, Goal goal)
    : hands(driver),
      outfitter(hands, goal.verbose, [this] { NoteBetter(); }),
      timeline(timeline),
      goal(goal) {}

int Bot::Level() const {
    return Save().playerData.Level;
}

// A new setback replaces the old one and counts from the present level.
void Bot::SetBack(int point) {
    // At the last level there is nothing to wait for, and the boss's own countdown spaces the tries.
    setBack[point] = std::min(Level() + SETBACK_LEVELS, LAST_LEVEL);
}

// Closes the stretch since the last better item and opens the next. Items at 100, 400 and 600 s
// leave a longest stretch of 300 s.
void Bot::NoteBetter() {
    longestWithoutBetter = std::max(longestWithoutBetter, timeline.Now() - lastBetter);
    lastBetter = timeline.Now();
    NoteEither();
}

void Bot::NoteEither() {
    longestWithoutEither = std::max(longestWithoutEither, timeline.Now() - lastEither);
    lastEither = timeline.Now();
}

void Bot::NoteNewPlace(int point) {
    // Only the first fight at a point counts as a new place.
    if (!places.insert(point).second) return;
    longestWithoutNewPlace = std::max(longestWithoutNewPlace, timeline.Now() - lastNewPlace);
    lastNewPlace = timeline.Now();
    NoteEither();
}

void Bot::Summarise() const {
    const double now = timeline.Now();
    // The stretch still open at the end counts too: with the last better item at 3600 s and the
    // end at 9000 s, at least 5400 s is printed.
    fmt::print("longest without a better item: {}\n",
               Timeline::Clock(std::max(longestWithoutBetter, now - lastBetter)));
    fmt::print("longest without a new place: {}\n",
               Timeline::Clock(std::max(longestWithoutNewPlace, now - lastNewPlace)));
    fmt::print("longest without either: {}\n",
               Timeline::Clock(std::max(longestWithoutEither, now - lastEither)));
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
        // Tested before the limits, so a goal reached in an overlong last turn still counts.
        if (goal.toTheEnd ? beatLastBoss && Level() >= LAST_LEVEL : passedGate) return true;
        // The limits are looked at between turns only; a fight under way is not cut short by them.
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
            // There is no game left to recover, so this goes on to the caller.
            throw;
        } catch (const std::runtime_error& failure) {
            fmt::print(stderr, "at {}: {}\n", Timeline::Clock(timeline.Now()), failure.what());
            // The count covers the whole run and is not reset by success: 40 failures are
            // survived, and the 41st is passed on.
            if (++failures > MAX_FAILURES) throw;
            Recover();
        }
    }
}

void Bot::Turn() {
    outfitter.Manage();
    if (Save().pets.empty() && catchTries < 3 && CurrentMap() == 0) CatchPet();
    FieldPet();
    // A boss fight uses up the turn, so the bag is seen to before the next fight.
    if (ChallengeBoss()) return;
    // The other map once the gatekeeper has fallen and this one has nothing stronger to offer.
    const int map = CurrentMap();
    const auto here = ChooseWavePoint(points, map, Level(), setBack);
    if (map == 0 && hands.Shown("Gate")) {
        const auto there = ChooseWavePoint(points, 1, Level(), setBack);
        // The other map must offer a strictly higher level, unless this one offers nothing; on a
        // tie the character stays.
        if (there && (!here || there->level > here->level)) {
            hands.PassGate();
            // The walk alone proves nothing: the gate counts as passed once the map has changed.
            if (CurrentMap() == 1 && !passedGate) {
                passedGate = true;
                timeline.Mark("gate");
            }
            return;
        }
    }
    // Caught in PlayOn, where it counts as one of the failures.
    if (!here) throw std::runtime_error("no spawn point on this map is within reach");
    FightAt(*here, BOUT);
}

// Stays in the fight until the game ends it, health runs low without potions, the time is up, the
// bag is nearly full or, at a wave point, a level is gained.
Bot::Outcome Bot::FightAt(const Point& point, double longest) {
    const std::string marker = std::to_string(point.id);
    try {
        // A refusal leaves no setback and does not count as a visit.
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
        // About 60 frames to a glance, cut short when the fight ends so that DiedJustNow is asked
        // at once.
        for (double seen = 0; seen < GLANCE && Fighting(); seen += FRAME) {
            hands.Step();
            if (!Fighting()) break;
        }
        // Comes before the check for the end, so that a level gained in the last second is still
        // marked.
        NoteGrowth();
        if (!Fighting()) {
            const bool died = DiedJustNow();
            if (died) {
                report("died");
                SetBack(point.id);
                return Outcome::Died;
            }
            report("ended");
            // `boss` is negative for a wave point, where surviving is no victory.
            return point.boss >= 0 ? Outcome::Won : Outcome::Left;
        }
        // Seconds fought so far; within this loop the name hides the member flag.
        const double fought = timeline.Now() - start;
        // With potions left the fight goes on even at low health. At 0.25 and none left, leaving
        // after 45 s sets the point back, while after 90 s it does not.
        if (Health() < RETREAT_HEALTH && CountOf(outfitter.PotionKind()) == 0) {
            report("retreated");
            hands.Leave();
            if (fought < EARLY_RETREAT) SetBack(point.id);
            return Outcome::Left;
        }
        // Leaving on a new level lets Turn look for a stronger point. A boss fight goes on, since
        // leaving would forfeit it.
        const bool grew = point.boss < 0 && Level() > startLevel;
        if (fought > longest || SlotsLeft() < FREE_SLOTS || grew) {
            report(grew ? "grew" : "left");
            hands.Leave();
            return Outcome::Left;
        }
    }
}

// Marks each level passed: going from 4 to 6 between two calls gives marks for 5 and 6.
void Bot::NoteGrowth() {
    while (lastLevel < Level()) {
        ++lastLevel;
        timeline.Mark(fmt::format("level {}", lastLevel));
    }
}

void Bot::CatchPet() {
    // Counted first, so a try without a ball or with a refused fight is used up as well.
    ++catchTries;
    if (CountOf(BALL) == 0) return;
    if (!hands.Engage(std::to_string(FIRST_PET))) return;
    // The ball is thrown once the fight has begun, and the roll comes two seconds later.
    hands.Wait(1);
    const std::string ball = fmt::format("Canvas/Fight/Capture/Balls/{}", BALL);
    if (hands.Shown(ball)) hands.Tap(ball);
    hands.Await([this] { return hands.Shown("\"收下\""); }, CATCH_PATIENCE);
    // The wait may have run out, so the button is looked for again; the fight is left in either
    // case.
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
    // The second tap on the same button comes whether or not a pet was fielded, to put away what
    // the first one opened.
    hands.Tap("PetUI.petButton");
}

// Picks the highest level among the bosses of this map that are within reach and off their
// countdown, the earlier one on a tie. The pointer leads into `points`; null means that no boss
// will do.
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
        if (point.boss == GATEKEEPER && !beatGatekeeper) {
            beatGatekeeper = true;
            timeline.Mark("gatekeeper");
        }
        if (point.boss == LAST_BOSS && !beatLastBoss) {
            beatLastBoss = true;
            timeline.Mark("last boss");
        }
    } else if (outcome != Outcome::Refused) {
        // Leaving a boss for any reason, a full bag included, makes it wait like a defeat.
        SetBack(point.id);
    }
    // After a refusal Turn goes on to a wave point in the same turn.
    return outcome != Outcome::Refused;
}

void Bot::Recover() {
    for (const std::string_view close :
         {"Canvas/Dialogs/Item/Outside", "DialogUI.tofightCloseBGBtn", "Canvas/Store/Panel/Close",
          "Canvas/Assistant/Panel/Close", "Canvas/Features/Panel/Close"}) {
        // Each target has its own try, so one that cannot be tapped does not keep the others open.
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
