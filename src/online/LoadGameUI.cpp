/*
 * Takes the player from the login button to play. Start either stops at the version panel or arms
 * the login button; LaunchGame then brings up the start page, and OpenStartPage reads the save
 * file and opens the slot page. From there ChooseSlot decides between the loading part and the
 * creating part, which end in Load or Create. Both hand a record to TransSaveToGsame and are
 * guarded by `playStarted`, so that play begins once. The slots and the state of the file live in
 * LoadGameManager, and the page has to be redrawn through ChooseSlot after they change.
 */
#include "online/LoadGameUI.h"

#include <algorithm>

#include "character/SaveData.h"
#include "core/ResourceManager.h"
#include "core/SceneMgr.h"
#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/CloudArchiveManager.h"
#include "online/CloudArchiveUI.h"
#include "online/CloudDotManager.h"
#include "online/CoinAndOffLineManager.h"
#include "online/GameCenter.h"
#include "online/GameSaveManager.h"
#include "online/LoadGameManager.h"
#include "platform/DeviceClock.h"

namespace game {

namespace {

// `summary` stands on the first slot while that slot has no record; an empty `notice` hides the
// notice altogether.
struct FileTexts {
    const char* summary;
    const char* notice;
};

// In the order of SaveFileState.
constexpr FileTexts FILE_TEXTS[] = {
    {"虚位以待", ""},
    {"", "本机只能保留一个角色\n删除存档一的角色后，才能创建新角色"},
    {"其他账号", "本机的存档属于其他账号\n创建新角色前，会先把它移入备份文件夹"},
    {"存档损坏", "存档已损坏，无法读取\n创建新角色前，会先把它移入备份文件夹"},
    {"无法读取", "暂时无法读取存档，原文件没有改动\n请检查文件权限与磁盘后重试"},
};

// Spaces of any width, also none.
bool IsBlank(const std::string& name) {
    // An empty name counts as blank too, since all_of is true of an empty range.
    return std::ranges::all_of(engine::DecodeUtf8(name), [](char32_t character) {
        return character <= U' ' || (character >= 0x2000 && character <= 0x200F) ||
               std::u32string_view(U"\u00A0\u202F\u205F\u2060\u3000\u3164\uFEFF").find(character) !=
                   std::u32string_view::npos;
    });
}

// What shows nothing in a name: control characters, the separators of lines and paragraphs, the blank
// Braille cell, default-ignorable characters, and combining marks with nothing visible to sit on.
std::string VisibleName(const std::string& typed) {
    std::u32string name;
    for (const char32_t character : engine::DecodeUtf8(typed)) {
        const bool control = character < U' ' || (character >= 0x7F && character <= 0x9F);
        // A combining mark is judged by the last character kept, not the last one typed. After "a"
        // an acute accent stays; at the start or after a space it is dropped. A second accent on
        // the same "a" stays as well, because the first one is not blank.
        const bool alone = engine::IsCombiningMark(character) &&
                           (name.empty() || IsBlank(engine::EncodeUtf8(name.substr(name.size() - 1))));
        // Ordinary spaces pass, so the result can still consist of nothing but spaces. Create
        // tests for that with IsBlank.
        if (control || alone || engine::IsDefaultIgnorable(character) ||
            std::u32string_view(U"\u2028\u2029\u2800").find(character) != std::u32string_view::npos) {
            continue;
        }
        name.push_back(character);
    }
    return engine::EncodeUtf8(name);
}

}  // namespace

void LoadGameUI::Declare(Fields& fields) {
    fields("launchGame", launchGame);
    fields("LoginError", LoginError);
    fields("errorQuit", errorQuit);
    fields("LowVersionPanel", LowVersionPanel);
    fields("startPage", startPage);
    fields("StartGameButton", StartGameButton);
    fields("QuitLaunchButton", QuitLaunchButton);
    fields("choosePage", choosePage);
    fields("SaveButton_0", SaveButton_0);
    fields("SaveButton_1", SaveButton_1);
    fields("SelectedSaveButton_0", SelectedSaveButton_0);
    fields("SelectedSaveButton_1", SelectedSaveButton_1);
    fields("slotSummary", slotSummary);
    fields("slotPortrait", slotPortrait);
    fields("notice", notice);
    fields("playerImage", playerImage);
    fields("createPart", createPart);
    fields("createStartButton", createStartButton);
    fields("myInputField", myInputField);
    fields("manButton", manButton);
    fields("manSelected", manSelected);
    fields("womanButton", womanButton);
    fields("womanSelected", womanSelected);
    fields("loadPart", loadPart);
    fields("loadPartName", loadPartName);
    fields("loadPartLevel", loadPartLevel);
    fields("loadButton", loadButton);
    fields("deleteButton", deleteButton);
    fields("isDeletePage", isDeletePage);
    fields("deleteYesButton", deleteYesButton);
    fields("messageDialog", messageDialog);
    fields("messageDialogText", messageDialogText);
    fields("animationDuration", animationDuration);
    // Quits at once and leaves the stored login alone, unlike the buttons that go through Logout.
    fields.Action("Quit", [] { engine::Engine::Get().Quit(); });
}

void LoadGameUI::Start() {
    CoinAndOffLineManager::Instance().InitADMsg();
    CoinAndOffLineManager::Instance().InitADSwitch();
    // Returning here leaves the login button without its listener, so a version that is too old
    // gets no further than the panel.
    if (CheckVersion()) return ShowExitPanel();
    HideExitPanel();
    CloudDotManager::Instance().loadGameUI = this;
    launchGame->onClick.SetListener(*this, [] { LoadGameManager::Instance().StoreLogin(); });
}

bool LoadGameUI::CheckVersion() {
    return CoinAndOffLineManager::Instance().CheckVersion();
}

void LoadGameUI::ShowExitPanel() {
    LowVersionPanel->SetActive(true);
}

void LoadGameUI::HideExitPanel() {
    LowVersionPanel->SetActive(false);
}

void LoadGameUI::ShowLoginError() {
    LoginError->SetActive(true);
    // The way out of a failed login is Logout, so the next run does not start from the same stored
    // login.
    errorQuit->onClick.SetListener(*this, [] { LoadGameManager::Instance().Logout(); });
}

void LoadGameUI::LaunchGame() {
    // The panel is looked up when the count arrives, not now, as it may not exist at either
    // moment. Nothing of this screen is captured, so the answer may outlast it.
    CloudDotManager::Instance().GetCloudDotNum([](int count) {
        if (CloudArchiveUI* panel = CloudArchiveManager::Instance().cloudArchiveUI.Get())
            panel->SetPoints(count);
    });
    launchGame->GetObject().SetActive(false);
    startPage->SetActive(true);
    StartGameButton->onClick.SetListener(*this, [this] { OpenStartPage(); });
    QuitLaunchButton->onClick.SetListener(*this, [this] {
        // Play that began in the second before the quit would end unsaved.
        StartGameButton->interactable = false;
        LoadGameManager::Instance().Logout();
    });
}

void LoadGameUI::OpenStartPage() {
    startPage->SetActive(false);
    choosePage->SetActive(true);
    SaveButton_0->onClick.SetListener(*this, [this] { ClickChooseSaveButton_0(); });
    SaveButton_1->onClick.SetListener(*this, [this] { ClickChooseSaveButton_1(); });
    // Must come before the slot is chosen: ChooseSlot draws from `saveDatas` and `localSave` as
    // the last reading left them.
    LoadGameManager::Instance().LoadLocalSave();
    ClickChooseSaveButton_0();
}

bool LoadGameUI::CheckSave(const SaveData* save) {
    return LoadGameManager::PassesAccountCheck(save);
}

// Redraws the whole slot page, so it also serves as the refresh after a deletion or a refused
// creation. The chosen slot swaps its button for its selected look: with index 1, SaveButton_0 and
// SelectedSaveButton_1 show and the other two are hidden. An index other than 0 or 1 makes `at`
// throw.
void LoadGameUI::ChooseSlot(int index) {
    saveIndex = index;
    SaveButton_0->GetObject().SetActive(index != 0);
    SelectedSaveButton_0->SetActive(index == 0);
    SaveButton_1->GetObject().SetActive(index != 1);
    SelectedSaveButton_1->SetActive(index == 1);
    const auto& save = LoadGameManager::Instance().saveDatas.at(index);
    // InitLoadPart reads the record without testing for null, so an empty slot has to take the
    // other branch.
    CheckSave(save.get()) ? InitLoadPart(save) : InitCreatePart();
    ShowFileState();
}

void LoadGameUI::ShowFileState() {
    const auto& manager = LoadGameManager::Instance();
    // The state's number is the row: Damaged is 3 and picks the fourth entry. A new state needs
    // its row at the same position, or the texts shift or the index runs past the end.
    const FileTexts& texts = FILE_TEXTS[static_cast<int>(manager.localSave)];
    // Slot 0 is read whichever slot is chosen, because the summary, portrait and notice describe
    // the file and not the selection.
    const SaveData* saved = manager.saveDatas[0].get();
    slotSummary->SetText(saved ? saved->playerData.Name : texts.summary);
    slotPortrait->GetObject().SetActive(saved != nullptr);
    if (saved) {
        ResourceManager::Instance().LoadInto(
            *slotPortrait, GlobalConfig::PlayerHeadIcon + std::to_string(saved->playerData.Sex));
    }
    notice->SetText(texts.notice);
    notice->GetObject().SetActive(!notice->GetText().empty());
}

void LoadGameUI::ShowFigure(int sex) {
    ResourceManager::Instance().LoadInto(*playerImage, GlobalConfig::PathPlayerImage + std::to_string(sex));
}

void LoadGameUI::InitCreatePart() {
    createPart->SetActive(true);
    loadPart->SetActive(false);
    // Sex and name are filled in from the members that the listeners below keep up to date, so
    // what the player entered survives a change of slot or a refusal.
    ChooseCreateSex(playerSex);
    myInputField->SetText(createPartName);
    manButton->onClick.SetListener(*this, [this] { ChooseCreateSex(GlobalConfig::ManIconID); });
    womanButton->onClick.SetListener(*this, [this] { ChooseCreateSex(GlobalConfig::WomanIconID); });
    myInputField->onValueChanged.SetListener(*this, [this](const std::string& text) { ValueChanged(text); });
    createStartButton->onClick.SetListener(*this, [this] { Create(); });
}

void LoadGameUI::ChooseCreateSex(int sex) {
    manSelected->SetActive(sex == GlobalConfig::ManIconID);
    // Compared with the man's number both times, so exactly one of the two marks shows, whatever
    // number comes in.
    womanSelected->SetActive(sex != GlobalConfig::ManIconID);
    playerSex = sex;
    ShowFigure(sex);
}

// The file is read again, as it may have changed or become readable since the page opened.
bool LoadGameUI::MakeRoomForNewSave() {
    auto& manager = LoadGameManager::Instance();
    manager.LoadLocalSave();
    // Stays null, meaning there is room, when the file is missing or has just been set aside. The
    // order of the tests matters: SetSaveAside moves the file, and is reached only for one that is
    // damaged or another account's, never for the player's own or an unreadable one.
    const char* refusal = nullptr;
    if (manager.localSave == SaveFileState::Own) {
        refusal = "只有一份存档，请先删除已有角色";
    } else if (manager.localSave == SaveFileState::Unreadable) {
        refusal = "无法读取存档，暂不能创建角色";
    } else if (manager.localSave != SaveFileState::Missing && !GameSaveManager::SetSaveAside()) {
        refusal = "原存档备份失败，暂不能创建角色";
    }
    if (!refusal) return true;
    // The new reading may have changed slot 0 and the file's state, so the page is redrawn before
    // the refusal is shown.
    ChooseSlot(saveIndex);
    AddDialogMessage(refusal);
    return false;
}

void LoadGameUI::Create() {
    if (playStarted) return;
    // Cleaned first and tested afterwards: a tab and a space become a single space, which IsBlank
    // then refuses.
    const std::string name = VisibleName(createPartName);
    if (IsBlank(name)) return AddDialogMessage("请输入角色名字");
    if (!MakeRoomForNewSave()) return;
    // Set only after the last possible refusal; any earlier, and a refused player could not try
    // again.
    playStarted = true;

    const auto save = std::make_shared<SaveData>();
    save->playerData = {.Name = name, .Level = 1, .Sex = playerSex, .SaveIndex = saveIndex};
    save->createTimeStamp = std::chrono::system_clock::to_time_t(platform::DeviceClock::Now());
    // The slot and TransSaveToGsame receive the same record, not copies of it.
    LoadGameManager::Instance().saveDatas.at(saveIndex) = save;
    LoadGameManager::TransSaveToGsame(save);
    GameCenter::ChangeScene(GlobalConfig::MENU_SCENE);
    GameCenter::Instance().IniteManagers();
}

void LoadGameUI::InitLoadPart(const std::shared_ptr<SaveData>& save) {
    loadPart->SetActive(true);
    createPart->SetActive(false);
    loadPartName->SetText(save->playerData.Name);
    loadPartLevel->SetText(std::to_string(save->playerData.Level));
    ShowFigure(save->playerData.Sex);
    // Both listeners hold a share of the record, which keeps it alive for them even if the slot is
    // emptied or read anew.
    loadButton->onClick.SetListener(*this, [this, save] { Load(save); });
    deleteButton->onClick.SetListener(*this, [this, save] { OpenIsDeletePage(save); });
}

void LoadGameUI::Load(std::shared_ptr<SaveData> save) {
    // The exchange tests and sets in one step: the first press gets false and goes on, a second
    // gets true and returns. Nothing below can refuse, so the flag needs no later place as in
    // Create.
    if (std::exchange(playStarted, true)) return;
    LoadGameManager::TransSaveToGsame(std::move(save));
    GameCenter::Instance().IniteManagers();
    SceneMgr::LoadLevelAsync(SceneName::MenuScene);
}

void LoadGameUI::OpenIsDeletePage(const std::shared_ptr<SaveData>& save) {
    isDeletePage->SetActive(true);
    // Delete receives a reference to the listener's own share, so the record outlives the emptying
    // of its slot there.
    deleteYesButton->onClick.SetListener(*this, [this, save] { Delete(*save); });
}

void LoadGameUI::Delete(const SaveData& save) {
    auto& manager = LoadGameManager::Instance();
    isDeletePage->SetActive(false);
    // On failure the slot keeps its record, since the file is still there to be loaded.
    if (!manager.DeleteSave(save)) return AddDialogMessage("删除失败");
    manager.saveDatas.at(saveIndex) = nullptr;
    ChooseSlot(saveIndex);
}

void LoadGameUI::AddDialogMessage(std::string_view message) {
    messageDialogText->SetText(message);
    // An earlier message's animation must be stopped first, or its ending would hide the new
    // message too soon.
    messageTween.Stop();
    // Shrunk before it is activated, so that it does not appear at the full size left by the
    // previous message.
    messageDialog->transform.localScale = Vec3(0);
    messageDialog->SetActive(true);
    // The dialog closes when the growing ends, so `animationDuration` is also how long the message
    // can be read: one second at the default of 1.
    messageTween = engine::Tween(*this, *messageDialog, animationDuration, engine::ease::OutElastic)
                       .Scale(Vec3(1), [this] { messageDialog->SetActive(false); });
}

}  // namespace game
