/*
 * Runs the service on its loopback address and checks its replies to signed, altered, repeated and
 * badly timed requests. Most tests go through the fixture's helpers, which sign a request with the
 * current token and return its data or REFUSED; the others post a body made by hand. Limits that
 * depend on the day or on a request's age are tested by setting the device clock and moving it
 * forward. Balance, points, counts and file belong to the account logged in, so the order of calls
 * within a test matters.
 */
#include <nlohmann/json.hpp>

#include <regex>

#include "ServiceTest.h"
#include "platform/DeviceClock.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using platform::DeviceClock;
using testing::Contains;
using testing::IsEmpty;
using testing::Pair;

class ApiTest : public ServiceTest {
protected:
    static constexpr auto POINTS = "unlimited/tavrek/getAdvRecord.do";
    static constexpr auto EDIT_POINTS = "unlimited/tavrek/advRecord.do";
    static constexpr auto FILE_URL = "zu/findFileUrl.do";

    void SetUp() override { Start(); }

    // The scene picks the counter: "0" goes with the premium videos and "1" with the save points.
    // The verb check reads it and edit raises it, while pull raises a separate count of downloads.
    std::string Count(const std::string& verb, const std::string& scene) {
        return Call("zu/" + verb + "Counts.do", {{"sceneCode", scene}});
    }
};

TEST_F(ApiTest, LaunchRequestsNeedNoSignatureAndBringTheConfiguration) {
    const auto early = Json(Get(service->BaseUrl() + "app/preAdConfig.do?token=&udid="));
    EXPECT_EQ(early["code"], 0);
    EXPECT_TRUE(early["data"]["adConfigs"].is_array());

    const auto config = Json(Post("app/adConfig.do", "token=&deviceBrand=A PC"));
    EXPECT_EQ(config["code"], 0);
    // Gathers the switches that are on, so that the exact match below also fails when a further
    // one is turned on.
    std::vector<std::string> switchedOn;
    for (const auto& entry : config["data"]["adConfigs"]) {
        if (entry["display"]) switchedOn.push_back(entry["zone"]);
    }
    EXPECT_THAT(switchedOn, testing::UnorderedElementsAre("archive_AD_switch", "yuanBao_AD_switch"));
    Items values;
    for (const auto& entry : config["data"]["adInfoVos"]) values[entry["adType"]] = entry["appKey"];
    EXPECT_THAT(values, Contains(Pair("MaxYuanBaoNum", "100")));
    EXPECT_THAT(values, Contains(Pair("SwitchVersionCode", "0")));
}

TEST_F(ApiTest, OnlyALoginTokenOfThisRunOpensAnAccount) {
    // Kept from the first run; the second Start makes it a token of an earlier run.
    const std::string earlier = token;
    Start();
    const std::string guest = Json(Post("app/adConfig.do", "token="))["data"]["token"];
    ASSERT_THAT(guest, Not(IsEmpty()));
    // Together these satisfy each of the paths below, and the upload gives FILE_URL something to
    // find, so a refusal can only be due to the token.
    const Items valid = {{"yuanBaoCount", "1"}, {"useType", "1"}, {"advThing", "1"}, {"sceneCode", "1"}};
    Upload("save");

    for (const std::string& bad : {guest, earlier, token.substr(1), std::string()}) {
        // Call and Upload sign with this member, so replacing it is enough to send the bad token.
        token = bad;
        for (const char* path : {BALANCE, EDIT_BALANCE, POINTS, EDIT_POINTS, FILE_URL, "zu/checkCounts.do",
                                 "zu/editCounts.do", "zu/pullCounts.do"}) {
            EXPECT_EQ(Call(path, valid), REFUSED) << path;
        }
        EXPECT_EQ(Data(Upload("other")), REFUSED);
    }
    EXPECT_EQ(Call(LOGIN, {{"openId", ""}}), REFUSED);
}

TEST_F(ApiTest, ARequestThatWasChangedAfterSigningIsRefused) {
    const std::string good = Sign({{"yuanBaoCount", "5"}, {"useType", "1"}});
    // All that comes before the cipher text, with the closing ampersand, so that another sealed
    // part can be put behind it.
    const std::string clear = good.substr(0, good.find("cipherTxt="));
    const auto with = [&](const char* pattern, const char* text) {
        return std::regex_replace(good, std::regex(pattern), text);
    };
    const Items cases = {
        {"a changed value", with("yuanBaoCount=5", "yuanBaoCount=50")},
        {"an added parameter", good + "&extra=1"},
        {"a repeated parameter", good + "&yuanBaoCount=50"},
        {"a dropped parameter", with("xi=&", "")},
        {"a wrong sign", with("sign=.*", "sign=900150983cd24fb0d6963f7d28e17f72")},
        {"no sign", with("&sign=.*", "")},
        {"no signature", clear},
        {"an empty cipher text", clear + Seal("")},
        {"a cipher text that is not Base64", clear + Seal("?")},
        {"a cipher text that does not decipher", clear + Seal("AAAA")},
        {"a broken escape", good + "%4"},
        {"nothing", ""},
    };
    for (const auto& [name, body] : cases) EXPECT_EQ(Data(Post(EDIT_BALANCE, body)), REFUSED) << name;
    EXPECT_EQ(Data(Post(LOGIN, "openId=local")), REFUSED);
    // The untouched request still works and yields exactly 5, so none of the altered copies used
    // up its nonce or changed the balance.
    EXPECT_EQ(Data(Post(EDIT_BALANCE, good)), "5");
}

TEST_F(ApiTest, ASignedRequestIsTakenOnceAndOnlyWithinFiveMinutesOfTheClock) {
    DeviceClock::Simulate(std::chrono::sys_days(2024y / 5 / 1) + 12h);
    // Stamps are whole milliseconds since the epoch. The tests at the exact bounds rely on the
    // simulated clock.
    const auto now = std::chrono::floor<std::chrono::milliseconds>(DeviceClock::Now()).time_since_epoch();
    const auto add = [this](const std::string& stamp, const std::string& nonce) {
        return Sign({{"fileId", "1"},
                     {"yuanBaoCount", "1"},
                     {"useType", "1"},
                     {"timestamp", stamp},
                     {"nonceStr", nonce}});
    };
    // Five minutes either way is still accepted and one millisecond more is not. Each stamp gets
    // its own nonce, so that age alone decides.
    const std::pair<std::chrono::milliseconds, bool> stamps[] = {
        {-5min - 1ms, false}, {5min + 1ms, false}, {-5min, true}, {5min, true}};
    for (const auto& [offset, taken] : stamps) {
        const std::string stamp = std::to_string((now + offset).count());
        EXPECT_EQ(Data(Post(EDIT_BALANCE, add(stamp, "S" + stamp))) != REFUSED, taken) << offset.count();
    }
    for (const char* stamp : {"", "soon", "1.7e12"})
        EXPECT_EQ(Data(Post(EDIT_BALANCE, add(stamp, "X"))), REFUSED);

    const std::string once = add(std::to_string(now.count()), "ONCE");
    // The two additions at the bounds were taken before, so this one makes 3.
    EXPECT_EQ(Data(Post(EDIT_BALANCE, once)), "3");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Data(Post(EDIT_BALANCE, once)), REFUSED);
    // A new timestamp does not make a used nonce good again.
    EXPECT_EQ(Data(Post(EDIT_BALANCE, add(std::to_string(now.count() + 1), "ONCE"))), REFUSED);
    const std::string login = Sign({{"openId", "local"}});
    EXPECT_EQ(Json(Post(LOGIN, login))["code"], 0);
    EXPECT_EQ(Json(Post(LOGIN, login))["code"], 1);

    // Once the window has moved past it, a request is refused for its age.
    DeviceClock::Advance(5 * 60 + 1);
    EXPECT_EQ(Data(Post(EDIT_BALANCE, once)), REFUSED);
    EXPECT_EQ(Call(BALANCE), "3");
}

// The premium page pays the configured amount for a video, fills up to the cap and stops at the cap, and
// offers a video while the day's count is not above the configured maximum. The service holds a client that
// skips those checks, or the count, to the same.
TEST_F(ApiTest, AdditionsFollowTheRulesOfThePremiumVideos) {
    // Noon UTC is 20:00 in UTC+8, where the service's day turns, so the 12 hours added below lead
    // into the next day.
    DeviceClock::Simulate(std::chrono::sys_days(2024y / 5 / 1) + 12h);
    EXPECT_EQ(Add("11"), REFUSED);
    for (int i = 1; i < 10; ++i) EXPECT_EQ(Add("10"), std::to_string(i * 10));
    // At 90 this would pass the cap of 100, and it is more than one video pays.
    EXPECT_EQ(Add("20"), REFUSED);
    EXPECT_EQ(Add("10"), "100");
    EXPECT_EQ(Add("1"), REFUSED);
    EXPECT_EQ(Add("0"), REFUSED);
    EXPECT_EQ(Spend("5"), "95");
    // From 95 a full 10 would pass the cap, so just the missing 5 is taken. That is the eleventh
    // addition of the day; refused ones do not count.
    EXPECT_EQ(Add("10"), REFUSED);
    EXPECT_EQ(Add("5"), "100");
    EXPECT_EQ(Spend("50"), "50");
    EXPECT_EQ(Add("10"), REFUSED) << "a twelfth video in a day";
    // Paying does not raise this count; the client does so with an edit call.
    EXPECT_EQ(Count("check", "0"), "0");

    DeviceClock::Advance(12 * 3600);
    EXPECT_EQ(Add("10"), "60");
    Login("other");
    EXPECT_EQ(Add("10"), "10");
}

TEST_F(ApiTest, AwkwardValuesArriveWholeAndNameAccountsOfTheirOwn) {
    // Some of these ids differ from "local" just by a space, a delimiter, an escape or what
    // follows a zero byte. The explicit length of 7 keeps the part behind that zero. Two ids taken
    // for one account would show 14 instead of 7.
    const std::vector<std::string> ids = {"local",    "local ", "local&x=1", "local+",
                                          "local%20", "本地",   "' OR ''='", std::string("local\0x", 7)};
    for (const std::string& id : ids) {
        Login(id);
        EXPECT_EQ(Add("7"), "7") << id;
    }
}

TEST_F(ApiTest, TheBalanceIsNeverOverdrawnAndTakesOnlySoundAmounts) {
    EXPECT_EQ(Call(BALANCE), "0");
    for (const char* balance : {"10", "20", "30"}) EXPECT_EQ(Add("10"), balance);
    EXPECT_EQ(Spend("13"), "17");
    EXPECT_EQ(Spend("18"), REFUSED);
    // The last value is 2^32 + 1, which would turn into 1 if it were cut to 32 bits.
    for (const char* count : {"-1", "", "1.5", "1x", "2147483647", "4294967297"}) {
        EXPECT_EQ(Add(count), REFUSED) << count;
        EXPECT_EQ(Spend(count), REFUSED) << count;
    }
    EXPECT_EQ(Call(EDIT_BALANCE, {{"yuanBaoCount", "1"}, {"useType", "2"}}), REFUSED);
    // The whole 17 can still be spent, so the refused calls left the balance alone.
    EXPECT_EQ(Spend("17"), "0");
}

TEST_F(ApiTest, ChargesMadeAtOnceSpendNoMoreThanThereIs) {
    Add("5");
    std::vector<platform::HttpTransfer> transfers;
    // Room for all twenty is made first, so that adding one does not move the transfers already
    // under way.
    transfers.reserve(20);
    // All charges are sent before the first reply is awaited, and each has a signature of its own,
    // so none is refused as a repeat.
    for (int i = 0; i < 20; ++i) {
        transfers.push_back(client.Send({.method = platform::HttpMethod::Post,
                                         .url = service->BaseUrl() + EDIT_BALANCE,
                                         .body = Sign({{"yuanBaoCount", "1"}, {"useType", "0"}})}));
    }
    int granted = 0;
    for (const auto& transfer : transfers) {
        while (!transfer.IsDone()) client.Poll();
        granted += Data(transfer.Response()) != REFUSED;
    }
    EXPECT_EQ(granted, 5);
}

TEST_F(ApiTest, SavePointsMoveOneAtATimeApartFromTheBalance) {
    // A balance of 9 does not help: without a save point, spending one is refused.
    Add("9");
    EXPECT_EQ(Call(EDIT_POINTS, {{"advThing", "-1"}}), REFUSED);
    EXPECT_EQ(Call(EDIT_POINTS, {{"advThing", "2"}}), REFUSED);
    EXPECT_EQ(Call(EDIT_POINTS, {{"advThing", "1"}}), "1");
    EXPECT_EQ(Call(POINTS), "1");
    EXPECT_EQ(Call(EDIT_POINTS, {{"advThing", "-1"}}), "0");
}

// The cloud panel offers a video for a point while fewer than the configured number are held and fewer were
// earned today. A point that a failed restore gives back is neither refused nor counted for the day.
TEST_F(ApiTest, SavePointsAreEarnedWithinTheirLimitsAndASpentOneComesBackOnce) {
    DeviceClock::Simulate(std::chrono::sys_days(2024y / 5 / 1) + 12h);
    const auto edit = [this](const char* advThing) { return Call(EDIT_POINTS, {{"advThing", advThing}}); };
    int earned = 0;
    for (int i = 0; i < 30; ++i) earned += edit("1") != REFUSED;
    // Twenty is both the most that can be held and the most that can be earned in a day; the steps
    // below tell the two apart.
    EXPECT_EQ(earned, 20);
    EXPECT_EQ(edit("-1"), "19");
    EXPECT_EQ(edit("-1"), "18");
    // Two points were spent, so two come back although the day's twenty are used up. A third is
    // refused.
    EXPECT_EQ(edit("1"), "19") << "given back past the day's earnings";
    EXPECT_EQ(edit("1"), "20");
    EXPECT_EQ(edit("1"), REFUSED);

    DeviceClock::Advance(24 * 3600);
    // The day's earnings start afresh, but twenty points are still held.
    EXPECT_EQ(edit("1"), REFUSED) << "the cap on points held";
    EXPECT_EQ(edit("-1"), "19");
    DeviceClock::Advance(24 * 3600);
    EXPECT_EQ(edit("1"), "20") << "a new day's point";
    EXPECT_EQ(Count("check", "1"), "0") << "the game raises its own count";
}

// The day's counts rise with what the service paid and no further, and a day gives the file's address for as
// many downloads as the configuration allows.
TEST_F(ApiTest, TheDaysCountsAndDownloadsStayWithinWhatWasPaidAndAllowed) {
    DeviceClock::Simulate(std::chrono::sys_days(2024y / 5 / 1) + 12h);
    Upload("save");
    // Nothing has been paid yet, so neither count may rise. One payment of each kind then allows
    // one raise each.
    for (const char* scene : {"0", "1"}) EXPECT_EQ(Count("edit", scene), REFUSED) << scene;
    Add("10");
    Call(EDIT_POINTS, {{"advThing", "1"}});
    for (const char* scene : {"0", "1"}) {
        EXPECT_EQ(Count("edit", scene), "1") << scene;
        EXPECT_EQ(Count("edit", scene), REFUSED) << scene;
    }

    std::vector<std::string> pulls;
    int addresses = 0;
    // The game's order: count the download, then ask for the address. The count stops at 6, one
    // above the limit of five addresses, however often it is raised.
    for (int i = 0; i < 12; ++i) {
        pulls.push_back(Count("pull", "1"));
        addresses += Call(FILE_URL) != REFUSED;
    }
    EXPECT_EQ(addresses, 5);
    EXPECT_EQ(pulls.back(), "6") << "above the limit, so that the game says so";
    DeviceClock::Advance(24 * 3600);
    EXPECT_EQ(Count("pull", "1"), "1");
    EXPECT_NE(Call(FILE_URL), REFUSED);
}

TEST_F(ApiTest, CountersAreSeparateAndStartAgainAtMidnightInUtcPlus8) {
    // One second before 16:00 UTC is 23:59:59 in UTC+8, here on a leap day.
    DeviceClock::Simulate(std::chrono::sys_days(2024y / 2 / 29) + 16h - 1s);
    Add("1");
    Add("1");
    EXPECT_EQ(Count("edit", "0"), "1");
    EXPECT_EQ(Count("edit", "0"), "2");
    EXPECT_EQ(Count("check", "0"), "2");
    EXPECT_EQ(Count("pull", "1"), "1");
    EXPECT_EQ(Count("pull", "1"), "2");
    // The two downloads just counted do not show in this scene's own count.
    EXPECT_EQ(Count("check", "1"), "0");
    EXPECT_EQ(Count("edit", "2"), REFUSED);

    DeviceClock::Advance(1);
    EXPECT_EQ(Count("check", "0"), "0");
    EXPECT_EQ(Count("pull", "1"), "1");
    // Again 23:59:59 in UTC+8, on the day that began with the last step, so the count goes on to
    // 2.
    DeviceClock::Advance(24 * 3600 - 1);
    EXPECT_EQ(Count("pull", "1"), "2");
}

TEST_F(ApiTest, EveryReplyTellsTheDeviceClocksDate) {
    DeviceClock::Simulate(std::chrono::sys_days(1994y / 11 / 6) + 8h + 49min + 37s);
    const auto root = Get(service->BaseUrl());
    EXPECT_EQ(root.status, 200);
    EXPECT_EQ(root.Header("Date"), "Sun, 06 Nov 1994 08:49:37 GMT");

    DeviceClock::Advance(7200);
    // A path that is not found must carry the date as well.
    const auto unknown = Get(service->BaseUrl() + "Service/Key.xml");
    EXPECT_EQ(unknown.status, 404);
    EXPECT_EQ(unknown.Header("Date"), "Sun, 06 Nov 1994 10:49:37 GMT");
}

TEST_F(ApiTest, TheCloudFileComesBackByteForByteAndOnlyByItsOwnAddress) {
    std::string save;
    // As 7 is odd, the low byte runs through all 256 values, zeros and line ends included.
    for (int i = 0; i < 1'200'000; ++i) save += static_cast<char>(i * 7);
    EXPECT_EQ(Call(FILE_URL), REFUSED);
    Upload("older");
    EXPECT_NE(Data(Upload(save)), REFUSED);
    const std::string address = Call(FILE_URL);

    Login("other");
    EXPECT_EQ(Call(FILE_URL), REFUSED);
    Upload("the other's");
    EXPECT_EQ(Get(Call(FILE_URL)).body, "the other's");
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing more than a megabyte. The first
    // account's address still works although another is logged in.
    EXPECT_TRUE(Get(address).body == save);

    const std::string stem = address.substr(0, address.find('=') + 1);
    // Tries no ticket, the account's name, a login token, one character too many and a broken
    // escape.
    for (const std::string& guess : {stem, stem + "local", stem + token, address + "0", address + "%"}) {
        EXPECT_EQ(Get(guess).status, 404) << guess;
    }
    // The ticket from the address must not pass for a login token either.
    token = address.substr(stem.size());
    EXPECT_EQ(Call(BALANCE), REFUSED);
}

TEST_F(ApiTest, AnEmptyOrOversizedUploadLeavesTheCloudFile) {
    Upload("save");
    EXPECT_EQ(Data(Upload("")), REFUSED);
    EXPECT_EQ(Upload(std::string(service::LoopbackServer::MAX_BODY_BYTES + 1, 'x')).status, 413);
    // A chunked body announces no length, so the limit cannot be checked from a header before the
    // body arrives.
    const auto unbounded =
        client.Fetch({.method = platform::HttpMethod::Post,
                      .url = service->BaseUrl() + "zu/upload.do?" + Sign({{"fileId", "1"}}),
                      .headers = {{"Transfer-Encoding", "chunked"}},
                      .parts = {{"file", "file.dat", "application/octet-stream", "other"}}});
    EXPECT_NE(unbounded.outcome, platform::RequestResult::Success);
    EXPECT_EQ(Get(Call(FILE_URL)).body, "save");
}

TEST_F(ApiTest, NoSecretReachesTheLogOrTheDatabase) {
    Upload("save");
    const std::string address = Call(FILE_URL);
    const std::string ticket = address.substr(address.find('=') + 1);
    // This and the next two calls are each refused: a wrong ticket, a charge on an empty balance
    // and a damaged signature. They make the three entries counted below.
    Get(address + "0");
    Spend("1");
    Post(BALANCE, Sign({}) + "0");
    // The service is ended before its database file is read.
    service.reset();

    EXPECT_EQ(log.Count("refused"), 3);
    const std::string written = log.Text() + folder.Read("Service/Accounts.db");
    for (const std::string& secret : {token, ticket, credentials.salt, std::string("cipherTxt=")}) {
        EXPECT_EQ(written.find(secret), written.npos) << secret;
    }
}

}  // namespace
}  // namespace test
