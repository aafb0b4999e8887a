/*
 * Shows what the downloaded save holds and offers its restore when the player has a save point to
 * spend. Start registers the panel with CloudArchiveManager, whose download later calls
 * LoadCloudArcInfo and then InitCloudArcInfoPanel. The panel opens at once with the save's
 * details, while the restore button waits for the server's count of points.
 */
#include "online/CloudArchiveUI.h"

#include <fmt/core.h>

#include "character/SaveData.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/CloudArchiveManager.h"
#include "online/CloudDotManager.h"
#include "online/CoinAndOffLineManager.h"
#include "online/LoadGameManager.h"

namespace game {

void CloudArchiveUI::Declare(Fields& fields) {
    fields("AddADPointBtn", AddADPointBtn);
    fields("LoadCloudArcBtn", LoadCloudArcBtn);
    fields("CloudArcInfoPanel", CloudArcInfoPanel);
    fields("CoverCloudArcBtn", CoverCloudArcBtn);
    fields("CloseCloudArcInfoBtn", CloseCloudArcInfoBtn);
    fields("ADPointText", ADPointText);
    fields("CloudArcInfoText", CloudArcInfoText);
    fields("LackADPointTip", LackADPointTip);
    fields.Action("OpenCloudArcInfoPanel", [this] { OpenCloudArcInfoPanel(); });
}

void CloudArchiveUI::Start() {
    auto& manager = CloudArchiveManager::Instance();
    manager.cloudArchiveUI = this;
    CloudArcInfoPanel->SetActive(false);
    AddADPointBtn->onClick.SetListener(*this, [&manager] { manager.AddADPoint(); });
    LoadCloudArcBtn->onClick.SetListener(*this, [&manager] { manager.LoadCloudArc(); });
    CoverCloudArcBtn->onClick.SetListener(*this, [&manager] { manager.CoverCloudArc(); });
    CloseCloudArcInfoBtn->onClick.SetListener(*this, [this] { CloseCloudArcInfoPanel(); });
    CheckSwitch();
}

void CloudArchiveUI::CheckSwitch() {
    // The switch is read only when this is called, so a configuration that arrives later shows up
    // only after another call.
    const bool on = CoinAndOffLineManager::Instance().archiveADSwitch;
    LoadCloudArcBtn->GetObject().SetActive(on);
    AddADPointBtn->GetObject().SetActive(on);
    // The label's parent is switched, so whatever else sits under it comes and goes with the
    // number.
    ADPointText->GetObject().Parent()->SetActive(on);
}

void CloudArchiveUI::OpenCloudArcInfoPanel() {
    CloudArcInfoPanel->SetActive(true);
}

void CloudArchiveUI::LoadCloudArcInfo() {
    cloudSaveData = LoadGameManager::LoadCloudSave();
}

void CloudArchiveUI::InitCloudArcInfoPanel() {
    // The reply may come after the login scene has gone, so the callback holds a Ref and tests it
    // rather than using this directly. The point display is updated even without a save; the tip
    // and the restore button need one. With a save, 0 points show the tip and 1 point shows the
    // restore button.
    CloudDotManager::Instance().GetCloudDotNum([self = Ref(this)](int count) {
        if (!self) return;
        self->SetPoints(count);
        if (!self->cloudSaveData) return;
        count <= 0 ? self->ShowLackADPointTip() : self->HideLackADPointTip();
    });
    // Clears what an earlier opening left, so a restore cannot be pressed before the count is
    // known, nor after a failed request. A reply has to come after this line, or its result would
    // be hidden again.
    HideAllTips();
    if (cloudSaveData) {
        CloudArcInfoText->SetText(fmt::format("昵称：{}\n等级：{}", cloudSaveData->playerData.Name,
                                              cloudSaveData->playerData.Level));
    } else {
        CloudArcInfoText->SetText("暂无存档");
    }
    OpenCloudArcInfoPanel();
}

void CloudArchiveUI::CloseCloudArcInfoPanel() {
    CloudArcInfoPanel->SetActive(false);
}

void CloudArchiveUI::HideAllTips() {
    LackADPointTip->SetActive(false);
    CoverCloudArcBtn->GetObject().SetActive(false);
}

void CloudArchiveUI::ShowLackADPointTip() {
    LackADPointTip->SetActive(true);
    CoverCloudArcBtn->GetObject().SetActive(false);
}

void CloudArchiveUI::HideLackADPointTip() {
    LackADPointTip->SetActive(false);
    CoverCloudArcBtn->GetObject().SetActive(true);
}

void CloudArchiveUI::SetPoints(int count) {
    ADPointCount = count;
    ADPointText->SetText(std::to_string(count));
}

}  // namespace game
