// A test of saving and loading in the real game, with a record in which every field is set.
#pragma once

#include "GameTest.h"
#include "character/SaveDataManager.h"
#include "config/CsvDataMgr.h"
#include "core/ParseToolBytes.h"
#include "online/AESEncrypt.h"
#include "online/GameSaveManager.h"
#include "platform/DurableFile.h"
#include "support/LogCapture.h"

namespace game {

// Builds one densely filled record and gives derived tests four views of saved state: plain bytes,
// enciphered text, what the save folder yields, and the record the running game holds. Items and
// the pet get their numbers by a walk over their own field list, after which the ids that tests
// look up are written over them. Enciphered works on the bytes from Stream, while Saved and Live
// let a test compare storage with memory.
class SaveTest : public test::GameTest {
protected:
    static constexpr auto FILE = "Saves/LocalSave/PlayerData.save";
    static constexpr int POTION = 10, SWORD = 10000, SKILL = 202, PET = 3014, BOSS = 1011;

    SaveTest() { CsvDataMgr::Init(IDLEWILD_ASSETS); }

    // Each number differs from its default and from every other.
    template <class Record>
    static Record Numbered() {
        Record record;
        // Starting at 2 keeps 0 and 1 from being handed out. Ints and floats share the counter: an
        // int, a float and an int in turn become 2, 3.5 and 4.
        int next = 2;
        auto number = [&]<class T>(std::string_view, T& field) {
            // The type must match exactly, so a bool, a string or a 64-bit integer keeps its
            // default and uses up no number.
            if constexpr (std::same_as<T, int>) field = next++;
            if constexpr (std::same_as<T, float>) field = static_cast<float>(next++) + 0.5f;
        };
        Record::Fields(record, number);
        return record;
    }

    static BagItemAttr Stack(int id, int count) {
        auto item = Numbered<ItemData>();
        item.ItemId = id;
        BagItemAttr slot(item, count, "key");
        slot.ItemIsLock = true;
        return slot;
    }

    static SaveData FullRecord() {
        SaveData save;
        save.playerData = {"阿青", CareerType::法师, 60,    7,    2,    9,     "check",
                           1,      "local",          "0.9", true, true, START, {5, 4, 2.5},
                           1,      {1, -2, 3}};
        save.bagItemAttrs[0] = Stack(SWORD, 1);
        save.bagItemAttrs[1].clear();
        save.warehouses[3][79] = Stack(POTION, 5);
        for (const auto place : PlayerEquip::Slots()) (save.playerEquip.*place).emplace();
        // Must follow the loop, whose emplace() would replace a weapon set earlier, and the
        // filling of bag slot 0, from which it is built.
        save.playerEquip.weaponAttr.emplace(save.bagItemAttrs[0]);
        save.skills = {std::make_shared<SkillAttri>(SKILL, 8, 50, 1)};
        PetAttri& pet = *save.pets.emplace_back(std::make_shared<PetAttri>(Numbered<PetAttri>()));
        pet.ID = PET;
        pet.Name = "灯笼猫";
        pet.newFlag = false;
        // Set by hand because Numbered never yields 1.
        pet.Sex = pet.IsActive = 1;
        TreasureAttri& box =
            *(save.TreasuresDict[BOSS] = std::make_shared<TreasureAttri>(BoxTreasureType::gold));
        box.digStatus = DigStatus::collected;
        box.HoeCount = 2;
        box.startdigTimestamp = START;
        box.endDigTimestamp = START + 1200;
        box.boxBagItemAttr = Stack(POTION, 1);
        box.boxItemCount = 1'999'999;
        box.showFlag = true;
        save.luckyDogData = {1, true, {{{8, 3}, {7, 1}}}, {{{6, 2}, {5, 1}}}, 3, {POTION}, {SWORD}};
        // The offsets from START differ (-1 here, then +2, +3 and +4), so two times exchanged in
        // loading would show.
        save.createTimeStamp = START - 1;
        save.bossCountdown = {{BOSS, START + 2}};
        save.petCountdown = {{PET, START + 3}};
        save.randomPets = {{1, {{PET, {4, 5, 6}}}}};
        save.normalPets = {{1, {{2, PET}}}};
        save.getStartChickenEquip = save.getStartEquip = save.TeachEndFlag = true;
        save.curMapId = 1;
        save.lastUpdateTime = {{1, START + 4}};
        save.testInt = {5};
        save.petBalls = {{56, 6}};
        save.TeachDict = {{0, {{"0_1", true}}}};
        save.blessEnded = true;
        return save;
    }

    static ParseTool::Bytes Stream(const SaveData& save) {
        return ParseTool::ConvertObjectToByteArray(&save);
    }
    static std::string Enciphered(const SaveData& save) {
        return platform::crypto::AsText(AESEncrypt::EncryptData(Stream(save)));
    }
    // Can be null, so test the result before reading through it.
    static std::shared_ptr<SaveData> Saved() {
        return GameSaveManager::LoadSaves(GameSaveManager::SaveFolder());
    }
    static SaveData& Live() { return *SaveDataManager::Instance().saveData; }

    // As a member it is constructed before the constructor's body, so it already exists when the
    // tables are read.
    test::LogCapture log;
};

}  // namespace game
