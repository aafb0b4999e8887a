// The two feature pages that CoinAndOffLineManager serves: the idle page, with the estimated damage of a hit
// and the free and the paid start, and the premium page, with the balance, the video, the download page,
// the messaging-app group and the token. It sits on an object that is shown when the menu scene loads, so
// that it has started, and left its handle with the manager, before either page first opens.
#pragma once

#include "core/EngineTypes.h"

namespace game {

class CoinAndOffLineUI : public Component {
public:
    void Declare(Fields& fields) override;
    void Start() override;

    // The damage of one hit, as a whole number.
    void InitOffLine(int damage);
    // The premium page as the remote switches have it.
    void Init();
    void InitGoldCoin();
    // Puts the server token on the clipboard, when there is one.
    void CopyUserToken();

private:
    Ref<Text> offLineHert;
    Ref<Button> highOffLineButton;
    Ref<Button> normalOffLineButton;
    Ref<Text> goldCoinCount;
    Ref<Button> playAD;
    Ref<Button> downloadAD;
    Ref<Button> jumpQQ;
    Ref<Button> BtnCopyUserToken;
    Ref<Text> QQGroupText;
};

}  // namespace game
