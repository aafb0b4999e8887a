#include "online/CoinAndOffLineManager.h"

#include <charconv>

#include "online/AppRemoteConfigManager.h"
#include "online/CommonPluginManager.h"

namespace game {

namespace {

std::string RemoteText(std::string_view name) {
    return AppRemoteConfigManager::GetAdconfigsInfoValue(name, CoinAndOffLineManager::NOT_SET);
}

void ReadNumber(std::string_view name, int& field) {
    const std::string text = RemoteText(name);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) field = value;
}

}  // namespace

void CoinAndOffLineManager::InitADMsg() {
    ReadNumber("MaxYuanBaoNum", maxYuanBaoNumber);
    ReadNumber("YuanBaoNum", yuanBaoNumber);
    ReadNumber("SwitchVersionCode", switchVersionCode);
    ReadNumber("MaxRewardADNum", maxRewardADNum);
    ReadNumber("MaxDownloadADNum", maxDownloadADNum);
    downloadURL = RemoteText("downloadUrl");
    QQNumb = RemoteText("QQNumb");
    ReadNumber("MaxDownLoadDotNum", maxDownloadDotNum);
}

void CoinAndOffLineManager::InitADSwitch() {
    switchDownGameurl = AppRemoteConfigManager::GetAdconfigDisplay("switch_down_gameurl", false);
    yuanBaoADSwitch = AppRemoteConfigManager::GetAdconfigDisplay("yuanBao_AD_switch", false);
    archiveADSwitch = AppRemoteConfigManager::GetAdconfigDisplay("archive_AD_switch", false);
}

void CoinAndOffLineManager::Init() {
    InitADMsg();
    InitADSwitch();
}

bool CoinAndOffLineManager::CheckVersion() const {
    return CommonPluginManager::GetAppVersionCode() < switchVersionCode;
}

}  // namespace game
