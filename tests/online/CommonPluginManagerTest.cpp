/*
 * Runs the calls of CommonPluginManager against the scripted server from one table, so that
 * success, the faults and an unusable key need no test per call. Outcome sets the server's answer,
 * starts a call, runs frames and hands back the callbacks that came as text. The other tests
 * follow the token through login and logout, open the enciphered identity card and try the
 * switches that limit minors.
 */
#include "OnlineTest.h"
#include "online/AccountModels.h"
#include "online/CommonPluginManager.h"
#include "online/signing/RSAService.h"

namespace game {
namespace {

using namespace testing;
using Platform = CommonPluginManager;

class CommonPluginManagerTest : public test::OnlineTest {
protected:
    struct Call {
        // Method and path, without the /platform/ prefix that the settings put before it.
        std::string request;
        // What the cipher text holds, for a call that is signed.
        const char* signedItem;
        // Raw JSON that is pasted in as the value of "data" in a good reply, hence the quotes and
        // braces inside it.
        std::string data;
        std::function<void()> start;
    };

    // Starts one call and returns the callbacks it led to, clearing them for the next. The check
    // straight after the start makes sure that callbacks come from the frames and not from inside
    // the call.
    std::string Outcome(const Call& call, const Reply& reply) {
        Answer(reply);
        call.start();
        EXPECT_EQ(outcome, "") << "called back inside the call";
        RunFrames();
        return std::exchange(outcome, "");
    }

    std::string outcome;
    // The callbacks append instead of assigning, so a call that reports twice shows up as "yesyes"
    // or "yesno".
    const Platform::Action yes = [this] { outcome += "yes"; };
    const Platform::Action no = [this] { outcome += "no"; };
    // For calls that report through a single bool: true counts as yes, false as no.
    const std::function<void(bool)> either = [this](bool ok) { ok ? yes() : no(); };

    const std::vector<Call> calls{
        {"GET app/preAdConfig.do", nullptr, "{}", [this] { Platform::PreADConfig(owner, yes, no); }},
        {"POST app/adConfig.do", nullptr, R"({"token":"visitor-token"})",
         [this] { Platform::GetADConfig(owner, yes, no); }},
        {"POST app-user-api/v3/user-login/loginForTapTap.do", "&openId=a=b&", R"({"loginToken":"t"})",
         [this] { Platform::StoreLogin(owner, "a=b", yes, no); }},
        {"GET v2/pay/findAllGoods.do", "&goodsGroupId=4&", R"([{"discountPrice":1.5}])",
         [this] {
             // 1.5 is exact in a float, so the comparison with == holds if the price was parsed.
             Platform::GetGoodsList(
                 owner, 4, [this](const auto& goods) { either(goods.at(0).discountPrice == 1.5f); }, no);
         }},
        {"POST app-user-api/idcard/checkToken.do", nullptr, R"({"checkResult":true})",
         [this] { Platform::CheckValidGame(owner, either); }},
        {"POST app/suggestion.do", nullptr, "null",
         [this] { Platform::SubmitFeedback(owner, "好", "1", either); }},
        {"GET app-user-api/appuserservice/user/getUserInfo.do", "&token=", R"({"age":30})",
         [this] {
             Platform::GetUserInfo(
                 owner, [this](const UserInfo& user) { either(user.age == 30); }, no);
         }},
        {"GET app-user-api/app-login/checkUserLogin.do", "&token=", "true",
         [this] { Platform::CheckUserLogin(owner, either, no); }},
        {"POST app-user-api/app-login/logout.do", "&token=", "{}",
         [this] { Platform::Logout(owner, yes, no); }},
        {"POST app-user-api/app-login/removeUser.do", "&token=", "{}",
         [this] { Platform::RemoveUser(owner, yes, no); }},
        {"POST app-user-api/idcard/checkIdCard.do", nullptr, R"({"checkResult":true})",
         [this] { Platform::ValidGameCheckIdCard(owner, "张\"三", "110", either); }},
    };
};

TEST_F(CommonPluginManagerTest, EveryCallReachesItsPathAndSucceedsOnce) {
    for (const Call& call : calls) {
        SCOPED_TRACE(call.request);
        EXPECT_EQ(Outcome(call, {R"({"code":0,"data":)" + call.data + "}"}), "yes");
        const auto request = Requests().back();
        // std::size counts the literal's closing null as well, so one is taken off to skip exactly
        // the ten characters of the prefix.
        EXPECT_EQ(request.method + " " + request.path.substr(std::size("/platform/") - 1), call.request);
        // Decipher returns "not signed" for a request without cipher text, which is what an entry
        // with a null signedItem must give.
        EXPECT_THAT(Decipher(LastParameters()), HasSubstr(call.signedItem ? call.signedItem : "not signed"));
    }
}

TEST_F(CommonPluginManagerTest, EveryFaultEndsInOneFailureAndKeepsTheToken) {
    for (const Call& call : calls) {
        for (const auto& [fault, reply] : FAULTS)
            EXPECT_EQ(Outcome(call, reply), "no") << call.request << ", " << fault;
        // The refusal carries the same data as the good reply, so the code alone has to decide.
        const Reply refusal{R"({"code":1,"data":)" + call.data + "}"};
        EXPECT_EQ(Outcome(call, refusal), "no") << call.request;
    }
    // The failed calls include login, logout and removal, and several faulty bodies hold a token;
    // none of this may replace the current one.
    EXPECT_EQ(Config::UserToken, TOKEN);
    EXPECT_FALSE(Config::PreADConfigList);
}

TEST_F(CommonPluginManagerTest, ACallThatCannotBeSignedFailsUnsent) {
    // One key is empty, the other has a modulus that is not Base64.
    for (const char* unusable : {"", "<RSAKeyValue><Modulus>!</Modulus></RSAKeyValue>"}) {
        Config::SecretPlatformPublicKey = unusable;
        for (const Call& call : calls) {
            // Calls without a signed item need no key and are skipped. The identity card check
            // stays in although it has none, because it enciphers its content; it has to remain
            // the last entry of the table.
            if (!call.signedItem && &call != &calls.back()) continue;
            EXPECT_EQ(Outcome(call, {}), "no") << call.request;
        }
    }
    EXPECT_THAT(Requests(), IsEmpty());
}

TEST_F(CommonPluginManagerTest, TheTokenFollowsLoginAndLogoutEvenWhenTheCallerIsGone) {
    Answer({R"({"code":0,"data":{"loginToken":"a+b&c==","defaultToken":"guest"}})"});
    // The temporary owner is gone when the reply comes, so no callback runs, yet the token must be
    // stored.
    Platform::StoreLogin(engine::Owner(), "local", yes, no);
    RunFrames();
    EXPECT_EQ(outcome, "");

    Platform::PreADConfig(owner, {}, {});
    RunFrames();
    // In the plain query the token is percent-encoded: + becomes %2B, & becomes %26 and = becomes
    // %3D.
    EXPECT_EQ(LastParameters(),
              "productId=p&vestId=v&version=7&udid=&token=a%2Bb%26c%3D%3D&xa=&xi=&xo=&sdkIntVersion=2000"
              "&channel=c&phoneVersion=&deviceBrand=&osType=android");

    Platform::Logout(owner, {}, {});
    RunFrames();
    // Inside the cipher text the same token stands as it is, without encoding.
    EXPECT_THAT(Decipher(LastParameters()), HasSubstr("&token=a+b&c==&udid="));
    // The scripted reply still holds both tokens; after a logout the default one counts.
    EXPECT_EQ(Config::UserToken, "guest");
}

TEST_F(CommonPluginManagerTest, AnIdCardTravelsEncipheredAndAMinorDoesNotPass) {
    // A positive checkResult is not enough: childFlag turns it into a failure.
    EXPECT_EQ(Outcome(calls.back(), {R"({"code":0,"data":{"checkResult":true,"childFlag":true}})"}), "no");
    const auto request = Requests().back();
    // The quotation mark in the name must come out escaped, or the deciphered text would not be
    // valid JSON.
    EXPECT_EQ(RSAService::DecriptByPrivateKey(request.get_param_value("checkContent"), key.PrivateXml()),
              R"({"name":"张\"三","idCardNo":"110"})");
    EXPECT_TRUE(request.has_param("timestamp") && request.has_param("nonceStr") &&
                request.has_param("token"));
    // The extra parameters belong to this one request and must not stay in the map that all
    // requests share.
    EXPECT_FALSE(Config::PublicUrlRequestPqrams.contains("nonceStr"));
}

TEST_F(CommonPluginManagerTest, TheMarketingFlagChoosesWhichSwitchLimitsMinors) {
    Config::AdConfigsList = {
        {{.zone = "marketingUserFlag"}, {.zone = "apply_Antiaddiction", .display = true}}};
    EXPECT_TRUE(Platform::EnableValidGameCheck());
    // Once the marketing flag is on, apply_Antiaddiction no longer counts, and without a
    // marketing_Antiaddiction entry the check is off.
    Config::AdConfigsList->front().display = true;
    EXPECT_FALSE(Platform::EnableValidGameCheck());
    Config::AdConfigsList->push_back({.zone = "marketing_Antiaddiction", .display = true});
    EXPECT_TRUE(Platform::EnableValidGameCheck());
}

}  // namespace
}  // namespace game
