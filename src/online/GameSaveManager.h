// The one local save file: the record's object stream, enciphered, with nothing before or after it. The file
// is replaced whole or not at all. A save takes the record as it is at the call and is written in the next
// frame, or before the process exits if that comes first.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/BaseSingleton.h"

namespace game {

struct SaveData;

class GameSaveManager : public BaseSingleton<GameSaveManager> {
public:
    // Hears once whether the file was written: inside the call if the save could not even begin.
    using Done = std::function<void(bool written)>;
    // What the player is told when a save that was not refused could not be written.
    static constexpr auto FAILED_NOTICE = "存档失败，请检查存储空间";

    void OnQuit() override;
    void OnDestroy() override;

    // Saves the live record, unless it has no level or no name. It never throws, and the write does not
    // depend on the owner.
    void NormalSave(const Owner& owner, Done done);
    // A save that nobody waits for: the autosave and the saves after purchases and pet changes. The first
    // of them to fail after a write that worked tells the player; those that fail after it are only
    // logged, so that a full disk does not bring up a notice every 30 s.
    void NormalSave();
    // False when the live record has no level or no name, so that every save of it is refused.
    static bool MaySave();
    void SaveToFile(const SaveData& saveData, const Owner& owner, Done done);

    // `filePath` is a save's folder. Null when the file is missing or deciphers to nothing. Throws
    // DamagedSave for a fault of its content, and another exception when it could not be read just now.
    static std::shared_ptr<SaveData> LoadSaves(const std::filesystem::path& filePath);
    // There is one file, whatever the index. False when it is still there.
    static bool DeleteSave(int saveIndex);
    // Moves the file into the backup folder, under a name that nothing there has. Where it went, or
    // nothing when that failed.
    static std::optional<std::filesystem::path> SetSaveAside();

    static std::filesystem::path SaveFolder();
    static std::filesystem::path SaveFile();

    // The cloud save. The upload button's action: saves the live record, then uploads the file and tells
    // the player how that went. A record that may not be saved is not uploaded, and nothing is said.
    void UploadCloudSave();
    // Sends the local file as the account's one cloud file.
    void UploadCloud(Done callBack);
    // Fetches the cloud file into the folder of the downloaded copy. True when it is there.
    void DownloadCloud(Done actionResult);
    // For a save point, replaces the local file with the downloaded copy, but only with one that reads
    // and is this account's. The point is spent before the file is replaced, and given back if that
    // fails; the file replaced is moved into the backup folder first. A press while a restore is under way
    // does nothing. It speaks through the login screen.
    void CoverLocalData();
    static std::filesystem::path CloudSaveFolder();
    static std::filesystem::path CloudSaveFile();

    // Copies the files, but not the folders, of the source.
    static bool BackupFolder(const std::filesystem::path& sourceFolderPath,
                             const std::filesystem::path& destinationFolderPath);
    static bool AutoBackupSaveFile();
    static bool ManualBackupSaveFile();

private:
    struct Write {
        std::vector<std::uint8_t> plain;
        std::filesystem::path file;
        engine::Lease owner;
        Done done;
    };

    Routine EncryptAndSave(Write write);
    void WriteOldest();

    // The stages of CoverLocalData, once the copy reads: spend a point if one is held, then replace the file.
    void SpendPointForRestore(const std::vector<std::uint8_t>& copy, int held);
    void ReplaceWithCloudCopy(const std::vector<std::uint8_t>& copy);
    // False, with the local file as it was, when the copy could not take its place.
    static bool WriteCloudCopy(const std::vector<std::uint8_t>& copy);
    // Moves a save that was set aside back into its place.
    static void PutBack(const std::filesystem::path& kept);
    // Every way out of a restore passes here, with what to tell the player if anything.
    void EndRestore(std::string_view message = {});

    // Not in their routines, which would be dropped when the game ends.
    std::deque<Write> pending;
    bool restoring = false;
    // The player has heard of a failed save that nobody waited for, and no write has worked since.
    bool failureTold = false;
};

}  // namespace game
