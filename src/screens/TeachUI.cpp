#include "screens/TeachUI.h"

#include "character/SaveDataManager.h"
#include "config/GlobalConfig.h"
#include "core/GlobalEvent.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "screens/TeachMananger.h"

namespace game {

void TeachUI::Declare(Fields& fields) {
    fields("AskTeachPanel", AskTeachPanel);
    fields("EnterTeachBtn", EnterTeachBtn);
    fields("JumpTeachBtn", JumpTeachBtn);
    fields.Action("JumpTeach", [this] { JumpTeach(); });
}

void TeachUI::Awake() {
    TeachMananger::Instance().teachUI = this;
}

void TeachUI::Start() {
    GlobalEvent::AddEvent(EventDefine::ONTEACH_0, {*this, &TeachUI::OnTeach_0});
    CheckTeachEndFlag();
}

void TeachUI::CheckTeachEndFlag() {
    if (SaveDataManager::Instance().saveData->TeachEndFlag) {
        HideStartTeachPanel();
    } else {
        ShowStartTeachPanel();
    }
}

void TeachUI::ShowStartTeachPanel() {
    EnterTeachBtn->onClick.SetListener(*this, [this] { EnterTeach(); });
    JumpTeachBtn->onClick.SetListener(*this, [this] { JumpTeach(); });
    AskTeachPanel->SetActive(true);
}

void TeachUI::HideStartTeachPanel() {
    AskTeachPanel->SetActive(false);
}

void TeachUI::EnterTeach() {
    InitTeachPanel();
    HideStartTeachPanel();
}

// The next save keeps it; closing the window saves too.
void TeachUI::JumpTeach() {
    SaveDataManager::Instance().saveData->TeachEndFlag = true;
    HideStartTeachPanel();
}

// The record always holds a map, perhaps empty; what it holds is kept.
void TeachUI::InitTeachPanel() {
    teachDict = SaveDataManager::Share(&SaveData::TeachDict);
}

void TeachUI::InitTeachDict() {
    if (!teachDict) InitTeachPanel();
    teachDict->clear();
    for (int teach = 0; teach < static_cast<int>(GlobalConfig::TEACH_STEP_LIST.size()); ++teach) {
        auto& steps = (*teachDict)[teach];
        for (int step = 0; step < GlobalConfig::TEACH_STEP_LIST[teach]; ++step) {
            steps[std::to_string(teach) + "_" + std::to_string(step)] = false;
        }
    }
}

}  // namespace game
