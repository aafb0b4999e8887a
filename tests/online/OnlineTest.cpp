/*
 * The ground for the online tests: a local HTTP server records each request and gives the one
 * scripted answer, while the settings lead the game's calls to it. Tests choose the answer with
 * Answer, move on with RunFrames and look at what was sent through Requests, LastParameters and
 * Decipher. The destructor searches the log for secrets and resets the static state that would
 * otherwise reach the next test.
 */
#include "OnlineTest.h"

#include <fmt/format.h>

#include "core/CallbackHelper.h"
#include "core/TimeTools.h"
#include "online/CommonPluginManager.h"
#include "online/WebRequestTool.h"
#include "platform/HttpClient.h"
#include "platform/Settings.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/DesktopIdPlugin.h"
#include "platform/device/DesktopPermissions.h"

namespace test {

using namespace std::chrono_literals;
using namespace platform;

namespace {

// Copies of the normal time-outs, from which Answer restores them after a silent reply.
const auto CALL_TIMEOUT = game::WebRequestTool::callTimeout;
const auto FILE_TIMEOUT = game::WebRequestTool::fileTimeout;

}  // namespace

// The non-zero code has to stay last: the currency test takes the last entry for the only refusal.
// Several bodies hold a token, which may be neither stored nor logged.
const std::vector<std::pair<const char*, OnlineTest::Reply>> OnlineTest::FAULTS{
    {"a time-out", SILENCE},
    {"status 500", {R"({"code":0,"data":{"token":"visitor-token","loginToken":"t"}})", 500}},
    {"an HTML page", {"<html>token=visitor-token</html>"}},
    {"cut-off JSON", {R"({"code":0,"data":{"token":"visitor-token)"}},
    {"no code", {R"({"data":{"loginToken":"t"}})"}},
    {"a non-zero code", {R"({"code":1,"msg":"who is visitor-token?"})"}},
};

OnlineTest::OnlineTest() {
    // This port is bound but nothing answers on it, so a request that is sent there waits until
    // its time-out.
    const std::string deafUrl = fmt::format("http://127.0.0.1:{}/", deaf.bind_to_any_port("127.0.0.1"));
    const auto serve = [this, deafUrl](const httplib::Request& request, httplib::Response& response) {
        // The handler runs on the server's threads, while the test changes the answer and reads
        // the requests.
        const std::scoped_lock lock(mutex);
        requests.push_back(request);
        response.status = answer.status;
        response.body = answer.body;
        // Silence is a redirect to the deaf port: the request is recorded, and no handler has to
        // block.
        if (answer.status == SILENCE.status) response.set_header("Location", deafUrl);
    };
    local.emplace(server.Get(".*", serve).Post(".*", serve).Put(".*", serve));
    // Tests that count frames rely on a latency that does not vary.
    HttpClient::Shared().SetFixedLatency(1);
    game::CallbackHelper::Init();

    LoadSettings(fmt::format(
        R"("ProductID":"p", "VestID":"v", "Channel":"c", "VersionCode":7, "PublicKey":"{}", "SecretSalt":"{}",
           "CommonBaseUrl":"{}", "BusinessBaseUrl":"{}", "PkBaseUrl":"{}")",
        key.PublicXml(), SALT, Url("/platform/"), Url("/game/"), Url("/pk/")));
    // Must follow the settings, which name the key, the salt and the three servers.
    Config::Init();
    Config::UserToken = TOKEN;
    game::CommonPluginManager::GetPreAppInfo();
}

OnlineTest::~OnlineTest() {
    // Holds for each test of the fixture: neither the secrets nor the signed parameters may appear
    // in its log.
    for (const char* secret : {TOKEN, SALT, "cipherTxt", "Modulus"})
        EXPECT_EQ(log.Count(secret), 0) << log.Text();

    HttpClient::Shared().Close();
    HttpClient::Shared().SetFixedLatency(0);
    // Also brings back the normal time-outs, in case the last answer was silence.
    Answer({});
    Device::current = std::make_unique<DesktopDevice>();
    IdPlugin::current = std::make_unique<DesktopIdPlugin>();
    Permissions::current = std::make_unique<DesktopPermissions>();
    game::TimeTools::TimeServerUrl.clear();
    Config::localService = nullptr;
    Config::CurAppInfo = {};
    Config::PublicUrlRequestPqrams = {};
    Config::PreADConfigList.reset();
    Config::AdConfigsList.reset();
    Config::AdInfoVosList.reset();
    Config::RecommendList.reset();
}

void OnlineTest::LoadSettings(const std::string& members) {
    // The members are written without braces and go into a file of their own, given along with the
    // project's settings.
    Settings::Load(IDLEWILD_ASSETS "/ProductConfig.json", folder.Write("config.json", "{" + members + "}"));
}

void OnlineTest::Answer(const Reply& reply) {
    const std::scoped_lock lock(mutex);
    answer = reply;
    const bool silent = reply.status == SILENCE.status;
    // Waiting 20 ms is enough for a server that will not answer, and keeps the tests short.
    game::WebRequestTool::callTimeout = silent ? 20ms : CALL_TIMEOUT;
    game::WebRequestTool::fileTimeout = silent ? 20ms : FILE_TIMEOUT;
}

void OnlineTest::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Polling comes first, so what it delivers is there for the step of the same frame.
        HttpClient::Shared().Poll();
        Step();
    }
}

std::vector<httplib::Request> OnlineTest::Requests() {
    const std::scoped_lock lock(mutex);
    // A copy made under the lock, since the server may add a request at any moment.
    return requests;
}

std::string OnlineTest::LastParameters() {
    const auto all = Requests();
    // With no request the index wraps around and at() throws, where back() would be undefined.
    const httplib::Request& last = all.at(all.size() - 1);
    // The query begins after the path and one more character, the question mark: for "/a?b=1" that
    // is position 3.
    return last.method == "GET" ? last.target.substr(last.path.size() + 1) : last.body;
}

std::string OnlineTest::Decipher(const std::string& signedText) const {
    httplib::Params params;
    httplib::detail::parse_query_text(signedText, params);
    if (!params.contains("cipherTxt") || !params.contains("sign")) return "not signed";
    const std::string cipherText = params.find("cipherTxt")->second;
    // The signature is the MD5, in lower-case hex, of the Base64 text followed by the salt, not of
    // the deciphered content.
    EXPECT_EQ(params.find("sign")->second,
              crypto::ToLowerHex(crypto::Md5(crypto::AsBytes(cipherText + SALT))));
    return crypto::AsText(key.Decrypt(crypto::FromBase64(cipherText)));
}

}  // namespace test
