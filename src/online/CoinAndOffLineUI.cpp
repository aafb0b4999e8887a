#include "online/CoinAndOffLineUI.h"

#include <fmt/core.h>

#include "character/CurrencyManager.h"
#include "engine/desktop/Desktop.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/AppRemoteConfigManager.h"
#include "online/CoinAndOffLineManager.h"
#include "screens/MessageManager.h"

namespace game {

void CoinAndOffLineUI::Declare(Fields& fields) {
    fields("offLineHert", offLineHert);
    fields("highOffLineButton", highOffLineButton);
    fields("normalOffLineButton", normalOffLineButton);
    fields("goldCoinCount", goldCoinCount);
    fields("playAD", playAD);
    fields("downloadAD", downloadAD);
    fields("jumpQQ", jumpQQ);
    fields("BtnCopyUserToken", BtnCopyUserToken);
    fields("QQGroupText", QQGroupText);
}

void CoinAndOffLineUI::Start() {
    auto& manager = CoinAndOffLineManager::Instance();
    manager.coinAndOffLineUI = this;
    highOffLineButton->onClick.SetListener(*this, [&manager] { manager.StartHighType(); });
    normalOffLineButton->onClick.SetListener(*this, [&manager] { manager.StartNormalType(); });
    playAD->onClick.SetListener(*this, [&manager] { manager.PlayAD(); });
    jumpQQ->onClick.SetListener(*this, [&manager] { manager.JumpToQQGroup(); });
    downloadAD->onClick.SetListener(*this, [&manager] { manager.DownloadAD(); });
    BtnCopyUserToken->onClick.SetListener(*this, [this] { CopyUserToken(); });
}

void CoinAndOffLineUI::InitOffLine(int damage) {
    offLineHert->SetText(fmt::format("离线伤害:{}", damage));
}

void CoinAndOffLineUI::Init() {
    const auto& manager = CoinAndOffLineManager::Instance();
    InitGoldCoin();
    QQGroupText->SetText("官方QQ群" + manager.QQNumb);
    const bool group = manager.HasGroup();
    QQGroupText->GetObject().SetActive(group);
    jumpQQ->GetObject().SetActive(group);
    downloadAD->GetObject().SetActive(manager.switchDownGameurl);
    playAD->GetObject().SetActive(manager.yuanBaoADSwitch);
}

void CoinAndOffLineUI::InitGoldCoin() {
    goldCoinCount->SetText(std::to_string(CurrencyManager::LocalYuanBaoCount));
}

void CoinAndOffLineUI::CopyUserToken() {
    const std::string& token = AppRemoteConfigManager::UserToken;
    if (token.empty()) return;
    engine::Desktop::SetClipboard(token);
    MessageManager::DialogMessage("复制成功");
}

}  // namespace game
