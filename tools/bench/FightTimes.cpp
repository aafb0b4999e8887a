/*
 * Enters a fight as a scripted new character, strengthens it so that it cannot end, and measures
 * CPU time and heap while it runs. Every timed frame goes through one step function, which draws
 * when given a window and also restores the character, tops up the monsters and checks that the
 * fight is still on. The short benchmark times drawn frames, then the same with a full bag open,
 * then the rest of a game day undrawn. The long one repeats undrawn days on a single fight, so
 * that growth adds up.
 */
#include "bench/FightTimes.h"

#include <fmt/core.h>
#include <malloc.h>

#include <ctime>
#include <sstream>

#include "character/BagItemManager.h"
#include "character/LootpropGenerate.h"
#include "character/SaveDataManager.h"
#include "config/CsvDataMgr.h"
#include "engine/desktop/Window.h"
#include "engine/scene/Object.h"
#include "fight/CharacterBase.h"
#include "fight/FightControllerBase.h"
#include "fight/FightManager.h"
#include "fight/SkillManager.h"
#include "playtest/Driver.h"
#include "playtest/NewCharacter.h"
#include "playtest/Script.h"
#include "screens/MessageManager.h"

namespace bench {

namespace {

using namespace game;

constexpr double FRAME = 1.0 / 60;
constexpr int SPAWN_POINT = 2;  // waves of one to three
constexpr int SLOTS = 6;
constexpr int PET = 3001;
// Run before each drawn timing and left out of it, so that first-time work does not count.
constexpr int WARM_UP_FRAMES = 300;
constexpr int DRAWN_FRAMES = 600;
constexpr double HOUR = 3600;
constexpr double DAY = 24 * HOUR;
// Once a second the fight is topped up to six monsters, since a spawn point sends only its waves.
constexpr int TOP_UP_FRAMES = 60;

// CPU time of the whole process, so time spent sleeping or waiting for the display is not counted.
double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double HeapMegabytes() {
    // Large blocks are mapped outside the arenas and counted apart, so both fields are needed for
    // the memory in use.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// Also serves as a mark: a maximum HP other than this tells Step that the game has reset the
// character.
constexpr int MIGHT = 1'000'000'000;

// The character of the benchmark: it strikes hard enough to kill every few turns, casts every skill,
// and is never killed.
void Prepare(FightManager& manager) {
    CharacterBase& me = *manager.mMainFightEntity;
    me.MinATK = me.MinMagic = 20;
    me.MaxATK = me.MaxMagic = 40;
    me.Accurate = 100;
    me.MaxHP = me.CurHP = me.MaxMP = me.CurMP = MIGHT;
}

// Every slot a different piece of equipment, so that the bag shows as many pictures as it can hold.
void FillBag() {
    // At least one row must have a type from 10 to 18, because the slots are filled modulo the
    // number of kinds. With 9 kinds, slot 9 would repeat the first.
    std::vector<int> kinds;
    for (const EquipConfig& row : CsvDataMgr::EquipTable.Rows()) {
        if (row.type >= 10 && row.type <= 18) kinds.push_back(row.id);
    }
    auto& slots = SaveDataManager::Instance().saveData->bagItemAttrs;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const int id = kinds[i % kinds.size()];
        // The slot index ends the text, which keeps it different even where a kind repeats.
        slots[i] = {LootpropGenerate::GenerateKit(id), 1, fmt::format("{}_12:00_$12345{}", id, i)};
    }
    BagItemManager::Instance().UpdateBagItem();
}

class Fight {
public:
    explicit Fight(const app::Options& options)
        : driver(options, std::chrono::system_clock::from_time_t(START), false) {
        Play(playtest::NEW_CHARACTER);
        SaveData& save = *SaveDataManager::Instance().saveData;
        save.pets.push_back(std::make_shared<PetAttri>(PetAttri{.ID = PET,
                                                                .Name = "笋娃",
                                                                .Level = 1,
                                                                .IsActive = 1,
                                                                .ItemHP = 1'000'000'000,
                                                                .ItemMinATK = 5,
                                                                .ItemMaxATK = 9,
                                                                .ItemAccurate = 40}));
        auto& skills = SkillManager::Instance().skills;
        // The list may not exist yet for a new character.
        if (!skills) skills = std::make_shared<std::vector<std::shared_ptr<SkillAttri>>>();
        for (int id = 201; id <= 207; ++id) {
            skills->push_back(
                std::make_shared<SkillAttri>(SkillAttri{.skillID = id, .curLevel = 1, .active = 1}));
        }
        for (int line = 0; line < 200; ++line) MessageManager::Add(fmt::format("山野清闲，第{}行见闻", line));
        manager = &Object::Find("GameLaunch")->Require<FightManager>();
        manager->StartFightLogic(SPAWN_POINT);
        // One step before Prepare, which dereferences the main fighter without a check.
        driver.Step();
        Prepare(*manager);
    }

    void Step(engine::Window* window) {
        // A level gained refills the character to its own numbers.
        if (manager->mMainFightEntity && manager->mMainFightEntity->MaxHP != MIGHT) Prepare(*manager);
        if (++frames % TOP_UP_FRAMES == 0 && manager->mEnemyGroup.size() < SLOTS) {
            manager->SpawmEnemyGroup(SPAWN_POINT);
        }
        // Without this, a fight that ended would go on being timed as an idle scene and give
        // flattering numbers.
        if (!FightManager::mFightLogic) throw std::runtime_error("the benchmark's fight ended");
        window ? driver.Game().Step(FRAME, *window) : driver.Step();
    }

    // A script steps the driver itself, so its frames get no top-up and do not advance the frame
    // count.
    void Play(std::string_view script) {
        std::istringstream lines{std::string(script)};
        std::ostringstream printed;
        playtest::Script(driver, printed).Run(lines, "bench");
    }

    void Undrawn(double seconds) {
        for (double done = 0; done < seconds; done += FRAME) Step(nullptr);
    }

    playtest::Driver driver;
    FightManager* manager = nullptr;

private:
    static constexpr std::time_t START = 1'800'000'000;
    long frames = 0;
};

}  // namespace

FightTimes TimeFight(const app::Options& options) {
    FightTimes times;
    Fight fight(options);
    // Long enough for every slot and every skill to be in play.
    fight.Undrawn(10);
    const auto window = app::Application::OpenWindow();
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) fight.Step(window.get());
    const double drawnStart = CpuSeconds();
    for (int frame = 0; frame < DRAWN_FRAMES; ++frame) fight.Step(window.get());
    times.frame = (CpuSeconds() - drawnStart) * 1000 / DRAWN_FRAMES;

    FillBag();
    fight.Play(R"(tap "背包")");
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) fight.Step(window.get());
    const double bagStart = CpuSeconds();
    for (int frame = 0; frame < DRAWN_FRAMES; ++frame) fight.Step(window.get());
    times.bagFrame = (CpuSeconds() - bagStart) * 1000 / DRAWN_FRAMES;
    // The second tap closes the bag again, so the long run is measured without it.
    fight.Play(R"(tap "背包")");

    // Takes off what has already run: 10 s and 2 * 900 frames at 60 a second, which is 30 s,
    // leaving 3560 s to the first hour.
    fight.Undrawn(HOUR - 10 - 2 * (WARM_UP_FRAMES + DRAWN_FRAMES) * FRAME);
    const double heapAtHour = HeapMegabytes();
    const double undrawnStart = CpuSeconds();
    fight.Undrawn(DAY - HOUR);
    // 23 hours are 82,800 game seconds, so 100 CPU seconds would give 828.
    times.simSpeed = (DAY - HOUR) / (CpuSeconds() - undrawnStart);
    times.dayGrowth = HeapMegabytes() - heapAtHour;
    return times;
}

void TimeFightDays(const app::Options& options, int days,
                   const std::function<void(int day, FightDay)>& heard) {
    Fight fight(options);
    fight.Undrawn(60);
    for (int day = 1; day <= days; ++day) {
        const double start = CpuSeconds();
        fight.Undrawn(DAY);
        // Both readings are taken before the callback runs, and the next day's clock starts after
        // it, so its cost is not counted.
        heard(day, {.simSpeed = DAY / (CpuSeconds() - start), .heap = HeapMegabytes()});
    }
}

}  // namespace bench
