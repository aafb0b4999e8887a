// The cloud side of GameSaveManager: the upload from play, and the download and restore on the login screen.
#include <spdlog/spdlog.h>

#include "character/SaveData.h"
#include "character/SaveDataManager.h"
#include "config/CsvDataMgr.h"
#include "engine/assets/Assets.h"
#include "online/AESEncrypt.h"
#include "online/AppRemoteConfigManager.h"
#include "online/CloudArchiveManager.h"
#include "online/CloudArchiveUI.h"
#include "online/CloudDotManager.h"
#include "online/GameSaveManager.h"
#include "online/GameServer.h"
#include "online/LoadGameManager.h"
#include "online/OwnedCallback.h"
#include "online/SaveCheck.h"
#include "online/WebRequestTool.h"
#include "online/signing/RequestDataEncrptManager.h"
#include "platform/DurableFile.h"
#include "screens/MessageManager.h"

namespace game {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view NO_POINT = "存档点数不足！";

// The upload leaves out what says which phone sends it.
StringDictionary UploadParameters() {
    StringDictionary parameters;
    for (const auto& [key, value] : AppRemoteConfigManager::PublicUrlRequestPqrams) {
        if (key != "phoneVersion" && key != "deviceBrand") parameters.Add(key, value);
    }
    return parameters;
}

// The copy as it will be written, if it deciphers to a sound record of this account.
std::optional<std::vector<std::uint8_t>> ReadCloudCopy(const fs::path& file) {
    try {
        std::vector<std::uint8_t> copy = platform::ReadFile(file, AESEncrypt::MAX_FILE_BYTES);
        CsvDataMgr::Init(engine::Assets::Get().Folder());
        // Deciphers the bytes just read and not the file again, so what is checked here is exactly
        // what is written later. A null record fails the account check as well.
        const auto record = ReadCheckedRecord(AESEncrypt::DecryptData(copy));
        if (LoadGameManager::PassesAccountCheck(record.get())) return copy;
        spdlog::warn("The downloaded save is not this account's");
    } catch (const std::exception& failure) {
        spdlog::error("The downloaded save cannot be read: {}", failure.what());
    }
    return std::nullopt;
}

// May be null, so callers test it each time, also in answers that come frames later.
CloudArchiveUI* Panel() {
    return CloudArchiveManager::Instance().cloudArchiveUI.Get();
}

}  // namespace

void GameSaveManager::UploadCloudSave() {
    SaveData& record = *SaveDataManager::Instance().saveData;
    // The same rule as MaySave, tested first because NormalSave would answer a refusal with false
    // and so bring up the failure message.
    if (record.playerData.Level < 1 || record.playerData.Name.empty()) return;
    NormalSave(*this, [this](bool written) {
        if (!written) return MessageManager::DialogMessage("云存档上传失败，请重试！");
        // Has to wait for the callback: the save is written a frame after the call, and an upload
        // started right away would send the previous file.
        UploadCloud([](bool uploaded) {
            MessageManager::DialogMessage(uploaded ? "云存档上传成功！" : "云存档上传失败，请重试！");
        });
    });
}

void GameSaveManager::UploadCloud(Done callBack) {
    std::string signedText;
    // Signing and making the folder come before the request, while `callBack` is still here to be
    // told of a failure. From the request on, it belongs to the handler.
    try {
        signedText = RequestDataEncrptManager::GetEncryptParams(UploadParameters(), {GameServer::FILE_ID});
        platform::CreateFolders(SaveFolder());
    } catch (const std::exception& failure) {
        spdlog::error("The save was not uploaded: {}", failure.what());
        if (callBack) callBack(false);
        return;
    }
    WebRequestTool::UploadByPost(
        SaveFile(), AppRemoteConfigManager::BusinessBaseUrl + GlobalConfig::FileUploadUrl, signedText,
        [done = OwnedCallback(*this, std::move(callBack))](const std::string& text, bool ok) {
            // A transfer that worked is not enough: the reply must also parse and carry the code
            // "0".
            const bool uploaded = ok && !GameServerReply::Parse(text).failure;
            if (uploaded) spdlog::info("上传成功");
            done(uploaded);
        });
}

void GameSaveManager::DownloadCloud(Done actionResult) {
    const auto done = OwnedCallback(*this, std::move(actionResult));
    try {
        platform::CreateFolders(CloudSaveFolder());
    } catch (const std::system_error& failure) {
        // Only logged, and the request still goes out; the answer depends on whether the file is
        // there at the end.
        spdlog::error("There is no folder for the downloaded save: {}", failure.what());
    }
    GameServer::Post(GlobalConfig::FileDownloadUrl, {GameServer::FILE_ID},
                     [done](const GameServerReply& reply) {
                         // The reply's data is the address for the second request, so an empty one
                         // leaves nothing to fetch, even in an accepted reply.
                         if (reply.failure || reply.data.empty()) return done(false);
                         WebRequestTool::DownloadFile(reply.data, CloudSaveFile(), [done](bool downloaded) {
                             done(downloaded && fs::exists(CloudSaveFile()));
                         });
                     });
}

void GameSaveManager::CoverLocalData() {
    if (restoring) return;
    CloudDotManager& dots = CloudDotManager::Instance();
    if (!fs::exists(CloudSaveFile())) return dots.Popup("云存档不存在！");
    auto copy = ReadCloudCopy(CloudSaveFile());
    if (!copy) return dots.Popup("读取失败");

    // Set only after the checks above, whose early returns do not pass through EndRestore. From
    // here each outcome must reach EndRestore, or later presses would do nothing.
    restoring = true;
    dots.GetCloudDotNum([this, copy = std::move(*copy)](int held) { SpendPointForRestore(copy, held); },
                        [this](ServerFailure) { EndRestore(); });
}

void GameSaveManager::SpendPointForRestore(const std::vector<std::uint8_t>& copy, int held) {
    // With no point held, the request to spend one is never sent.
    if (held <= 0) return EndRestore(NO_POINT);
    // The closures carry the checked bytes along, so a change to the downloaded file meanwhile has
    // no effect. Refused means that no point was taken, and the player is told so. After NoAnswer
    // the point may or may not be spent, so the restore ends without a claim about points.
    CloudDotManager::Instance().SubCloudDot(
        [this, copy](int) {
            // Comes first, so that an exception while replacing the file cannot leave `restoring`
            // set.
            EndRestore();
            ReplaceWithCloudCopy(copy);
        },
        [this](ServerFailure failure) { EndRestore(failure == ServerFailure::Refused ? NO_POINT : ""); });
}

void GameSaveManager::EndRestore(std::string_view message) {
    restoring = false;
    if (!message.empty()) CloudDotManager::Instance().Popup(message);
}

// The point is spent by now. The local file, which may hold another account's character, is kept in the
// backups, and comes back if the copy cannot take its place.
void GameSaveManager::ReplaceWithCloudCopy(const std::vector<std::uint8_t>& copy) {
    CloudDotManager& dots = CloudDotManager::Instance();
    if (!WriteCloudCopy(copy)) {
        dots.Popup("读取失败");
        // Gives back the one point spent above. The panel is looked up when the answer arrives,
        // since it may have gone by then.
        dots.EditCloudDot(1, [](int count) {
            if (CloudArchiveUI* panel = Panel()) panel->SetPoints(count);
        });
        return;
    }
    try {
        // A copy left in place would be found by the next press and could cost another point.
        // Failing to remove it does not undo the restore, so that is only a warning.
        fs::remove(CloudSaveFile());
    } catch (const std::system_error& failure) {
        spdlog::warn("The downloaded save stays: {}", failure.what());
    }
    dots.Popup("读取云存档成功！");
    if (CloudArchiveUI* panel = Panel()) {
        panel->cloudSaveData = nullptr;
        panel->SetPoints(panel->ADPointCount);
    }
    // Reads the new file back, so that the login screen's state and record match what is now on
    // disk.
    LoadGameManager::Instance().LoadLocalSave();
}

bool GameSaveManager::WriteCloudCopy(const std::vector<std::uint8_t>& copy) {
    std::optional<fs::path> kept;
    try {
        platform::CreateFolders(SaveFolder());
        // symlink_status looks at the entry itself. A link whose target is gone thus counts as
        // present and is set aside, where a plain exists() would call it missing.
        if (fs::exists(fs::symlink_status(SaveFile()))) {
            kept = SetSaveAside();
            // Without a kept copy the local file is not touched.
            if (!kept) return false;
        }
        platform::ReplaceFile(SaveFile(), copy);
        return true;
    } catch (const platform::FolderNotSynced& failure) {
        // Counted as a success: the copy is taken to be in its place, so the kept save must not be
        // moved back over it.
        spdlog::error("{}", failure.what());
        return true;
    } catch (const std::system_error& failure) {
        spdlog::error("The downloaded save was not restored: {}", failure.what());
    }
    // Empty when there was no local file before, and then there is nothing to bring back.
    if (kept) PutBack(*kept);
    return false;
}

void GameSaveManager::PutBack(const fs::path& kept) {
    try {
        platform::MoveFile(kept, SaveFile());
    } catch (const std::system_error& failure) {
        // The restore has already failed at this point, so the caller returns the point in this
        // case too.
        spdlog::error("The local save stays in the backups: {}", failure.what());
    }
}

fs::path GameSaveManager::CloudSaveFolder() {
    if (GlobalConfig::RootPath.empty()) throw std::runtime_error("there is no data folder");
    return GlobalConfig::RootPath + GlobalConfig::CLOUD_SAVE_PATH;
}

fs::path GameSaveManager::CloudSaveFile() {
    // The file name is that of the local save; only the folder tells the two apart.
    return CloudSaveFolder().string() + GlobalConfig::SAVE_NAME;
}

}  // namespace game
