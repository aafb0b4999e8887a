/*
 * Passes the cloud panel's buttons on to the managers that do the work, and refreshes the panel
 * when a download ends. Replies come through callbacks, so the panel is looked up again at each
 * use and skipped when it has gone.
 */
#include "online/CloudArchiveManager.h"

#include "character/CurrencyManager.h"
#include "config/GlobalConfig.h"
#include "online/CloudArchiveUI.h"
#include "online/CloudDotManager.h"
#include "online/CoinAndOffLineManager.h"
#include "online/GameSaveManager.h"

namespace game {

void CloudArchiveManager::AddADPoint() {
    CloudDotManager::Instance().AddCloudDotNum();
}

void CloudArchiveManager::LoadCloudArc() {
    CurrencyManager::CheckOrAddADCounts(
        *this, GlobalConfig::DayPullCountsUrl, GlobalConfig::DayCloudADType, [this](int downloadsToday) {
            CloudDotManager& dots = CloudDotManager::Instance();
            // The count includes this request: with a limit of 3, the third download arrives as 3
            // and passes, and the fourth is refused.
            if (downloadsToday > CoinAndOffLineManager::Instance().maxDownloadADNum)
                return dots.Popup("本日云存档下载次数达到上限！");
            GameSaveManager::Instance().DownloadCloud([this](bool downloaded) {
                CloudDotManager& dots = CloudDotManager::Instance();
                if (!downloaded) return dots.Popup("云存档下载失败，请重试！");
                dots.Popup("云存档下载成功！");
                if (CloudArchiveUI* panel = cloudArchiveUI.Get()) {
                    // The copy is read first, because InitCloudArcInfoPanel decides what to show
                    // from the cloudSaveData that this sets.
                    panel->LoadCloudArcInfo();
                    panel->InitCloudArcInfoPanel();
                }
            });
        });
}

void CloudArchiveManager::CoverCloudArc() {
    GameSaveManager::Instance().CoverLocalData();
    if (CloudArchiveUI* panel = cloudArchiveUI.Get()) panel->CloseCloudArcInfoPanel();
}

}  // namespace game
