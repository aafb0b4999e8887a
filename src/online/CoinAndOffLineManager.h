// Idling and premium currency by video, the two pages of the feature menu that CoinAndOffLineUI draws; and
// the values and switches that the operator sets remotely, read once when the login screen starts. A number
// that is missing or malformed keeps the default given here.
//
// An idle start marks the record with the spawn point of the running fight, saves it and ends the run two
// seconds after the file is written; the next start offers what was earned meanwhile. The paid idle costs
// HIGH_TYPE_PRICE premium currency, charged once its save is written, and settles with doubled drops; when
// the charge fails, the marks come out of the record again and the run goes on. A video pays premium
// currency up to a cap on the balance, as often a day as the game server counts.
//
// Lives for the run, on an object of its own; the page leaves a handle to itself here when it starts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BaseSingleton.h"

namespace game {

class CoinAndOffLineUI;
struct PlayerData;

class CoinAndOffLineManager : public BaseSingleton<CoinAndOffLineManager> {
public:
    // What a text reads when the operator has not set it.
    static constexpr auto NOT_SET = "defaultValue";
    // Premium currency for a paid idle.
    static constexpr int HIGH_TYPE_PRICE = 2;
    // The settlement's multiplier of drop chances and goods after a paid idle; after a free one it is 1.
    static constexpr int HIGH_TYPE_REWARD_MULTIPLY = 2;
    // Game seconds from the written idle save, and for a paid idle its charge, to the end of the run.
    static constexpr double QUIT_DELAY = 2;
    // What the player hears when the server does not pay for a video that was watched.
    static constexpr auto PAYMENT_FAILED = "更新失败";

    void InitADMsg();
    void InitADSwitch();
    void Init();
    // True when this version is too old to play.
    bool CheckVersion() const;

    // The settings panel calls these right after showing the idle page and the premium page.
    void OpenOffLinePage();
    void OpenGoldCoinPage();

    // The page's buttons. An idle start asks for a running normal fight.
    void StartHighType();
    void StartNormalType();
    void PlayAD();
    void JumpToQQGroup();
    void DownloadAD();

    // What a video pays at this balance: the grant, cut so that the balance reaches the cap and no more.
    static int AdGrant(int balance, int cap, int grant);
    // The group card's address, or empty while the prefix or the group number is missing.
    static std::string GroupLink(std::string_view prefix, std::string_view number);
    // The prefix is the product setting "GroupLinkPrefix".
    bool HasGroup() const;

    Ref<CoinAndOffLineUI> coinAndOffLineUI;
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

private:
    // What an idle start writes, taken when the button is pressed.
    struct IdleMarks {
        int map = -1;
        std::vector<float> data;
    };

    // Empty, with the player told, when no normal fight runs.
    static std::optional<IdleMarks> TakeMarks();
    void StartIdle(IdleMarks marks, bool highType);
    void QuitSoon();
    void TakeMarksBack(const PlayerData& before);
    void RewardAD(int grant);

    // From the press of an idle start until the run ends or the start is given up; a second press waits.
    bool idleStarting = false;
};

}  // namespace game
