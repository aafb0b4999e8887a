// When each boss is back at its map marker, and the lists of the boss page. A boss fought from its marker
// is refused until the game clock reaches the end second stored for it in the save; the boss page's two
// challenge tabs fight a boss at once for premium currency, and its countdown tab lists every boss with
// its remaining time.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/BaseSingleton.h"

namespace game {

class BossChallengeUI;
class BossItem;
struct BosschallengeConfig;
struct MonsterConfig;

class BossChallengeManager : public BaseSingleton<BossChallengeManager> {
public:
    // At play start: the save's stamps and the table rows.
    void InitBossChallenge();
    // Once the game clock is set: a stamp further ahead than its boss's whole respawn, as a clock moved back
    // since it was stored leaves it, is brought in to now + the respawn.
    void PullInCountdowns();

    // Stores now + the boss's respawn minutes. False, storing nothing, for an unknown monster.
    bool RecordBossCountdown(int id);
    // True when the boss has no stamp or the game clock has reached it.
    bool CheckBossCountdown(int id);
    // Seconds until the boss is back: 0 without a stamp, negative once passed.
    std::int64_t GetCountdownById(int id) const;
    static std::string GetMapNameById(int id);

    // The rows of one challenge tab (1 special, 2 rare), in table order.
    void InitBossChallenge(int type);
    void PushBossItem();
    void GetBossItem(std::string bossName, int id, int spend);
    // The countdown tab's entries, built on its first visit.
    void InitBossCountdownList();

    Ref<BossChallengeUI> bossChallengeUI;
    std::vector<const BosschallengeConfig*> bossChallengeConfigList;
    std::vector<const MonsterConfig*> bossMonsterConfigList;  // the rows whose countdown is not 0
    std::vector<Ref<Object>> challengeRows;
    std::vector<Ref<Object>> bossCountdownObject;
    // While the server weighs a paid challenge, no other is paid for.
    bool paymentUnderWay = false;
    std::shared_ptr<std::map<int, std::int64_t>> bossCountdown =
        std::make_shared<std::map<int, std::int64_t>>();

private:
    // Asks for rows of a tab that was left since: they are dropped on arrival.
    Owner rowRequests;
};

}  // namespace game
