/*
 * Feeds literal JSON to the reply models and compares what they make of it. Trouble is reported in
 * two ways: the typed models throw a Json error, whereas GameServerReply comes back with a failure
 * or without a number. DecimalNumber is tested by itself at the end, on texts of the kind that a
 * reply's data can hold. No server or engine is involved.
 */
#include <gmock/gmock.h>

#include <climits>

#include "online/AccountModels.h"
#include "online/DecimalNumber.h"
#include "online/GameServerReply.h"
#include "online/RemoteConfigModels.h"
#include "online/StoreLoginRespond.h"

namespace game {
namespace {

using namespace testing;
using Error = platform::Json::Error;

// Scalars cross types here: the number 7 is read as the text "7", and 1 and "false" as true and
// false. A null entry in a list is dropped, so two adInfoVos leave one, and a missing member reads
// as empty text.
TEST(Replies, ModelsBearWithLooseTypesNullsAndUnknownMembers) {
    const auto reply = ADConfigRespond::Parse(R"({"code":"0", "msg":null, "more":[{}], "data":{
        "time":1800000000000, "recommend":null, "adInfoVos":[null, {"adType":"YuanBaoNum", "appKey":10}],
        "adConfigs":[{"id":7, "zone":"a", "display":1}, {"zone":"b", "display":"false"}]}})");
    ASSERT_TRUE(reply.data);
    EXPECT_EQ(reply.data->time, "1800000000000");
    EXPECT_FALSE(reply.data->recommend);
    EXPECT_THAT(reply.data->adInfoVos, Optional(ElementsAre(FieldsAre("YuanBaoNum", "10", ""))));
    EXPECT_THAT(reply.data->adConfigs,
                Optional(ElementsAre(FieldsAre("7", "a", true, "", ""), FieldsAre("", "b", false, "", ""))));
}

TEST(Replies, HostileTextIsRefusedWithoutBeingQuoted) {
    // With brackets 100,000 deep, a parser that recursed without a limit could exhaust the stack
    // before it reported an error.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // 4294967296 is 2 to the 32nd and would turn into the success code 0 if it were cut to 32
    // bits.
    const std::string texts[] = {
        "",
        "null",
        "[0]",
        "{}",
        deep,
        R"({"code":0,"data":)" + deep + "}",
        R"({"code":)" + deep + "}",
        R"({"code":4294967296,"data":[]})",
        R"({"code":1e999,"data":[]})",
        R"({"code":"nan","data":[]})",
        R"({"code":0.5,"data":[]})",
        R"({"code":0,"data":"secret"})",
        R"({"code":0,"data":[{"id":"secret"}]})",
        R"({"code":0,"data":[{"originalPrice":1e300}]})",
        R"({"code":0,"data":[{"name":{}}]})",
        "{\"code\":0,\"data\":[],\"msg\":\"secret\xff\"}",
    };
    const auto refused = ThrowsMessage<Error>(Not(HasSubstr("secret")));
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 60));
        EXPECT_THAT([&] { GoodsTypeDataRespond::Parse(text); }, refused);
        EXPECT_THAT([&] { StoreLoginRespond::Parse(text); }, refused);
        // This parser reports by value, so an exception here would fail the test as well.
        EXPECT_EQ(GameServerReply::Parse(text).Number(), std::nullopt);
    }
}

TEST(Replies, ALoginNeedsBothTheCodeAndAToken) {
    EXPECT_EQ(StoreLoginRespond::Parse(R"({"code":"0","msg":{},"data":{"loginToken":"t"}})").data, "t");
    EXPECT_FALSE(StoreLoginRespond::Parse(R"({"code":0,"data":{"loginToken":""}})").data);
    EXPECT_FALSE(StoreLoginRespond::Parse(R"({"code":1,"data":{"loginToken":"t"}})").data);
}

TEST(Replies, TheGameServerAcceptsRefusesOrMakesNoSense) {
    // An empty failure means that the server accepted. It says nothing of the data: an object, or
    // 2147483648, which is one above INT_MAX, is still accepted and only leaves Number empty.
    const std::tuple<const char*, std::optional<ServerFailure>, std::optional<int>> cases[] = {
        {R"({"code":0,"data":"17"})", {}, 17},
        {R"({"code":"0","data":-1,"msg":null})", {}, -1},
        {R"({"code":0,"data":{"id":1}})", {}, {}},
        {R"({"code":0,"data":""})", {}, {}},
        {R"({"code":0,"data":"17 "})", {}, {}},
        {R"({"code":0,"data":2147483648})", {}, {}},
        {R"({"code":1,"data":"17"})", ServerFailure::Refused, {}},
        {R"({"data":"17"})", ServerFailure::NoAnswer, {}},
    };
    for (const auto& [text, failure, number] : cases) {
        const auto reply = GameServerReply::Parse(text);
        EXPECT_EQ(reply.failure, failure) << text;
        EXPECT_EQ(reply.Number(), number) << text;
    }
}

TEST(Replies, ANumberAsTextIsTheWholeTextInDecimal) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"17", 17},
        {"-1", -1},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", {}},
        {"", {}},
        {"-", {}},
        {"+1", {}},
        {" 1", {}},
        {"1 ", {}},
        {"1.5", {}},
        {"0x1A", {}},
        {"1e3", {}},
        {"defaultValue", {}},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(DecimalNumber(text), number) << text;
}

}  // namespace
}  // namespace game
