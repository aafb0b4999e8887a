// The title screen: the login button, the start page, and the choice between loading the saved character and
// creating one. There is one save file, so a new character is refused while it would replace anything that
// has not been put safely aside.
#pragma once

#include <memory>
#include <string>

#include "config/GlobalConfig.h"
#include "core/EngineTypes.h"

namespace game {

struct SaveData;

class LoadGameUI : public Component {
public:
    void Declare(Fields& fields) override;
    void Start() override;

    // True when this version is too old to play.
    static bool CheckVersion();
    void ShowExitPanel();
    void HideExitPanel();
    void ShowLoginError();

    // After the login.
    void LaunchGame();
    void OpenStartPage();
    void ClickChooseSaveButton_0() { ChooseSlot(0); }
    void ClickChooseSaveButton_1() { ChooseSlot(1); }
    static bool CheckSave(const SaveData* save);

    void InitCreatePart();
    void ChooseCreateSex(int sex);
    void ValueChanged(const std::string& text) { createPartName = text; }
    void InitLoadPart(const std::shared_ptr<SaveData>& save);
    void OpenIsDeletePage(const std::shared_ptr<SaveData>& save);

    void AddDialogMessage(std::string_view message);

private:
    void ChooseSlot(int index);
    // Says what the file holds, on the first slot and in the notice.
    void ShowFileState();
    void ShowFigure(int sex);
    // Tells the player why not, when it returns false.
    bool MakeRoomForNewSave();
    void Create();
    void Load(std::shared_ptr<SaveData> save);
    void Delete(const SaveData& save);

    Ref<Button> launchGame;
    Ref<Object> LoginError;
    Ref<Button> errorQuit;
    Ref<Object> LowVersionPanel;

    Ref<Object> startPage;
    Ref<Button> StartGameButton;
    Ref<Button> QuitLaunchButton;

    Ref<Object> choosePage;
    Ref<Button> SaveButton_0;
    Ref<Button> SaveButton_1;
    Ref<Object> SelectedSaveButton_0;
    Ref<Object> SelectedSaveButton_1;
    Ref<Text> slotSummary;
    Ref<Image> slotPortrait;
    Ref<Text> notice;
    Ref<Image> playerImage;

    Ref<Object> createPart;
    Ref<Button> createStartButton;
    Ref<InputField> myInputField;
    Ref<Button> manButton;
    Ref<Object> manSelected;
    Ref<Button> womanButton;
    Ref<Object> womanSelected;

    Ref<Object> loadPart;
    Ref<Text> loadPartName;
    Ref<Text> loadPartLevel;
    Ref<Button> loadButton;
    Ref<Button> deleteButton;
    Ref<Object> isDeletePage;
    Ref<Button> deleteYesButton;

    Ref<Object> messageDialog;
    Ref<Text> messageDialogText;
    float animationDuration = 1;
    RoutineHandle messageTween;

    int playerSex = GlobalConfig::ManIconID;
    int saveIndex = 0;
    std::string createPartName = "小骷髅";
    // The scene lasts to the end of the frame, and a second press may come in it.
    bool playStarted = false;
};

}  // namespace game
