/*
 * Turns the live record into bytes at once, queues them, and enciphers and writes them a frame
 * later, oldest first; loading runs the other way, from file through decipherment and checks to a
 * record. The queue belongs to the manager and is emptied by the save routines, by quitting and by
 * destruction, so a routine that is dropped loses no write. Failures reach callers as false,
 * through the callback or as an empty result, except in LoadSaves, which throws so that damage can
 * be told from a passing read fault.
 */
#include "online/GameSaveManager.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "character/SaveDataManager.h"
#include "config/CsvDataMgr.h"
#include "core/ParseToolBytes.h"
#include "engine/assets/Assets.h"
#include "engine/base/Guard.h"
#include "online/AESEncrypt.h"
#include "online/SaveCheck.h"
#include "platform/DurableFile.h"
#include "screens/MessageManager.h"

namespace game {

namespace {

namespace fs = std::filesystem;

// Without a root the path would begin at the top of the file system.
fs::path UnderRoot(const std::string& path) {
    // This is no std::system_error, so the wide handler in SaveToFile takes it, while handlers for
    // file errors alone let it through.
    if (GlobalConfig::RootPath.empty()) throw std::runtime_error("there is no data folder");
    return GlobalConfig::RootPath + path;
}

// With no avatar, or one that is nowhere, the stored position stays.
void StampPosition(PlayerData& player) {
    const Object* avatar = Object::Find("Player");
    if (!avatar || avatar->ChildCount() == 0) return;
    const Vec3 position = avatar->Child(0).transform.Position();
    // One test covers all three coordinates: a NaN or an infinity in any of them makes the sum
    // non-finite, and even infinity plus minus infinity gives NaN.
    if (std::isfinite(position.x + position.y + position.z)) player.playerPosition.Set(position);
}

bool BackUpInto(const std::string& backups) {
    const int index = SaveDataManager::Instance().saveData->playerData.SaveIndex;
    // The index is appended to the folder's path, so index 2 ends in "2" and each index keeps its
    // own backups. A later backup replaces files of the same name.
    return GameSaveManager::BackupFolder(GameSaveManager::SaveFolder(),
                                         UnderRoot(backups + std::to_string(index)));
}

}  // namespace

// WriteOldest removes its entry whether or not the write works, so the loop also ends on a full
// disk.
void GameSaveManager::OnQuit() {
    while (!pending.empty()) WriteOldest();
}

// Whoever was waiting may be half gone by now.
void GameSaveManager::OnDestroy() {
    for (Write& write : pending) write.done = nullptr;
    OnQuit();
}

bool GameSaveManager::MaySave() {
    const PlayerData& player = SaveDataManager::Instance().saveData->playerData;
    return player.Level >= 1 && !player.Name.empty();
}

void GameSaveManager::NormalSave() {
    if (!MaySave()) return;
    // WriteOldest clears failureTold after any write that works, including one with its own
    // callback. Failures at 30 s and 60 s, a success at 90 s and a failure at 120 s therefore give
    // two notices.
    NormalSave(*this, [this](bool written) {
        if (written || failureTold) return;
        failureTold = true;
        MessageManager::DialogMessage(FAILED_NOTICE);
    });
}

void GameSaveManager::NormalSave(const Owner& owner, Done done) {
    SaveData& record = *SaveDataManager::Instance().saveData;
    // A refusal still has to answer, here inside the call: SaveAndQuit waits for it to quit when
    // there is no character.
    if (!MaySave()) {
        if (done) done(false);
        return;
    }
    // Both stamps go into the live record before it is turned into bytes. The id is what the
    // account check compares when the file is loaded again.
    record.playerData.TapID = GlobalConfig::TAP_ID;
    StampPosition(record.playerData);
    SaveToFile(record, owner, std::move(done));
}

void GameSaveManager::SaveToFile(const SaveData& saveData, const Owner& owner, Done done) {
    Write write{.owner = owner, .done = std::move(done)};
    // Whatever may throw here runs before anything is queued, so a failure answers once and leaves
    // no half-made write behind. The callback has already moved into `write` and must be called
    // from there.
    try {
        platform::CreateFolders(SaveFolder());
        write.file = SaveFile();
        write.plain = ParseTool::ConvertObjectToByteArray(&saveData);
    } catch (const std::exception& failure) {
        spdlog::error("加密保存失败：{}", failure.what());
        if (write.done) write.done(false);
        return;
    }
    StartRoutine(EncryptAndSave(std::move(write)));
}

Routine GameSaveManager::EncryptAndSave(Write write) {
    // Queued before the first wait, so that quitting within this frame still finds it. The routine
    // then writes the oldest entry, not necessarily its own: with A and B saved in one frame, the
    // first routine to resume writes A and the next writes B. If OnQuit has emptied the queue
    // meanwhile, nothing is left to do.
    pending.push_back(std::move(write));
    co_await NextFrame();
    if (!pending.empty()) WriteOldest();
}

void GameSaveManager::WriteOldest() {
    // Taken out of the queue before the callback runs, so that a callback that saves again does
    // not meet this entry.
    const Write write = std::move(pending.front());
    pending.pop_front();
    const bool written = AESEncrypt::EncryptData(write.plain, write.file);
    if (written) failureTold = false;
    // Only the callback depends on the owner; the file has been dealt with by now.
    if (write.done && write.owner.IsValid()) engine::Guarded([&] { write.done(written); });
}

std::shared_ptr<SaveData> GameSaveManager::LoadSaves(const fs::path& filePath) {
    // Joined as text, so the separator must come from the folder's end or the name's start. With a
    // name that starts with a slash, the path operator would discard the folder.
    const fs::path file = filePath.string() + GlobalConfig::SAVE_NAME;
    spdlog::info("LoadingPatth:  {}", file.string());
    if (!fs::exists(file)) {
        spdlog::info("文件不存在: {}", file.string());
        return nullptr;
    }
    CsvDataMgr::Init(engine::Assets::Get().Folder());
    try {
        return ReadCheckedRecord(AESEncrypt::DecryptData(file));
    } catch (const platform::crypto::Error& fault) {
        throw DamagedSave(fault.what());
    } catch (const platform::NotARegularFile& fault) {
        throw DamagedSave(fault.what());
    } catch (const std::system_error& failure) {
        // A file over the size limit will be no better on the next try, so it counts as damage.
        // Other system errors go on unchanged, and LoadGameManager then reports the file as
        // unreadable instead of damaged.
        if (failure.code() == std::errc::file_too_large) throw DamagedSave(failure.what());
        throw;
    }
}

bool GameSaveManager::DeleteSave(int /*saveIndex*/) {
    try {
        // remove() gives false when there was no file. That is only logged, because the result the
        // caller wants is already there.
        if (!fs::remove(SaveFile())) spdlog::info("{} 不存在！", SaveFile().string());
        return true;
    } catch (const std::system_error& failure) {
        spdlog::error("The save was not deleted: {}", failure.what());
        return false;
    }
}

std::optional<fs::path> GameSaveManager::SetSaveAside() {
    try {
        const fs::path kept = platform::SetAside(SaveFile(), UnderRoot(GlobalConfig::BACK_UP_PATH));
        spdlog::warn("The earlier save is kept as {}", kept.string());
        return kept;
    } catch (const std::system_error& failure) {
        spdlog::error("文件备份失败：{}", failure.what());
        return std::nullopt;
    }
}

fs::path GameSaveManager::SaveFolder() {
    return UnderRoot(GlobalConfig::LOCAL_SAVE_PATH);
}

fs::path GameSaveManager::SaveFile() {
    return SaveFolder().string() + GlobalConfig::SAVE_NAME;
}

bool GameSaveManager::BackupFolder(const fs::path& sourceFolderPath, const fs::path& destinationFolderPath) {
    try {
        if (!fs::is_directory(sourceFolderPath)) {
            spdlog::error("源文件夹不存在！");
            return false;
        }
        platform::CreateFolders(destinationFolderPath);
        for (const fs::directory_entry& entry : fs::directory_iterator(sourceFolderPath)) {
            if (!entry.is_regular_file()) continue;
            const fs::path copy = destinationFolderPath / entry.path().filename();
            spdlog::info("BackupFolder 文件夹备份 地址 ：{}", copy.string());
            // The first file that fails ends the backup with false; the copies made before it
            // stay.
            platform::ReplaceFile(copy, platform::ReadFile(entry.path(), entry.file_size()));
        }
    } catch (const std::system_error& failure) {
        spdlog::error("文件备份失败：{}", failure.what());
        return false;
    }
    spdlog::info("文件夹备份完成！");
    return true;
}

bool GameSaveManager::AutoBackupSaveFile() {
    return BackUpInto(GlobalConfig::BACK_UP_PATH);
}

bool GameSaveManager::ManualBackupSaveFile() {
    return BackUpInto(GlobalConfig::BACK_UP_PATH_MANUAL);
}

}  // namespace game
