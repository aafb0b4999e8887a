// The cloud panel of the login screen. Its component sits on an object that is always shown, so that it
// has started, and registered with CloudArchiveManager, before the login ends; its buttons and the point
// display are on the start page, and the info panel is a dialog of its own.
#pragma once

#include <memory>

#include "core/EngineTypes.h"

namespace game {

struct SaveData;

class CloudArchiveUI : public Component {
public:
    void Declare(Fields& fields) override;
    void Start() override;

    // Shows the download button, the ad button and the point display while the operator's switch is on.
    void CheckSwitch();
    void OpenCloudArcInfoPanel();
    // Reads the downloaded copy; a damaged one, or another account's, counts as none.
    void LoadCloudArcInfo();
    void InitCloudArcInfoPanel();
    void CloseCloudArcInfoPanel();
    void HideAllTips();
    void ShowLackADPointTip();
    void HideLackADPointTip();
    // Nothing calls it, and it does nothing.
    void UpdateCloudPoint() {}

    // The count and its text.
    void SetPoints(int count);

    std::shared_ptr<SaveData> cloudSaveData;
    int ADPointCount = 0;

private:
    Ref<Button> AddADPointBtn;
    Ref<Button> LoadCloudArcBtn;
    Ref<Object> CloudArcInfoPanel;
    Ref<Button> CoverCloudArcBtn;
    Ref<Button> CloseCloudArcInfoBtn;
    Ref<Text> ADPointText;
    Ref<Text> CloudArcInfoText;
    Ref<Object> LackADPointTip;
};

}  // namespace game
