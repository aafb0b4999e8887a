/*
 * Follows a save from the live record to the file and back, and checks what happens when a step on
 * that way fails. The save manager takes the record at the call, but the file and the report come
 * later, so the tests step the driver, or destroy the manager, before they read the file. Other
 * tests hand spoiled records and altered bytes straight to the checking functions, without a file.
 * The last ones play the real game to see when it saves by itself and how the premium balance
 * reaches it.
 */
#include "SaveTest.h"
#include "character/BagItemManager.h"
#include "character/CurrencyManager.h"
#include "character/StoreManager.h"
#include "online/EncryptMD5.h"
#include "online/GameCenter.h"
#include "online/LoadGameManager.h"
#include "online/SaveCheck.h"
#include "support/SmallDisk.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SaveFile : public SaveTest {
protected:
    // Saving writes TAP_ID into the player data, so it is set here to keep a loaded record equal
    // to FullRecord().
    SaveFile() {
        GlobalConfig::TAP_ID = "local";
        Live() = FullRecord();
    }

    // Saves and returns the reported outcome. The callback writes to a local vector, so the report
    // has to come within the 0.1 s waited here. Collecting the reports shows a second one, and
    // at() throws if none came.
    bool Save() {
        std::vector<bool> reports;
        saves.NormalSave(saves, [&](bool written) { reports.push_back(written); });
        driver.Wait(0.1);
        EXPECT_EQ(reports.size(), 1);
        return reports.at(0);
    }

    GameSaveManager& saves = GameSaveManager::Instance();
};

TEST_F(SaveFile, EveryFieldComesBackAsItWasAtTheCall) {
    saves.NormalSave();
    // Changed after the call but before the next frame: the file must still hold the old amount.
    Live().playerData.Money = 1;
    driver.Step();

    const SaveData expected = FullRecord();
    const auto loaded = Saved();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Stream(*loaded), Stream(expected));
    // Equal streams would not show a field that is missing from both.
    EXPECT_EQ(loaded->playerData, expected.playerData);
    EXPECT_EQ(loaded->luckyDogData, expected.luckyDogData);
    // Pets and skills are held by pointer, so the objects are compared and not their addresses.
    EXPECT_EQ(*loaded->pets.at(0), *expected.pets[0]);
    EXPECT_EQ(*loaded->skills.at(0), *expected.skills[0]);
    // This compares identity: the equipped weapon and the first bag slot share one item record,
    // and must share one again after loading instead of getting a copy each.
    EXPECT_EQ(loaded->playerEquip.weaponAttr.value().ItemData, loaded->bagItemAttrs[0].ItemData);
}

TEST_F(SaveFile, StampsTheAccountAndTheAvatarsPlace) {
    GlobalConfig::TAP_ID = "another";
    Object& avatar = Object::Create("Circle", &Object::Create("Player"));
    avatar.transform.SetPosition({7, 8, 0});
    ASSERT_TRUE(Save());
    // A position that is not a number is passed over: the save succeeds and keeps the 7, 8, 0 of
    // the save before. Written as it is, it would make the record count as damaged.
    avatar.transform.SetPosition({std::nanf(""), 0, 0});
    ASSERT_TRUE(Save());
    EXPECT_EQ(Saved()->playerData.TapID, "another");
    EXPECT_EQ(Saved()->playerData.playerPosition, SerVector3(7, 8, 0));
}

TEST_F(SaveFile, ARefusalOrAFailureAtAnyStepLeavesTheLastSave) {
    ASSERT_TRUE(Save());
    const std::string before = folder.Read(FILE);
    // The caller spoils one thing first. The changed money makes sure that a write which got
    // through would alter the file, and the full record is put back for the next step.
    const auto expectFailure = [&](const char* step) {
        Live().playerData.Money++;
        EXPECT_FALSE(Save()) << step;
        EXPECT_TRUE(folder.Read(FILE) == before) << step;
        Live() = FullRecord();
    };
    Live().playerData.Level = 0;
    expectFailure("no level");
    Live().playerData.Name.clear();
    expectFailure("no name");
    Live().testInt.resize(2'000'000);
    expectFailure("serialising");
    {
        // Half the size of the last save lets the write begin and then run out of space.
        const test::SmallDisk disk(before.size() / 2);
        expectFailure("writing");
    }
    // A folder in the temporary file's place keeps it from being created.
    folder.Write(std::string(FILE) + ".tmp/obstacle", "");
    expectFailure("creating the temporary file");
    // The root is now the save file itself, and no folder can be made below a regular file.
    GlobalConfig::RootPath = folder.Path() / FILE;
    expectFailure("making the folder");
    // The first two cases are refusals and are not logged as failures; the four from serialising
    // onwards are.
    EXPECT_EQ(log.Count("加密保存失败："), 4);
}

TEST_F(SaveFile, WritesAskedForFinishInOrderWhenTheGameEnds) {
    saves.NormalSave();
    Live().playerData.Money = 1234;
    // The callback belongs to an empty owner, so it must not be called although its write is still
    // carried out.
    saves.NormalSave(Owner(), [](bool) { ADD_FAILURE() << "its owner is gone"; });
    // No frame runs after the two calls, so destroying the manager has to finish both writes, the
    // later one last.
    saves.GetObject().Destroy();
    EXPECT_EQ(Saved()->playerData.Money, 1234);
}

TEST_F(SaveFile, BackupsCopyTheSaveFolder) {
    // Nothing has been saved yet, so there is nothing to copy.
    EXPECT_FALSE(GameSaveManager::AutoBackupSaveFile());
    ASSERT_TRUE(Save());
    // An older backup in the same place must be overwritten, not kept.
    folder.Write("Backups/1/PlayerData.save", "older");
    EXPECT_TRUE(GameSaveManager::AutoBackupSaveFile());
    EXPECT_TRUE(folder.Read("Backups/1/PlayerData.save") == folder.Read(FILE));

    folder.Write("ManualBackups", "a file in the folder's place");
    EXPECT_FALSE(GameSaveManager::ManualBackupSaveFile());
}

TEST_F(SaveFile, RecordsThatWouldBreakPlayAreDamaged) {
    // Each function spoils one field, and the text beside it must appear in the error, which shows
    // that the intended rule caught it. For example, dropping the last byte of the name cuts a
    // multi-byte character, and one level more makes 61.
    const std::pair<const char*, void (*)(SaveData&)> cases[] = {
        {"no name", [](SaveData& s) { s.playerData.Name.clear(); }},
        {"UTF-8", [](SaveData& s) { s.playerData.Name.pop_back(); }},
        {"Level is 61", [](SaveData& s) { s.playerData.Level++; }},
        {"Sex", [](SaveData& s) { s.playerData.Sex = 0; }},
        {"CurEXP", [](SaveData& s) { s.playerData.CurEXP = -1; }},
        {"x is nan", [](SaveData& s) { s.playerData.playerPosition.x = std::nanf(""); }},
        {"idle wave", [](SaveData& s) { s.playerData.offLineData[2] = 0; }},
        {"MongenTable", [](SaveData& s) { s.playerData.OfflineMap = 999999; }},
        {"record is missing", [](SaveData& s) { s.bagItemAttrs[0].ItemData = nullptr; }},
        {"holds the record of", [](SaveData& s) { s.bagItemAttrs[0].ItemId = POTION; }},
        {"EquipTable",
         [](SaveData& s) { s.bagItemAttrs[0].ItemId = s.bagItemAttrs[0].ItemData->ItemId = 7777; }},
        {"ItemMaxATK", [](SaveData& s) { s.bagItemAttrs[0].ItemData->ItemMaxATK = 2'000'000'000; }},
        {"ItemCount", [](SaveData& s) { s.warehouses[3][79].ItemCount = -1; }},
        {"page 1", [](SaveData& s) { s.warehouses.erase(1); }},
        {"wrong place", [](SaveData& s) { s.playerEquip.spRing5Attr = s.playerEquip.weaponAttr; }},
        {"skill is missing", [](SaveData& s) { s.skills.emplace_back(); }},
        {"skill's level", [](SaveData& s) { s.skills[0]->curLevel++; }},
        {"pet is missing", [](SaveData& s) { s.pets.emplace_back(); }},
        {"PetTable", [](SaveData& s) { s.pets[0]->ID = 1; }},
        {"pet's quality", [](SaveData& s) { s.pets[0]->Quality = 0; }},
        {"Block is inf", [](SaveData& s) { s.pets[0]->Block = INFINITY; }},
        {"box is missing", [](SaveData& s) { s.TreasuresDict[BOSS] = nullptr; }},
        {"digStatus", [](SaveData& s) { s.TreasuresDict[BOSS]->digStatus = DigStatus{3}; }},
        {"ItemWeight", [](SaveData& s) { s.TreasuresDict[BOSS]->boxBagItemAttr.value().ItemWeight = -1; }},
        {"threshold", [](SaveData& s) { s.luckyDogData.HPSaveList[0][0]++; }},
        {"potion choice", [](SaveData& s) { s.luckyDogData.MPSaveList[1][1]++; }},
        {"curMapId", [](SaveData& s) { s.curMapId++; }},
        {"stamp", [](SaveData& s) { s.petCountdown[PET] = INT64_MIN; }},
    };
    for (const auto& [reason, spoil] : cases) {
        // Built anew for each case, so that an earlier fault cannot be the one reported.
        SaveData save = FullRecord();
        spoil(save);
        EXPECT_THAT([&] { CheckRecord(save); }, ThrowsMessage<DamagedSave>(HasSubstr(reason)));
    }
}

TEST_F(SaveFile, OdditiesThatPlayCopesWithAreNotDamage) {
    // The counterpart of the damaged records, marking where the rules stop: a count of 99999
    // passes where -1 does not, offline map -1 passes where 999999 does not, and an empty idle
    // list passes where a zero wave does not.
    SaveData save = FullRecord();
    save.playerData.offLineData.clear();
    save.playerData.OfflineMap = -1;
    save.playerData.Money = save.playerData.CurEXP = INT32_MAX;
    save.warehouses[3][79].ItemCount = 99999;
    save.bagItemAttrs[0].ItemData->ItemLuck = -3;
    save.normalPets[0][99] = 0;
    save.bossCountdown[1] = -1;
    save.luckyDogData.onlineFilter = {7777};
    EXPECT_NO_THROW(CheckRecord(save));
}

TEST_F(SaveFile, AnyChangedByteGivesACheckedRecordOrDamage) {
    const ParseTool::Bytes sound = Stream(FullRecord());
    int damaged = 0;
    for (std::size_t at = 0; at < sound.size(); at += 97) {
        ParseTool::Bytes bytes = sound;
        // Flips one bit, and a different one each time: bit 0 at byte 0, bit 1 at byte 97, bit 2
        // at byte 194. The remainder is taken before the shift.
        bytes[at] ^= 1 << at % 8;
        try {
            // A flip may give a valid record with another value, which is fine. An exception of
            // any other type escapes the catch and fails the test.
            ReadCheckedRecord(bytes);
        } catch (const DamagedSave&) {
            ++damaged;
        }
    }
    EXPECT_GT(damaged, 0);
}

TEST_F(SaveTest, TheAutosaveComesEveryThirtySecondsAndOutlivesAFailure) {
    // A regular file named Saves keeps the folder from being made, so the first autosave fails.
    const fs::path obstacle = folder.Write("Saves", "a file in the folder's place");
    Play("include steps/enter.play\nwait 31");
    EXPECT_EQ(log.Count("加密保存失败："), 1);
    fs::remove(obstacle);
    // This brings the wait to 59 s: the failure is not followed by an early retry. The 2 s after
    // it pass the 60 s mark, where the next regular autosave works.
    driver.Wait(28);
    EXPECT_FALSE(Saved());
    driver.Wait(2);
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    // The avatar has not moved from where a new character starts.
    EXPECT_EQ(saved->playerData, (PlayerData{.Name = "小骷髅",
                                             .Level = 1,
                                             .Sex = 1,
                                             .TapID = "local",
                                             .playerPosition = SerVector3(-36, -2, 0)}));
    EXPECT_NEAR(saved->createTimeStamp, START, 10);
}

TEST_F(SaveTest, APurchaseAndAQuitSaveAtOnce) {
    Play("include steps/enter.play");
    Live().playerData.Money = 100;
    // Three at 20 each cost 60, which leaves 40 of the 100.
    StoreManager::Instance().BuyItem({POTION, 1, 1, 20}, 3);
    // One frame is enough, so the save cannot be the one that comes every 30 s.
    driver.Step();
    ASSERT_TRUE(Saved());
    // The record holds the goods and what they cost.
    EXPECT_EQ(std::ranges::count(Saved()->bagItemAttrs, POTION, &BagItemAttr::ItemId), 1);
    EXPECT_EQ(Saved()->playerData.Money, 40);

    Live().playerData.Money = 77;
    GameCenter::Instance().SaveAndQuit();
    // The quit reaches the test as an exception from the driver, and by then the file must hold
    // the new amount.
    EXPECT_THROW(driver.Wait(0.1), playtest::GameHasQuit);
    EXPECT_EQ(Saved()->playerData.Money, 77);
}

TEST_F(SaveTest, PlayAsksForThePremiumBalanceAndPassesOnLootAndCharges) {
    Play("include steps/choose.play");
    CurrencyManager::AddYuanBao(LoadGameManager::Instance(), 10);
    driver.Wait(1);
    // Cleared so that the 10 seen in the game must come from asking for the balance again, not
    // from what the call above left behind.
    CurrencyManager::LocalYuanBaoCount = 0;
    Play("tap LoadGameUI.createStartButton\nscene MenuScene\nwait 1");
    EXPECT_EQ(CurrencyManager::LocalYuanBaoCount, 10);
    // The charge is passed on to the stored balance: 10 less 4 leaves 6.
    GameCenter::Instance().ReduceGoldCoin(4);
    driver.Wait(1);
    EXPECT_EQ(CurrencyManager::LocalYuanBaoCount, 6);

    // Puts the balance back to 0, so that the 5 from the loot can be read off directly.
    CurrencyManager::InitYuanBao(CurrencyManager::EncryptGoldAmount(0),
                                 CurrencyManager::CalculateChecksum(0));
    BagItemManager::Instance().DealLoots({BagItemAttr(ItemData(2), 5)});
    Play("expect MessageUI.messageTextLine 获得元宝：5");
    EXPECT_EQ(GameCenter::GetGoldCoinAmount(), 5);
}

TEST(EncryptMD5, GivesEitherCase) {
    EXPECT_EQ(EncryptMD5::Encrypt("abc", false), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(EncryptMD5::Encrypt("", true), "D41D8CD98F00B204E9800998ECF8427E");
    // Without the second argument the digest is in upper case.
    EXPECT_EQ(EncryptMD5::Encrypt(ParseTool::Bytes{'a'}), "0CC175B9C0F1B6A831C399E269772661");
}

}  // namespace
}  // namespace game
