// One row of the boss page's challenge tabs: the boss, its price in premium currency and the button that
// pays and fights it at once. Pooled; each Init binds the button anew.
#pragma once

#include <string>

#include "core/EngineTypes.h"

namespace game {

class FightManager;

class BossItem : public Component {
public:
    void Declare(Fields& fields) override;

    void Init(const std::string& name, int id, int spend);
    void ChallengeBoss(int bossId);

    Ref<Image> bossIcon;
    Ref<Text> bossName;
    Ref<Button> bossChallenge;
    Ref<Text> bossSpend;
    int spendYuanBaoCount = 0;
    Ref<FightManager> fightManager;
};

}  // namespace game
