// Premium currency by video against a scripted game server, and the group link that the premium page opens.
#include <climits>

#include "OnlineTest.h"
#include "character/CurrencyManager.h"
#include "online/CoinAndOffLineManager.h"

namespace game {
namespace {

using namespace testing;
using Manager = CoinAndOffLineManager;

// The payment is the smaller of the grant and the room under the cap: 95 of 100 leaves 5 of a
// grant of 10. In the last case the room, INT_MAX + 2, does not fit an int, and the whole grant
// must still come out.
TEST(CoinAndOffLineManager, AVideoFillsTheBalanceUpToTheCapAndNoFurther) {
    const struct {
        int balance, cap, grant, paid;
    } cases[] = {
        {0, 100, 10, 10},
        {90, 100, 10, 10},
        {95, 100, 10, 5},
        {99, 100, 10, 1},
        {-2, INT_MAX, INT_MAX, INT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Manager::AdGrant(c.balance, c.cap, c.grant), c.paid) << c.balance << " of " << c.cap;
    }
}

TEST(CoinAndOffLineManager, TheGroupLinkCarriesTheNumberEncodedAndIsMissingWithoutEither) {
    EXPECT_EQ(Manager::GroupLink("app://card/show?", "12345"),
              "app://card/show?src_type=internal&version=1&uin=12345&card_type=group&source=qrcode");
    // The number is percent-encoded, & as %26 and = as %3D, so it cannot add a second card_type to
    // the link.
    EXPECT_EQ(Manager::GroupLink("app://card/show?", "1&card_type=person"),
              "app://card/show?src_type=internal&version=1&uin=1%26card_type%3Dperson&card_type=group&"
              "source=qrcode");
    EXPECT_EQ(Manager::GroupLink("", "12345"), "");
    EXPECT_EQ(Manager::GroupLink("app://card/show?", ""), "");
    // The NOT_SET marker counts as a missing number, just like an empty one.
    EXPECT_EQ(Manager::GroupLink("app://card/show?", Manager::NOT_SET), "");
}

class CoinAndOffLineAds : public test::OnlineTest {
protected:
    CoinAndOffLineAds() {
        ads.yuanBaoADSwitch = false;  // so that the reward comes at once
        ads.maxYuanBaoNumber = 100;
        ads.yuanBaoNumber = 10;
        ads.maxRewardADNum = 3;
    }
    // The balance is static and would otherwise carry over into later tests.
    ~CoinAndOffLineAds() override { CurrencyManager::LocalYuanBaoCount = 0; }

    // The calls that a press of the video button makes while every reply carries `data`.
    std::vector<std::string> CallsOfAPress(int balance, const std::string& data) {
        CurrencyManager::LocalYuanBaoCount = balance;
        // One reply serves the whole chain, so `data` is read first as the day's count and then,
        // from the payment, as the new balance.
        Answer({R"({"code":0,"data":")" + data + R"("})"});
        // The recorded requests pile up over the presses of a test; counting from here leaves out
        // the earlier ones.
        const std::size_t before = Requests().size();
        ads.PlayAD();
        RunFrames(12);
        std::vector<std::string> calls;
        const auto requests = Requests();
        for (std::size_t i = before; i < requests.size(); ++i) {
            const std::string parameters = Decipher(requests[i].body);
            std::string call = requests[i].path;
            // The three names are looked up in this order, so the text of a call does not depend
            // on the order in the body. A name that is absent is left out.
            for (const char* name : {"sceneCode=", "yuanBaoCount=", "useType="}) {
                const auto at = parameters.find(name);
                if (at != std::string::npos)
                    call += " " + parameters.substr(at, parameters.find('&', at) - at);
            }
            calls.push_back(call);
        }
        return calls;
    }

    Manager& ads = Manager::Instance();
};

TEST_F(CoinAndOffLineAds, AVideoPaysWithinTheCapAndRaisesTheDaysCountUpToItsLimit) {
    EXPECT_THAT(CallsOfAPress(100, "0"), IsEmpty()) << "the cap is reached before anything is asked";
    // The day's count at the limit is still allowed.
    EXPECT_THAT(CallsOfAPress(95, "3"),
                ElementsAre("/game/zu/checkCounts.do sceneCode=0",
                            "/game/olvantis/rich/editYuanBao4auto.do yuanBaoCount=5 useType=1",
                            "/game/zu/editCounts.do sceneCode=0"));
    // The 3 is the payment's reply, not the sum 95 + 5: the mirror takes what the server says.
    EXPECT_EQ(CurrencyManager::LocalYuanBaoCount, 3) << "the server's balance is shown";
    // A count of 4 is over the limit of 3, so the chain ends after the check and nothing is paid.
    EXPECT_THAT(CallsOfAPress(0, "4"), ElementsAre("/game/zu/checkCounts.do sceneCode=0"));
}

TEST_F(CoinAndOffLineAds, AFailedPaymentLeavesTheDaysCountAlone) {
    CurrencyManager::LocalYuanBaoCount = 40;
    Answer({R"({"code":0,"data":"1"})"});
    ads.PlayAD();
    // One frame sends the check but does not yet handle its reply, which leaves room to change the
    // answer before the payment goes out.
    RunFrames(1);
    ASSERT_EQ(Requests().size(), 1u);
    Answer({R"({"code":1,"msg":"busy"})"});
    RunFrames(12);
    // The refused payment is the last request: no editCounts.do follows, so the failed video does
    // not use up one of the day's.
    ASSERT_EQ(Requests().size(), 2u);
    EXPECT_THAT(Requests().back().path, EndsWith("editYuanBao4auto.do"));
    EXPECT_EQ(CurrencyManager::LocalYuanBaoCount, 40);
}

}  // namespace
}  // namespace game
