// A test of the character's rules: a level-1 character on a few items of its own, with the log and the
// pop-up.
#pragma once

#include "character/BagItemManager.h"
#include "character/EquipDataManager.h"
#include "character/LootpropGenerate.h"
#include "character/PlayerDataManager.h"
#include "character/SaveDataManager.h"
#include "character/UserAttriManager.h"
#include "character/WarehouseDataManager.h"
#include "config/CsvDataMgr.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "screens/MessageUI.h"
#include "support/EngineTest.h"

namespace game {

// Sets up in a fixed order: the item table, then a canvas with the message screen, then the
// managers. Tests write slots directly and read results from the save record, the log rows and the
// pop-up text.
class CharacterTest : public test::EngineTest {
protected:
    static constexpr int POTION = 10, STONE = 60, SWORD = 10000, HELMET = 12000, SHOES = 17000;

    CharacterTest() {
        CsvDataMgr::EquipTable = EquipTable(
            "id,name,type,desc,attr,condition,JiaGe,weight,stack\n"
            "1,金币,1,,,,0,0,9999\n"
            "3,经验,1,,,,0,0,9999\n"
            "10,药,2,苦,,,5,0,10\n"
            "51,油,3,,,,0,0,99\n"
            "52,矿,4,亮,,,0,0,1\n"
            "55,砖,3,,,,2000000000,0,20\n"
            "60,石,6,,,,1,2,200\n"
            "202,书,3,,,1#5,0,0,99\n"
            "10000,剑,10,,101#5|102#2|600#2,,10,7,1\n"
            "12000,盔,12,,10#30,,10,3,1\n"
            "13000,链,13,,,,10,1,1\n"
            "17000,鞋,17,,1100#4,,10,1,1\n"
            "18000,鼎,18,,,,0,1,1\n"
            "18005,莲,18,复生,1300#3~6,,0,1,1\n"
            "18006,怒,18,,,,0,1,1\n");
        // The type has to be registered before the markup below names it. Page and button
        // attributes all point at the object A; the helpers read Lines and Popup.
        engine::ComponentRegistry::Get().Add<MessageUI>();
        BuildOnCanvas(R"(<Object anchor="stretch">
            <MessageUI unExpandPage="A" unExpandButton="A" expandPage="A" expandButton="A" messageTextLine="A"
                       content="Lines" messageDialog="Popup" messageDialogText="Popup"/>
            <Object name="A"><Button/><Text/></Object>
            <Object name="Lines"/>
            <Object name="Popup"><Text/></Object>
        </Object>)");
        player.InitPlayerData();
        bag.Init();
        warehouse.InitWarehouseData();
        equipment.InitEquipData();
        SetLevel(1);
        Step();
    }
    ~CharacterTest() override { CsvDataMgr::Unload(); }

    // A level written to the record alone would leave the computed values behind, so they are
    // computed again at once.
    void SetLevel(int level) {
        save.playerData.Level = level;
        player.InitComputeData();
    }
    static BagItemAttr Stack(int id, int count = 1) { return {LootpropGenerate::GenerateDefault(id), count}; }
    BagItemAttr& Slot(int index) { return save.bagItemAttrs.at(index); }
    // Ores weigh nothing and stack to 1, so they fill the bag without using up weight or adding a
    // stack with room in it.
    void FillEmptySlots() {
        for (BagItemAttr& slot : save.bagItemAttrs) {
            if (slot.IsEmpty()) slot = Stack(52);
        }
    }
    // Overwrites slot 0, whatever it held. A refused piece stays there, so a test can call
    // AddEquipment(0) again.
    bool Wear(int id) {
        Slot(0) = Stack(id);
        return equipment.AddEquipment(0);
    }

    // The log's lines since the last call, without their time.
    std::vector<std::string> TakeLines() {
        Step(2);
        std::vector<std::string> lines;
        for (Object* row : Object::Find("Lines")->Children()) {
            const std::string& line = row->Require<Text>().GetText();
            // Cuts up to the first space and keeps later ones. Without a space, npos + 1 wraps to
            // 0 and the whole line stays.
            lines.push_back(line.substr(line.find(' ') + 1));
            // Rows that were read are removed, so that the next call returns new lines alone.
            row->Destroy();
        }
        return lines;
    }
    static std::string Popup() {
        return Object::Find("Lines")->Parent()->Child("Popup")->Require<Text>().GetText();
    }

    // Bound before the constructor body runs, so save stays with the object that saveData pointed
    // to then; replacing that object would leave the tests on the old one.
    SaveData& save = *SaveDataManager::Instance().saveData;
    PlayerDataManager& player = PlayerDataManager::Instance();
    BagItemManager& bag = BagItemManager::Instance();
    WarehouseDataManager& warehouse = WarehouseDataManager::Instance();
    EquipDataManager& equipment = EquipDataManager::Instance();
    const UserAttri& totals = UserAttriManager::Instance().userAttri;
};

}  // namespace game
