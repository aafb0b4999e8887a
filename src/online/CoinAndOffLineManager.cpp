/*
 * Holds the operator's limits and switches, starts idling by saving its marks and quitting, and
 * pays premium currency for adverts. Init takes over the remote values, which the other methods
 * then read from fields. Starting an idle goes from the marks through the save and, for the high
 * type, the payment to the quit; idleStarting blocks a second start meanwhile. An advert goes from
 * the local balance through the daily count and the optional video to the payment, and only then
 * to the tally.
 */
#include "online/CoinAndOffLineManager.h"

#include <fmt/core.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>

#include "character/CurrencyManager.h"
#include "character/PlayerData.h"
#include "character/PlayerDataManager.h"
#include "config/GlobalConfig.h"
#include "core/TimeManager.h"
#include "core/Timer.h"
#include "engine/Engine.h"
#include "engine/desktop/Desktop.h"
#include "fight/FightManagerBase.h"
#include "fight/OfflineFightBalance.h"
#include "online/AppRemoteConfigManager.h"
#include "online/CoinAndOffLineUI.h"
#include "online/CommonPluginManager.h"
#include "online/DecimalNumber.h"
#include "online/GameSaveManager.h"
#include "online/RewardAdManager.h"
#include "online/UrlEncoding.h"
#include "platform/Settings.h"
#include "platform/WebAddress.h"
#include "screens/MessageManager.h"
#include "screens/StateUI.h"
#include "screens/UIManager.h"

namespace game {

namespace {

std::string RemoteText(std::string_view name) {
    return AppRemoteConfigManager::GetAdconfigsInfoValue(name, CoinAndOffLineManager::NOT_SET);
}

void ReadNumber(std::string_view name, int& field) {
    // A value that is missing or not a number leaves the field alone, so the previous limit stays
    // in force.
    if (const auto value = DecimalNumber(RemoteText(name))) field = *value;
}

bool IsSet(std::string_view text) {
    // RemoteText gives NOT_SET for a missing entry, while an entry that is present may still be
    // empty; both count as unset.
    return !text.empty() && text != CoinAndOffLineManager::NOT_SET;
}

PlayerData& Player() {
    // The player data has to be loaded by now, since the pointer is used without a test.
    return *PlayerDataManager::Instance().playerData;
}

}  // namespace

void CoinAndOffLineManager::InitADMsg() {
    ReadNumber("MaxYuanBaoNum", maxYuanBaoNumber);
    ReadNumber("YuanBaoNum", yuanBaoNumber);
    ReadNumber("SwitchVersionCode", switchVersionCode);
    ReadNumber("MaxRewardADNum", maxRewardADNum);
    ReadNumber("MaxDownloadADNum", maxDownloadADNum);
    // Unlike the numbers, the two texts are overwritten each time, so a missing entry replaces an
    // earlier address or group number with NOT_SET.
    downloadURL = RemoteText("downloadUrl");
    QQNumb = RemoteText("QQNumb");
    ReadNumber("MaxDownLoadDotNum", maxDownloadDotNum);
}

void CoinAndOffLineManager::InitADSwitch() {
    // A zone that is absent turns its feature off, also when it was on before.
    switchDownGameurl = AppRemoteConfigManager::GetAdconfigDisplay("switch_down_gameurl", false);
    yuanBaoADSwitch = AppRemoteConfigManager::GetAdconfigDisplay("yuanBao_AD_switch", false);
    archiveADSwitch = AppRemoteConfigManager::GetAdconfigDisplay("archive_AD_switch", false);
}

void CoinAndOffLineManager::Init() {
    InitADMsg();
    InitADSwitch();
}

bool CoinAndOffLineManager::CheckVersion() const {
    // True for a build older than the operator's number: with 12 set, version 11 gives true and 12
    // gives false.
    return CommonPluginManager::GetAppVersionCode() < switchVersionCode;
}

// ---- Idling ----

void CoinAndOffLineManager::OpenOffLinePage() {
    PlayerData& player = Player();
    player.OfflineMap = FightManagerBase::mMapID;
    // Without a positive map number nothing is worked out, and the page keeps what it showed.
    if (player.OfflineMap <= 0) return;
    player.offLineData = OfflineFightBalance::CalculateOfflineData(player.OfflineMap);
    // The damage is at most 99999, so it fits.
    if (!player.offLineData.empty() && coinAndOffLineUI)
        coinAndOffLineUI->InitOffLine(static_cast<int>(player.offLineData[0]));
}

std::optional<CoinAndOffLineManager::IdleMarks> CoinAndOffLineManager::TakeMarks() {
    const int map = FightManagerBase::mMapID;
    // A negative number means that there is no map to idle on: the player is told, and the empty
    // result stops the caller before anything is changed.
    if (map < 0) {
        MessageManager::DialogMessage("请在怪物地图挂机");
        return std::nullopt;
    }
    return IdleMarks{map, OfflineFightBalance::CalculateOfflineData(map)};
}

void CoinAndOffLineManager::StartNormalType() {
    // A second start during the save would copy the marks already set as its "before", and undoing
    // it would then leave the idle in place.
    if (idleStarting) return;
    if (auto marks = TakeMarks()) StartIdle(std::move(*marks), false);
}

void CoinAndOffLineManager::StartHighType() {
    if (idleStarting) return;
    if (auto marks = TakeMarks()) StartIdle(std::move(*marks), true);
}

// The marks are those of the press: the fight may have ended by the time the file is written or the server
// answers. The price is charged once the idle is in the file, so that a save that fails costs nothing and
// nothing has to be given back.
void CoinAndOffLineManager::StartIdle(IdleMarks marks, bool highType) {
    idleStarting = true;
    PlayerData& player = Player();
    // The copy has to be taken before the first mark is set. The callbacks keep their own copies,
    // as they run after this method has returned.
    const PlayerData before = player;
    player.OfflineMap = marks.map;
    player.OffLineTime = TimeManager::Instance().GetCurTimeStamp();
    player.IsOffLine = true;
    player.IsHighType = highType;
    player.offLineData = std::move(marks.data);
    GameSaveManager::Instance().NormalSave(*this, [this, before, highType](bool written) {
        if (!written) {
            // Quitting now would lose the time away.
            TakeMarksBack(before);
            MessageManager::DialogMessage("存档失败，未能开始挂机");
            return;
        }
        // The normal type is free, so the written file is enough to quit. The high type quits only
        // once its price has been taken.
        if (!highType) return QuitSoon();
        CurrencyManager::ConsumeYuanBao(
            *this, HIGH_TYPE_PRICE, [this] { QuitSoon(); },
            [this, before](ServerFailure) {
                // The file holds an idle that was not paid for, and the next save takes it out.
                TakeMarksBack(before);
                GameSaveManager::Instance().NormalSave();
            });
    });
}

void CoinAndOffLineManager::QuitSoon() {
    // idleStarting stays set during the delay, so neither type can be started again before the
    // game quits.
    Timer::DelayCallBack(*this, QUIT_DELAY, [](const EventArgs&) { engine::Engine::Get().Quit(); });
}

// The marks must not reach a later save.
void CoinAndOffLineManager::TakeMarksBack(const PlayerData& before) {
    PlayerData& player = Player();
    // Only the five marks go back, not the whole PlayerData, so other progress made while the save
    // or the payment was under way is kept.
    player.OfflineMap = before.OfflineMap;
    player.OffLineTime = before.OffLineTime;
    player.IsOffLine = before.IsOffLine;
    player.IsHighType = before.IsHighType;
    player.offLineData = before.offLineData;
    // Cleared last, once the marks are back, so that the next attempt takes a clean copy.
    idleStarting = false;
}

// ---- Premium currency ----

void CoinAndOffLineManager::OpenGoldCoinPage() {
    if (coinAndOffLineUI) coinAndOffLineUI->Init();
}

int CoinAndOffLineManager::AdGrant(int balance, int cap, int grant) {
    // The grant is cut to the room that is left: balance 95, cap 100 and grant 10 give 5. The
    // subtraction is done in 64 bits so that it cannot overflow. A balance above the cap would
    // give a negative result, which PlayAD rules out by returning first.
    return static_cast<int>(std::min<std::int64_t>(grant, std::int64_t{cap} - balance));
}

void CoinAndOffLineManager::PlayAD() {
    const int balance = CurrencyManager::LocalYuanBaoCount;
    if (balance >= maxYuanBaoNumber) {
        MessageManager::DialogMessage("元宝数量已达上限");
        return;
    }
    // The amount is fixed at the press and carried through the callbacks, so a balance or a
    // setting that changes during the video does not alter the payment.
    const int grant = AdGrant(balance, maxYuanBaoNumber, yuanBaoNumber);
    CurrencyManager::CheckOrAddADCounts(
        *this, GlobalConfig::CheckDayADCountsUrl, GlobalConfig::DayYuanBaoADType, [this, grant](int count) {
            // The limit itself is still allowed.
            if (count > maxRewardADNum) {
                MessageManager::DialogMessage("当日看广告获得元宝数量已达上限");
                return;
            }
            const auto reward = [this, grant] { RewardAD(grant); };
            // With the switch off the reward is paid at once, without a video; the daily limit
            // applies either way.
            if (yuanBaoADSwitch) {
                RewardAdManager::ShowRewardAD(reward);
            } else {
                reward();
            }
        });
}

void CoinAndOffLineManager::RewardAD(int grant) {
    CurrencyManager::AddYuanBao(
        *this, grant,
        [this] {
            // Both displays may be gone when the reply comes, so each is tested.
            if (coinAndOffLineUI) coinAndOffLineUI->InitGoldCoin();
            if (auto& state = UIManager::Instance().stateUI) state->UpdateGoldCoin();
            // The advert is added to today's tally only once the currency has been paid, so a
            // failed payment does not use up a try.
            CurrencyManager::CheckOrAddADCounts(*this, GlobalConfig::UpdateDayADCountsUrl,
                                                GlobalConfig::DayYuanBaoADType);
        },
        // The video was watched, so the player hears that it paid nothing.
        [](ServerFailure) { MessageManager::DialogMessage(PAYMENT_FAILED); });
}

// ---- Addresses ----

std::string CoinAndOffLineManager::GroupLink(std::string_view prefix, std::string_view number) {
    if (prefix.empty() || !IsSet(number)) return {};
    // The query is appended directly, so the prefix has to end where a parameter can begin. The
    // number comes from the server and is encoded, so that a character such as & in it cannot
    // start another parameter.
    return fmt::format("{}src_type=internal&version=1&uin={}&card_type=group&source=qrcode", prefix,
                       UrlEncoding::FormValue(number));
}

bool CoinAndOffLineManager::HasGroup() const {
    // Builds the same link as JumpToQQGroup, so the two agree on whether there is a group to open.
    return !GroupLink(platform::Settings::Text("GroupLinkPrefix"), QQNumb).empty();
}

void CoinAndOffLineManager::JumpToQQGroup() {
    const std::string link = GroupLink(platform::Settings::Text("GroupLinkPrefix"), QQNumb);
    // An unset group does nothing and is not logged; only a link that fails to open leaves a
    // warning.
    if (!link.empty() && !engine::Desktop::OpenUrl(link)) spdlog::warn("The group's page did not open");
}

void CoinAndOffLineManager::DownloadAD() {
    // The address is text from the server, so its form is tested at each press before the desktop
    // is asked to open it.
    if (!platform::IsWebAddress(downloadURL)) {
        spdlog::warn("The download address from the server is no web address, so it is not opened");
        return;
    }
    if (!engine::Desktop::OpenUrl(downloadURL)) spdlog::warn("The download page did not open");
}

}  // namespace game
