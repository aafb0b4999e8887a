/*
 * Reads and changes the server's count of save points, and puts the checks for earning and
 * spending in front. Earning runs through AddCloudDotNum, a video and then AddCloudDot; spending
 * runs through SubCloudDotNum and then SubCloudDot. Both end in EditCloudDot, whose reply is the
 * new count, so no total is worked out here. Each step starts in the callback of the one before.
 */
#include "online/CloudDotManager.h"

#include <fmt/core.h>
#include <spdlog/spdlog.h>

#include "character/CurrencyManager.h"
#include "config/GlobalConfig.h"
#include "online/AppRemoteConfigManager.h"
#include "online/CloudArchiveManager.h"
#include "online/CloudArchiveUI.h"
#include "online/CoinAndOffLineManager.h"
#include "online/DecimalNumber.h"
#include "online/GameServer.h"
#include "online/LoadGameUI.h"
#include "online/RewardAdManager.h"

namespace game {

namespace {

constexpr auto FAILURE_TEXT = "更新失败";

// The operator may change it at any time, so it is read at each press.
int PointCap() {
    const std::string text = AppRemoteConfigManager::GetAdconfigsInfoValue("MaxDownLoadDotNum", "");
    // Remote text that is not a number falls back on the limit that CoinAndOffLineManager holds.
    if (const auto cap = DecimalNumber(text)) return *cap;
    return CoinAndOffLineManager::Instance().maxDownloadDotNum;
}

void ShowOnPanel(int count) {
    if (CloudArchiveUI* panel = CloudArchiveManager::Instance().cloudArchiveUI.Get()) panel->SetPoints(count);
}

}  // namespace

void CloudDotManager::GetCloudDotNum(std::function<void(int)> callback, Failed failed) {
    GameServer::PostForNumber(
        GlobalConfig::GetAdvRecordUrl, {}, FAILURE_TEXT,
        [callback = std::move(callback)](int count) {
            spdlog::info("Save points held: {}", count);
            if (callback) callback(count);
        },
        std::move(failed));
}

void CloudDotManager::EditCloudDot(int advThing, std::function<void(int)> callback, Failed failed) {
    GameServer::PostForNumber(
        GlobalConfig::AdvRecordUrl, {fmt::format("advThing={}", advThing)}, FAILURE_TEXT,
        [callback = std::move(callback)](int count) {
            if (callback) callback(count);
        },
        std::move(failed));
}

void CloudDotManager::AddCloudDot() {
    EditCloudDot(1, [this](int count) {
        ShowOnPanel(count);
        // Today's tally goes up only after the server has confirmed the point, so a grant that
        // fails does not use up part of the daily limit.
        CurrencyManager::CheckOrAddADCounts(*this, GlobalConfig::UpdateDayADCountsUrl,
                                            GlobalConfig::DayCloudADType);
        Popup(fmt::format("当前存档点数：{}/20", count));
    });
}

void CloudDotManager::SubCloudDot(std::function<void(int)> spent, Failed failed) {
    EditCloudDot(
        -1,
        [spent = std::move(spent)](int count) {
            if (CloudArchiveUI* panel = CloudArchiveManager::Instance().cloudArchiveUI.Get())
                panel->ADPointCount = count;
            if (spent) spent(count);
        },
        std::move(failed));
}

void CloudDotManager::AddCloudDotNum() {
    // One cap, read at the press, limits both the points earned today and the points held, so the
    // two checks agree even if the configuration changes between them. With a cap of 20, 19 earned
    // and 20 held is refused, while 19 and 19 leads to the video.
    const int cap = PointCap();
    CurrencyManager::CheckOrAddADCounts(
        *this, GlobalConfig::CheckDayADCountsUrl, GlobalConfig::DayCloudADType, [this, cap](int earnedToday) {
            if (earnedToday >= cap) return Popup("当日存档点获取数量已达上限");
            GetCloudDotNum([this, cap](int held) {
                if (held >= cap) return Popup("当前存档点数量已达上限");
                RewardAdManager::ShowRewardAD([] { CloudDotManager::Instance().AddCloudDot(); });
            });
        });
}

void CloudDotManager::SubCloudDotNum(const std::function<void(bool)>& callback) {
    // The callback is called without a test, so it must not be empty. The lambdas copy it, because
    // the caller's reference may be gone when a reply comes.
    const auto refused = [callback](ServerFailure) { callback(false); };
    GetCloudDotNum(
        [this, callback, refused](int held) {
            // With 0 points the answer is false and no spend is sent.
            if (held <= 0) return callback(false);
            SubCloudDot([callback](int) { callback(true); }, refused);
        },
        refused);
}

void CloudDotManager::Popup(std::string_view message) const {
    // Without the login screen the message is dropped, so callers need no check of their own.
    if (LoadGameUI* screen = loadGameUI.Get()) screen->AddDialogMessage(message);
}

}  // namespace game
