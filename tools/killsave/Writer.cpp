#include "killsave/Writer.h"

#include <fmt/core.h>
#include <unistd.h>

#include <string_view>

#include "app/Application.h"
#include "character/LootpropGenerate.h"
#include "character/SaveDataManager.h"
#include "config/CsvDataMgr.h"
#include "core/ParseToolBytes.h"
#include "engine/base/Random.h"
#include "online/GameSaveManager.h"

namespace killsave {

namespace {

using namespace game;

constexpr int SWORD = 10000;
constexpr int PETS = 20;

// A whole line in one write, so that a kill never leaves half of one in the pipe.
void Say(std::string_view line) {
    const std::string whole = std::string(line) + '\n';
    if (write(STDOUT_FILENO, whole.data(), whole.size()) != static_cast<ssize_t>(whole.size())) _exit(2);
}

// A record as big as a long game makes it: full bag and warehouse, and a stable of pets. Its items are
// made with the fixed seed, so that every process builds the same record for the same coins.
SaveData Filled(int coins) {
    SaveData save;
    save.playerData = {.Name = "小骷髅", .Level = GlobalConfig::MAX_LEVEL, .Sex = 1, .Money = coins};
    save.playerData.TapID = GlobalConfig::TAP_ID;
    int next = 0;
    const auto fill = [&](ItemSlots& slots) {
        for (BagItemAttr& slot : slots) {
            slot = {LootpropGenerate::GenerateKit(SWORD), 1, fmt::format("{}_12:00_${}", SWORD, ++next)};
        }
    };
    fill(save.bagItemAttrs);
    for (auto& [number, page] : save.warehouses) fill(page);
    for (const PetConfig& row : CsvDataMgr::PetTable.Rows().first(PETS)) {
        save.pets.push_back(
            std::make_shared<PetAttri>(PetAttri{.ID = row.id, .Name = row.name, .Quality = 1, .Level = 1}));
    }
    return save;
}

ParseTool::Bytes Stream(const SaveData& save) {
    return ParseTool::ConvertObjectToByteArray(&save);
}

}  // namespace

int RunWriter(const app::Options& options, bool saving) {
    app::Application application(options);
    CsvDataMgr::Init(engine::Assets::Get().Folder());
    int coins = 0;
    try {
        const auto loaded = GameSaveManager::LoadSaves(GameSaveManager::SaveFolder());
        if (!loaded) {
            Say("loaded none");
        } else {
            coins = loaded->playerData.Money;
            engine::Random::Seed(*options.seed);
            const bool same = Stream(*loaded) == Stream(Filled(coins));
            Say(fmt::format("loaded {}{}", same ? "" : "different ", coins));
        }
    } catch (const std::exception& fault) {
        Say(fmt::format("fault {}", fault.what()));
        return 1;
    }
    if (!saving) return 0;

    auto& saves = GameSaveManager::Instance();
    SaveData& live = *SaveDataManager::Instance().saveData;
    engine::Random::Seed(*options.seed);
    live = Filled(coins);
    for (;;) {
        live.playerData.Money = ++coins;
        Say(fmt::format("begin {}", coins));
        bool written = false;
        saves.NormalSave(saves, [&](bool result) { written = result; });
        application.Step(0);
        if (!written) {
            Say(fmt::format("fault the save of {} was not written", coins));
            return 1;
        }
        Say(fmt::format("written {}", coins));
    }
}

}  // namespace killsave
