#include "service/Api.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <map>

#include "platform/DeviceClock.h"

namespace service {
namespace {

using Json = nlohmann::json;

enum class Code { Granted = 0, Refused = 1, Failed = 2 };

constexpr std::string_view DOWNLOAD_PATH = "/zu/file.do";
constexpr auto YUAN_BAO = "yuanBao";
constexpr auto SAVE_POINTS = "savePoints";
// The service's own counts of the day's paid premium videos and earned save points, apart from those that
// the game raises; the points spent today and not yet given back; the cloud file's addresses given today.
constexpr auto YUAN_BAO_REWARDS = "yuanBaoRewards";
constexpr auto SAVE_POINT_REWARDS = "savePointRewards";
constexpr auto SAVE_POINTS_OWED = "savePointsOwed";
constexpr auto FILE_ADDRESSES = "fileAddresses";
constexpr int MAX_YUAN_BAO_CHANGE = 1'000'000;
constexpr std::size_t MAX_OPEN_ID_BYTES = 256;

constexpr std::pair<const char*, bool> SWITCHES[] = {
    {"archive_AD_switch", true}, {"yuanBao_AD_switch", true}, {"switch_down_gameurl", false}};
// The premium page's limits: the balance that a video fills up to, what a video pays, and the day's count
// of videos above which no more are offered.
constexpr int MAX_YUAN_BAO = 100;
constexpr int YUAN_BAO_PER_VIDEO = 10;
constexpr int MAX_YUAN_BAO_VIDEOS = 10;
// The cloud panel's limits: downloads a day, above which the game refuses one, and the save points that may
// be held and earned in a day, at which it refuses a video.
constexpr int MAX_DOWNLOADS = 5;
constexpr int MAX_SAVE_POINTS = 20;
constexpr std::pair<const char*, int> VALUES[] = {{"MaxYuanBaoNum", MAX_YUAN_BAO},
                                                  {"YuanBaoNum", YUAN_BAO_PER_VIDEO},
                                                  {"SwitchVersionCode", 0},
                                                  {"MaxRewardADNum", MAX_YUAN_BAO_VIDEOS},
                                                  {"MaxDownloadADNum", MAX_DOWNLOADS},
                                                  {"MaxDownLoadDotNum", MAX_SAVE_POINTS}};

Reply Envelope(Code code, std::string_view message, const Json& data = nullptr) {
    const Json envelope = {{"code", code}, {"msg", message}, {"url", ""}, {"data", data}};
    return {.contentType = "application/json", .body = envelope.dump()};
}

Reply Granted(const Json& data) {
    return Envelope(Code::Granted, "ok", data);
}

Json AdConfig() {
    Json switches = Json::array();
    for (const auto& [zone, display] : SWITCHES) {
        switches.push_back(
            {{"id", zone}, {"zone", zone}, {"display", display}, {"remark", ""}, {"adType", ""}});
    }
    Json values = Json::array();
    for (const auto& [name, value] : VALUES)
        values.push_back({{"adType", name}, {"appKey", std::to_string(value)}, {"remark", ""}});

    const auto now = std::chrono::floor<std::chrono::milliseconds>(platform::DeviceClock::Now());
    // This token opens nothing, so it is not kept.
    return {{"token", NewSecret()},
            {"time", std::to_string(now.time_since_epoch().count())},
            {"adConfigs", switches},
            {"adInfoVos", values},
            {"recommend", Json::array()}};
}

// Scene 0 is premium currency, scene 1 the cloud save.
std::string CounterName(std::string_view kind, const Parameters& parameters) {
    return fmt::format("{}{}", kind, parameters.Integer("sceneCode", 0, 1));
}

// An account has one cloud file.
void CheckFileId(const Parameters& parameters) {
    parameters.Integer("fileId", 1, 1);
}

}  // namespace

Api::Api(Secrets secrets, std::filesystem::path databaseFile, std::string baseUrl)
    : secrets(std::move(secrets)), databaseFile(std::move(databaseFile)), baseUrl(std::move(baseUrl)) {
    try {
        OpenLedger();
    } catch (const std::runtime_error& error) {
        spdlog::error("The embedded service cannot open its database: {}", error.what());
    }
}

Reply Api::Answer(const Request& request) {
    // Only a known path throws, so what is logged is no text of the client's choosing.
    try {
        return Route(request);
    } catch (const Refusal& refusal) {
        spdlog::info("The embedded service refused {}: {}", request.path, refusal.what());
        // A download takes any reply with a good status for the file.
        if (request.path == DOWNLOAD_PATH) return {.status = Reply::NOT_FOUND};
        return Envelope(Code::Refused, refusal.what());
    } catch (const std::runtime_error& error) {
        spdlog::error("The embedded service failed at {}: {}", request.path, error.what());
        ledger.reset();
        if (request.path == DOWNLOAD_PATH) return {.status = Reply::UNAVAILABLE};
        return Envelope(Code::Failed, "the service failed");
    }
}

Reply Api::Route(const Request& request) {
    static const std::map<std::string_view, std::string (Api::*)(const Call&)> ACCOUNT_PATHS = {
        {"/olvantis/rich/getYuanBao.do", &Api::GetYuanBao},
        {"/olvantis/rich/editYuanBao4auto.do", &Api::EditYuanBao},
        {"/unlimited/tavrek/getAdvRecord.do", &Api::GetPoints},
        {"/unlimited/tavrek/advRecord.do", &Api::EditPoints},
        {"/zu/checkCounts.do", &Api::GetAdCount},
        {"/zu/editCounts.do", &Api::RaiseAdCount},
        {"/zu/pullCounts.do", &Api::RaiseDownloadCount},
        {"/zu/upload.do", &Api::Upload},
        {"/zu/findFileUrl.do", &Api::FindFileUrl},
    };

    const std::string_view path = request.path;
    if (request.method == "POST") {
        if (path == "/app/adConfig.do") return Granted(AdConfig());
        if (path == "/app-user-api/v3/user-login/loginForTapTap.do") return Login(request);
        if (const auto found = ACCOUNT_PATHS.find(path); found != ACCOUNT_PATHS.end()) {
            return Granted((this->*found->second)(Authorize(request)));
        }
    } else {
        // Asked for its "Date" header.
        if (path == "/") return {};
        if (path == "/app/preAdConfig.do") return Granted({{"adConfigs", Json::array()}});
        if (path == DOWNLOAD_PATH) return Download(request);
    }
    return {.status = Reply::NOT_FOUND};
}

// Only after the signature, so that nobody without the salt fills what the guard remembers.
Parameters Api::ReadSigned(const Request& request) {
    Parameters parameters(request.parameters);
    parameters.CheckSignature(secrets);
    signedRequests.Take(parameters, platform::DeviceClock::Now());
    return parameters;
}

Api::Call Api::Authorize(const Request& request) {
    Parameters parameters = ReadSigned(request);
    const auto account = loginTokens.AccountOf(parameters.Text("token"));
    if (!account) throw Refusal("not logged in");
    return {*account, std::move(parameters), request.file};
}

Ledger& Api::OpenLedger() {
    return ledger ? *ledger : ledger.emplace(databaseFile);
}

// It asks for no token: a game whose launch requests failed has none, and must still get in.
Reply Api::Login(const Request& request) {
    const std::string openId = ReadSigned(request).Text("openId");
    if (openId.empty() || openId.size() > MAX_OPEN_ID_BYTES) throw Refusal("openId is out of range");
    return Granted({{"loginToken", loginTokens.Issue(openId)}});
}

Reply Api::Download(const Request& request) {
    const auto account = fileTickets.AccountOf(Parameters(request.parameters).Text("ticket"));
    auto file = account ? OpenLedger().File(*account) : std::nullopt;
    if (!file) throw Refusal("there is no such file");
    return {.contentType = "application/octet-stream", .body = std::move(*file)};
}

std::string Api::GetYuanBao(const Call& call) {
    return std::to_string(OpenLedger().Balance(call.account, YUAN_BAO));
}

std::string Api::EditYuanBao(const Call& call) {
    const int count = call.parameters.Integer("yuanBaoCount", 0, MAX_YUAN_BAO_CHANGE);
    Ledger& accounts = OpenLedger();
    if (call.parameters.Integer("useType", 0, 1) == 0) {
        return std::to_string(accounts.ChangeBalance(call.account, YUAN_BAO, -count));
    }
    // An addition is a video's reward, which the game pays while the balance is below the cap, up to the
    // cap, and while the day's count is not above the maximum. The service counts for itself, so that a
    // game that skips those checks or the count gets no more.
    const int balance = accounts.Balance(call.account, YUAN_BAO);
    if (balance >= MAX_YUAN_BAO) throw Refusal("the balance has reached the cap");
    if (count > YUAN_BAO_PER_VIDEO || balance + count > MAX_YUAN_BAO) throw Refusal("a video pays less");
    if (accounts.CountToday(call.account, YUAN_BAO_REWARDS) > MAX_YUAN_BAO_VIDEOS) {
        throw Refusal("the day's videos are used up");
    }
    return std::to_string(accounts.AddReward(call.account, YUAN_BAO, count, YUAN_BAO_REWARDS));
}

std::string Api::GetPoints(const Call& call) {
    return std::to_string(OpenLedger().Balance(call.account, SAVE_POINTS));
}

// A point comes with a video, which the game offers while fewer than the cap are held and fewer were earned
// today. A restore spends one before it replaces the save, and gives it back when that fails: a point that
// comes while one spent today is owed is that, and is neither refused nor counted for the day.
std::string Api::EditPoints(const Call& call) {
    const int change = call.parameters.Integer("advThing", -1, 1);
    Ledger& accounts = OpenLedger();
    if (change < 0)
        return std::to_string(accounts.AddReward(call.account, SAVE_POINTS, -1, SAVE_POINTS_OWED));
    if (accounts.CountToday(call.account, SAVE_POINTS_OWED) > 0) {
        return std::to_string(accounts.AddReward(call.account, SAVE_POINTS, 1, SAVE_POINTS_OWED, -1));
    }
    if (accounts.Balance(call.account, SAVE_POINTS) >= MAX_SAVE_POINTS)
        throw Refusal("the points are at the cap");
    if (accounts.CountToday(call.account, SAVE_POINT_REWARDS) >= MAX_SAVE_POINTS) {
        throw Refusal("the day's points are used up");
    }
    return std::to_string(accounts.AddReward(call.account, SAVE_POINTS, 1, SAVE_POINT_REWARDS));
}

std::string Api::GetAdCount(const Call& call) {
    return std::to_string(OpenLedger().CountToday(call.account, CounterName("ads", call.parameters)));
}

// The game raises the count after each video that the service paid for, so it rises no further than that.
std::string Api::RaiseAdCount(const Call& call) {
    const int scene = call.parameters.Integer("sceneCode", 0, 1);
    const std::string counter = CounterName("ads", call.parameters);
    Ledger& accounts = OpenLedger();
    const int paid = accounts.CountToday(call.account, scene == 0 ? YUAN_BAO_REWARDS : SAVE_POINT_REWARDS);
    if (accounts.CountToday(call.account, counter) >= paid) throw Refusal("no video was paid for it");
    return std::to_string(accounts.RaiseCount(call.account, counter));
}

// The game asks once before each download and refuses a count above its limit, so the count includes
// the download that is about to be made. Once above the limit it stays there.
std::string Api::RaiseDownloadCount(const Call& call) {
    const std::string counter = CounterName("downloads", call.parameters);
    Ledger& accounts = OpenLedger();
    const int count = accounts.CountToday(call.account, counter);
    return std::to_string(count > MAX_DOWNLOADS ? count : accounts.RaiseCount(call.account, counter));
}

std::string Api::Upload(const Call& call) {
    CheckFileId(call.parameters);
    if (call.file.empty()) throw Refusal("the file is missing");
    OpenLedger().StoreFile(call.account, call.file);
    return std::to_string(call.file.size());
}

std::string Api::FindFileUrl(const Call& call) {
    CheckFileId(call.parameters);
    Ledger& accounts = OpenLedger();
    if (!accounts.HasFile(call.account)) throw Refusal("nothing has been uploaded");
    // Each download asks for the address once.
    if (accounts.CountToday(call.account, FILE_ADDRESSES) >= MAX_DOWNLOADS) {
        throw Refusal("the day's downloads are used up");
    }
    accounts.RaiseCount(call.account, FILE_ADDRESSES);
    return fmt::format("{}{}?ticket={}", baseUrl, DOWNLOAD_PATH.substr(1), fileTickets.Issue(call.account));
}

}  // namespace service
