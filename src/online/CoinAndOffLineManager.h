// The values and switches that the operator sets remotely, read once when the login screen starts. A number
// that is missing or malformed keeps the default given here.
#pragma once

#include <string>

#include "core/BaseSingleton.h"

namespace game {

class CoinAndOffLineManager : public BaseSingleton<CoinAndOffLineManager> {
public:
    // What a text reads when the operator has not set it.
    static constexpr auto NOT_SET = "defaultValue";

    void InitADMsg();
    void InitADSwitch();
    void Init();
    // True when this version is too old to play.
    bool CheckVersion() const;

    int maxYuanBaoNumber = 100;  // the balance up to which videos pay
    int yuanBaoNumber = 10;      // for one video
    int switchVersionCode = 0;   // the oldest version allowed
    int maxRewardADNum = 10;     // videos a day
    int maxDownloadADNum = 5;    // cloud downloads a day
    std::string downloadURL = NOT_SET;
    std::string QQNumb = NOT_SET;
    int maxDownloadDotNum = 20;  // save points held, and earned a day
    bool switchDownGameurl = false;
    bool archiveADSwitch = false;
    bool yuanBaoADSwitch = false;
};

}  // namespace game
