/*
 * Tests the two amounts of CurrencyManager: the mirror of the server's balance, which follows the
 * replies, and a local amount kept enciphered beside a checksum. The fixture writes each callback
 * into one string together with the mirror's value at that moment. Comparing that string checks
 * both the order of the callbacks and the balance that each of them could see.
 */
#include <fmt/core.h>

#include <climits>

#include "OnlineTest.h"
#include "character/CurrencyManager.h"
#include "config/GlobalConfig.h"

namespace game {
namespace {

using namespace testing;
using Currency = CurrencyManager;

class CurrencyManagerTest : public test::OnlineTest {
protected:
    CurrencyManagerTest() {
        Currency::LocalYuanBaoCount = 20;
        Currency::balanceChanged.AddListener(owner, [this] { Note("shown"); });
    }
    ~CurrencyManagerTest() override { Currency::LocalYuanBaoCount = 0; }

    void Note(const char* what) { events += fmt::format("{} {};", what, Currency::LocalYuanBaoCount); }
    // The buyer is a parameter so that a test can pass an owner that no longer exists when the
    // reply comes.
    void Consume(const Owner& buyer) {
        Currency::ConsumeYuanBao(
            buyer, 3, [this] { Note("paid"); },
            [this](ServerFailure why) { Note(why == ServerFailure::Refused ? "refused" : "unanswered"); });
    }
    std::string EventsAfter(const Reply& reply) {
        Answer(reply);
        RunFrames();
        return std::exchange(events, "");
    }
    std::string LastCall() { return Requests().back().path + " " + Decipher(LastParameters()); }

    std::string events;
};

TEST_F(CurrencyManagerTest, EveryBalanceReachesTheMirrorBeforeTheCallerHearsOfIt) {
    // The old 20 is returned at once, while the same call asks the server for the balance that
    // arrives as 25.
    EXPECT_EQ(Currency::GetLocalYuanBaoCount(), 20);
    EXPECT_EQ(EventsAfter({R"({"code":0,"data":25})"}), "shown 25;");
    EXPECT_THAT(LastCall(), MatchesRegex("/game/olvantis/rich/getYuanBao.do .*&fileId=1&.*"));

    Consume(owner);
    // Both events carry 17: the mirror is already new when the buyer hears of the payment.
    EXPECT_EQ(EventsAfter({R"({"code":0,"data":"17"})"}), "shown 17;paid 17;");
    EXPECT_THAT(LastCall(),
                MatchesRegex("/game/olvantis/rich/editYuanBao4auto.do .*&useType=0&.*&yuanBaoCount=3&"));

    Currency::AddYuanBao(owner, 10);
    EXPECT_EQ(EventsAfter({R"({"code":0,"data":"27"})"}), "shown 27;");
    EXPECT_THAT(LastCall(), MatchesRegex(".*&useType=1&.*&yuanBaoCount=10&"));

    // With the buyer gone there is no "paid", but the money is spent and the mirror must follow.
    Consume(Owner());
    EXPECT_EQ(EventsAfter({R"({"code":0,"data":"24"})"}), "shown 24;");

    Currency::CheckOrAddADCounts(owner, GlobalConfig::CheckDayADCountsUrl, GlobalConfig::DayCloudADType,
                                 [this](int count) { events += std::to_string(count); });
    // A count of videos is not a balance, so no "shown" may appear here.
    EXPECT_EQ(EventsAfter({R"({"code":0,"data":"4"})"}), "4");
    EXPECT_THAT(LastCall(), MatchesRegex("/game/zu/checkCounts.do .*&fileId=1&.*&sceneCode=1&.*"));
}

TEST_F(CurrencyManagerTest, AFailedChargeSaysWhetherTheServerRefusedAndLeavesTheMirror) {
    for (const auto& [fault, reply] : FAULTS) {
        // Answer also sets the time-outs, so it has to come before the charge for the silent fault
        // to end quickly.
        Answer(reply);
        Consume(owner);
        // Only the last fault, the non-zero code, is a refusal. After the others nobody knows
        // whether the charge went through.
        EXPECT_EQ(EventsAfter(reply), fault == FAULTS.back().first ? "refused 20;" : "unanswered 20;")
            << fault;
    }
    Consume(owner);
    // The refusal carries a balance of "0", which must not reach the mirror.
    EXPECT_EQ(EventsAfter({R"({"code":1,"data":"0","msg":"余额不足"})"}), "refused 20;");
    EXPECT_EQ(log.Count("[error] 更新失败余额不足"), 1);

    // The server may well have taken the money.
    Consume(owner);
    EXPECT_EQ(EventsAfter({R"({"code":0})"}), "unanswered 20;");

    // Without a key the charge cannot be signed, so the good reply set below never counts.
    Config::SecretPlatformPublicKey.clear();
    Consume(owner);
    EXPECT_EQ(EventsAfter({R"({"code":0,"data":"17"})"}), "unanswered 20;");
}

TEST_F(CurrencyManagerTest, TheLocalAmountIsCheckedCappedAndChangedOnceASecond) {
    // The amount and the checksum are given separately so that they can disagree.
    const auto restore = [](int amount, int checked) {
        Currency::InitYuanBao(Currency::EncryptGoldAmount(amount), Currency::CalculateChecksum(checked));
        return Currency::GetGoldAmount();
    };
    // From the openssl command.
    EXPECT_EQ(Currency::EncryptGoldAmount(95), "bpn4ZRUZTcD1MXMPJJneQw==");
    EXPECT_EQ(Currency::CalculateChecksum(0),
              "5FECEB66FFC86F38D952786C6D696C79C2DBC239DD4E91B46729D73A27FB57E9");
    EXPECT_EQ(Currency::DecryptGoldAmount("not Base64"), 0);

    // Waits out the one-second limit, so the refusal below can only come from the missing amount.
    Wait(1.1);
    EXPECT_FALSE(Currency::AcquireItem(1)) << "nothing has set the amount yet";
    // A checksum for another amount voids the stored one; 101 is over the cap of 100 and is voided
    // despite its matching checksum.
    EXPECT_EQ(restore(95, 96), 0);
    EXPECT_EQ(restore(101, 101), 0);
    EXPECT_EQ(restore(95, 95), 95);
    // The sum stops at 100 and must not overflow on the way.
    EXPECT_TRUE(Currency::AcquireItem(INT_MAX));
    EXPECT_EQ(Currency::GetGoldAmount(), 100);
    // 0.9 seconds after the last change is too soon; the 0.2 below make it 1.1.
    Wait(0.9);
    EXPECT_FALSE(Currency::AcquireItem(1));

    Wait(0.2);
    EXPECT_FALSE(Currency::PurchaseItem(5)) << "the mirror and the local amount differ";
    restore(20, 20);
    // Too large a purchase fails without using up the second, so the next one passes at once.
    EXPECT_FALSE(Currency::PurchaseItem(21));
    EXPECT_TRUE(Currency::PurchaseItem(20));
    EXPECT_FALSE(Currency::PurchaseItem(20));
    EXPECT_EQ(EventsAfter({R"({"code":0,"data":"0"})"}), "shown 0;");
}

}  // namespace
}  // namespace game
