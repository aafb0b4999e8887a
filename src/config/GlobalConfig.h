// The game's shared constants: paths, limits, well-known ids, colours and menu options.
// Only TAP_ID and RootPath change while the game runs.
#pragma once

#include <array>
#include <string>

namespace game {

// While RootPath is still empty, a save path put together from these parts begins with /Saves, at
// the root of the file system, so RootPath has to be set first.
struct GlobalConfig {
    // The open id of the store account; empty until the login.
    static inline std::string TAP_ID;
    // The folder that holds all saves; set at start.
    static inline std::string RootPath;

    // With auto, a text constant is a const char*: == between two of them compares addresses, not
    // letters, and + with an int moves the pointer. Make a std::string of one first.
    static constexpr auto VERSION = "1.0.0";
    static constexpr auto VERSION_CODE = "0.01";

    // Saves, under RootPath.
    static constexpr auto LOCAL_SAVE_PATH = "/Saves/LocalSave";
    // Join these parts as strings. The / operator of std::filesystem::path drops the folder on its
    // left when the right side begins with a slash, so RootPath would be lost.
    static constexpr auto CLOUD_SAVE_PATH = "/Saves/CloudSave";
    static constexpr auto BACK_UP_PATH = "/Backups/";
    static constexpr auto BACK_UP_PATH_MANUAL = "/ManualBackups/";
    // Brings its own slash, which the two save folders lack: LOCAL_SAVE_PATH and SAVE_NAME give
    // /Saves/LocalSave/PlayerData.save. The backup folders already end in one.
    static constexpr auto SAVE_NAME = "/PlayerData.save";

    static constexpr auto LOAD_SCENE = "LoadScene";
    static constexpr auto MENU_SCENE = "MenuScene";

    // Which list a slot view belongs to.
    static constexpr int BAG_ITEM_TYPE = 0;
    static constexpr int WAREHOUSE_BAG_ITEM_TYPE = 1;
    static constexpr int WAREHOUSE_ITEM_TYPE = 2;
    // Equal to BAG_ITEM_TYPE, so the number alone cannot tell a store slot from a bag slot, and
    // one switch cannot have a case for both.
    static constexpr int STORE_ITEM_TYPE = 0;

    // Prefabs.
    static constexpr auto HERT_NORMAL = "Prefabs/Hert/normal.prefab";
    // This path and those below carry no extension, while HERT_NORMAL includes .prefab, so code
    // that appends one must not treat them alike.
    static constexpr auto PREFAB_ITEM = "Prefabs/Item";
    static constexpr auto PREFAB_SKILL = "Prefabs/Skill";
    static constexpr auto PREFAB_PET = "Prefabs/PetSelect";
    static constexpr auto PREFAB_TEXT_MESSAGE = "Prefabs/TextMessage";
    static constexpr auto PREFAB_PICKUP = "Prefabs/PickUp";
    static constexpr auto PREFAB_BOSS_ITEM = "Prefabs/BossItem";
    static constexpr auto PREFAB_STORE_ITEM = "Prefabs/StoreItem";
    static constexpr auto PREFAB_INTENSIFY_ITEM = "Prefabs/IntensifyItem";
    // The same prefab as PREFAB_PET; if it moves, both constants must change.
    static constexpr auto PREFAB_PETSELECT_ITEM = "Prefabs/PetSelect";
    static constexpr auto PREFAB_COUNTDOWN_BUTTON = "Prefabs/Countdown";
    static constexpr auto PreabTextDamage = "Prefabs/TextDamage";
    static constexpr auto PreabSfxNode = "Prefabs/SfxNode";
    static constexpr auto PrefabController = "Prefabs/FightController";
    static constexpr auto PrefabMonsterFightController = "Prefabs/MonsterFightController";
    static constexpr auto PetPrefabController = "Prefabs/PetFightController";
    static constexpr auto PrefabBoxTreasure = "Prefabs/PrefabBoxTreasure";
    static constexpr auto PrefabCountDownText = "Prefabs/CountDownText";

    // Picture folders; a number or a name is appended.
    static constexpr auto ICON_Fight = "Icon/Fight/";
    static constexpr auto ICON_PETQUALITY = "Icon/PetQuality/";
    static constexpr auto ICON_PETQUALITYBOTTOM = "Icon/PetQualityBottom/";
    // The same folder as ICON_Fight. PathPetQualityImage and PathPetQualityBottomImage repeat
    // ICON_ constants too, so a moved folder has to be changed in both places.
    static constexpr auto PathMonsterIcon = "Icon/Fight/";
    // The closing slash lets the number follow at once: icon 12 is Icon/Item/12.
    static constexpr auto PathItemIcon = "Icon/Item/";
    static constexpr auto PathPlayerImage = "Icon/Figure/";
    static constexpr auto PathPetImage = "Icon/Pet/";
    static constexpr auto PathPetQualityImage = "Icon/PetQuality/";
    static constexpr auto PathSexImage = "Icon/Sex/";
    static constexpr auto PathPetQualityBottomImage = "Icon/PetQualityBottom/";
    static constexpr auto PlayerHeadIcon = "Icon/PlayerHeadIcon/";
    static constexpr auto MenuIcon = "Icon/MenuIcon/";
    static constexpr auto TreaasureMap = "Icon/TreaasureMap/";
    static constexpr auto TreasureBox = "Icon/TreasureBox/";
    static constexpr auto Hoe = "Icon/Hoe/";
    static constexpr auto MiniMapImg = "Images/MiniMaps/";

    // Drop-down options. A list of ids runs parallel to the list of names above it.
    static constexpr std::array AUTO_DRINK_CHANCE{"10%", "20%", "30%", "40%", "50%",
                                                  "60%", "70%", "80%", "90%"};
    // Each array takes its size from its entries, and nothing compares a name list with its id
    // list, so an option must be added to both at the same position.
    static constexpr std::array AUTO_DRINK_VALUE_HP1{"止血药(小)", "止血药(中)", "止血药(大)", "特效止血药"};
    // Index 2, the third name above, gives item 12.
    static constexpr std::array AUTO_DRINK_VALUE_HPID1{10, 11, 12, 13};
    static constexpr std::array AUTO_DRINK_VALUE_MP1{"养神药(小)", "养神药(中)", "养神药(大)", "特效养神药"};
    static constexpr std::array AUTO_DRINK_VALUE_MPID1{20, 21, 22, 23};
    static constexpr std::array AUTO_DRINK_VALUE_HPMP2{"清灵水", "强效清灵水"};
    // Only two entries: index 2 or 3, valid in the four-entry lists above, is out of range here,
    // and operator[] does not check.
    static constexpr std::array AUTO_DRINK_VALUE_HPMPID2{30, 31};
    static constexpr std::array LUCKY_NECKLACE_FILTER{"0", "1", "2", "3"};
    // The index is the quality.
    static constexpr std::array PET_QUALITY_FILTER{"全部", "白色", "绿色", "蓝色", "紫色", "金色"};
    // The steps are uneven: index 4 is 80 but index 5 is 90, so read the entry instead of
    // multiplying the index by 20.
    static constexpr std::array ORE_PURITY_FILTER{"0", "20", "40", "60", "80", "90"};
    static constexpr std::array ORE_BLESSOIL_FILTER{"0", "1", "2", "3", "4", "5", "6", "7"};

    static constexpr std::array TEACH_STEP_LIST{14, 10, 5, 8};

    // Limits.
    static constexpr int BAG_ITEM_COUNT = 80;
    static constexpr int WAREHOUSE_PAGE_SIZE = 2;  // pages offered
    static constexpr int MESSAGE_AREA_MAX_COUNT = 50;
    static constexpr int MAX_LEVEL = 60;
    static constexpr int SKILL_BOOK_EXP = 50;
    static constexpr int PET_PAIR_LEVEL = 20;
    // Tied to the id formula of PetLevelConfig, which has three bands of level / 11. Level 30
    // gives 2, the last band. Levels up to 32 still do, but 33 / 11 is 3, and such ids lie past
    // the last band.
    static constexpr int PET_MAX_LEVEL = 30;
    static constexpr int MAXLUCKNUM = 10;
    static constexpr int MAXMABINUM = 22;
    static constexpr int MAXFENGMOLEVEL = 12;
    static constexpr int MAXDAMAGENUM = 99999;
    static constexpr int MAXLOADADTIMES = 30;

    // Seconds.
    static constexpr int SECOND24H = 86400;
    // 8 hours, 8 * 3600.
    static constexpr int MAXOFFLINETIME = 28800;
    // 10 minutes.
    static constexpr int MINOFFLINETIME = 600;

    // Fighter defaults.
    static constexpr int DEFAULTMOVESPEED = 100;
    static constexpr int DEFAULTATTACKSPEED = 8;
    static constexpr int DEFAULTATTACKRANGE = 300;

    // Dialog titles.
    static constexpr auto DROP_DIALOG = "丢弃物品";
    static constexpr auto PUSHIN_DIALOG = "存入物品";
    static constexpr auto POPOUT_DIALOG = "取出物品";
    static constexpr auto BUY_ITEM_DIALOG = "购买物品";

    static constexpr auto QQ_GROUP_KEY = "";

    // Item ids.
    static constexpr int BlessOil = 50;
    // Item ids are keys of EquipTable, so renumbering a row there means changing its constant here
    // as well.
    static constexpr int SuperBlessOil = 51;
    static constexpr int Ore = 52;
    static constexpr int OreStone = 53;
    static constexpr int SingleGoldBrick = 54;
    static constexpr int GoldBricks = 55;
    static constexpr int SilverHoe = 60;
    static constexpr int GolddHoe = 61;
    static constexpr int SilverMap = 62;
    static constexpr int GoldMap = 63;
    static constexpr int ARROW_ID = 100;
    static constexpr int RingJiuDing = 18000;
    static constexpr int RingShiKong = 18001;
    static constexpr int RingDingHun = 18002;
    static constexpr int RingNiYin = 18003;
    static constexpr int RingMoFa = 18004;
    static constexpr int RingChongSheng = 18005;
    static constexpr int RingFenNvgSheng = 18006;

    // The ring that each special-ring slot takes.
    static constexpr int SpRing0Attr = 18000;
    // Slot n takes ring 18000 + n, the same ids as RingJiuDing to RingChongSheng above; a change
    // in one list has to be repeated in the other.
    static constexpr int SpRing1Attr = 18001;
    static constexpr int SpRing2Attr = 18002;
    static constexpr int SpRing3Attr = 18003;
    static constexpr int SpRing4Attr = 18004;
    static constexpr int SpRing5Attr = 18005;

    // Monster kinds.
    static constexpr int MonsterTypeNor = 0;
    static constexpr int MonsterTypeBoss = 1;
    static constexpr int MonsterTypePriestSummon = 2;

    // Skill ids.
    static constexpr int FIGHTERNORMALATK = 200;
    // A magicID is also the item id of the skill's book, so a new item must not take one of these
    // numbers.
    static constexpr int JICHUJIANSHU = 201;
    static constexpr int HUICHUNDAOFA = 202;
    static constexpr int SHIHUNDAOFA = 203;
    static constexpr int CANGJIANSHU = 204;
    static constexpr int XUEWUCHANGKONG = 205;
    static constexpr int MOFAJIEJIE = 206;
    static constexpr int NIHUOYIJIAN = 207;

    // Icon numbers.
    static constexpr int ManIconID = 1;
    static constexpr int WomanIconID = 2;
    static constexpr int BossCampFrameIconID = 999997;
    static constexpr int PlayerCampFrameIconID = 999998;
    static constexpr int MonsterCampFrameIconID = 999999;

    // Colours.
    static constexpr auto ColorLevel1Monster = "ffffff";
    static constexpr auto ColorLevel2Monster = "#C71ED2";
    static constexpr auto ColorLevel3Monster = "#ffffff";
    static constexpr auto ColorLevel4Monster = "#ffffff";
    static constexpr auto ColorFriendlyEntity = "#46F24A";
    static constexpr auto ColorVariantEntity = "#C71ED2";
    static constexpr auto ColorBossEntity = "#FF0000";
    static constexpr auto ColorEquipLuck = "#F17B11";
    static constexpr auto ColorEquipAccurate = "#168B13";
    static constexpr auto ColorEquipAttackSpeed = "#0881E1";
    static constexpr auto ColorEquipAgility = "#871483";
    static constexpr auto ColorEquipLifeSteal = "#D236EA";

    // The game server's daily counters.
    static constexpr auto DayYuanBaoADType = "0";
    static constexpr auto DayCloudADType = "1";

    // Request paths, appended to the game server's base address.
    static constexpr auto GetYuanBaoUrl = "olvantis/rich/getYuanBao.do";
    // None of these paths begins with a slash, so the base address has to end in one.
    static constexpr auto EditYuanBaoUrl = "olvantis/rich/editYuanBao.do";
    static constexpr auto EditYuanBao4autoUrl = "olvantis/rich/editYuanBao4auto.do";
    static constexpr auto DayPullCountsUrl = "zu/pullCounts.do";
    static constexpr auto CheckDayADCountsUrl = "zu/checkCounts.do";
    static constexpr auto UpdateDayADCountsUrl = "zu/editCounts.do";
    static constexpr auto FileUploadUrl = "zu/upload.do";
    static constexpr auto FileDownloadUrl = "zu/findFileUrl.do";
    static constexpr auto AdvRecordUrl = "unlimited/tavrek/advRecord.do";
    static constexpr auto GetAdvRecordUrl = "unlimited/tavrek/getAdvRecord.do";

    // A pet's sex. The character's is stored differently: 1 man, 2 woman.
    static constexpr int FEMALE = 0;
    // Both schemes use 1 for male, but a female pet is 0 and a woman is 2, so a character's sex
    // must be converted before it is compared with these.
    static constexpr int MALE = 1;

    // The item types of equipment, one for each slot.
    static constexpr int WeaponType = 10;
    static constexpr int CloseType = 11;
    static constexpr int HelmetType = 12;
    static constexpr int LaceType = 13;
    static constexpr int BraceletType = 14;
    static constexpr int RingType = 15;
    static constexpr int SashType = 16;
    static constexpr int ShoeType = 17;
    // The upper end of the range that EquipConfig::IsEquipment tests; an item type above it does
    // not count as equipment.
    static constexpr int SpecialRingType = 18;

    // The weight of the premium row that equipment from a treasure box gets.
    static constexpr int WhiteBoxPoolWeight = 131;
    static constexpr int SillverBoxPoolWeight = 138;
    static constexpr int GoldBoxPoolWeight = 148;
    // Lies between the silver and gold values, so a range test over the box weights would catch it
    // too.
    static constexpr int SpecialRingPoolWeight = 140;

    // Gold coins.
    static constexpr int BrickPrice = 500000;
    // Ten times BrickPrice. In a 32-bit int, a total for 429 of them still fits (2,145,000,000),
    // but one for 430 overflows.
    static constexpr int ManyBricksPrice = 5000000;
    static constexpr int PurifyOreStonePrice = 100000;
};

}  // namespace game
