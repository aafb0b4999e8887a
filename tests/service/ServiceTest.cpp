#include "ServiceTest.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/DeviceClock.h"
#include "platform/crypto/RsaKey.h"

namespace test {
namespace {

namespace crypto = platform::crypto;

std::string Escape(std::string_view text, std::string_view special) {
    std::string escaped;
    for (const char c : text) {
        escaped += special.find(c) == special.npos ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

}  // namespace

ServiceTest::~ServiceTest() {
    platform::DeviceClock::UseSystem();
}

void ServiceTest::Start() {
    service.emplace(folder.Path());
    credentials = service->GetCredentials();
    token.clear();
    Login("local");
}

void ServiceTest::Login(const std::string& openId) {
    token = Json(Post(LOGIN, Sign({{"openId", openId}}))).at("data").at("loginToken");
}

std::string ServiceTest::Sign(Items items) {
    const auto now = std::chrono::floor<std::chrono::milliseconds>(platform::DeviceClock::Now());
    // A value given in the items stays.
    items.insert({{"token", token},
                  {"timestamp", std::to_string(now.time_since_epoch().count())},
                  {"nonceStr", fmt::format("N{:05}", ++signatures)},
                  {"xi", ""},
                  // Long enough for a second RSA block.
                  {"udid", std::string(250, 'u')}});
    std::string plain;
    std::string wire;
    for (const auto& [key, value] : items) {
        plain += fmt::format("{}={}&", key, value);
        wire += fmt::format("{}={}&", key, Escape(value, "&=+%"));
    }
    const auto key = crypto::RsaKey::FromXml(credentials.publicKey);
    return wire + Seal(crypto::ToBase64(key.Encrypt(crypto::AsBytes(plain))));
}

std::string ServiceTest::Seal(const std::string& cipherText) const {
    return fmt::format("cipherTxt={}&sign={}", Escape(cipherText, "+/="),
                       crypto::ToLowerHex(crypto::Md5(crypto::AsBytes(cipherText + credentials.salt))));
}

platform::HttpResponse ServiceTest::Get(const std::string& url) {
    return client.Fetch({.url = url});
}

platform::HttpResponse ServiceTest::Post(const std::string& path, const std::string& body) {
    return client.Fetch({.method = platform::HttpMethod::Post,
                         .url = service->BaseUrl() + path,
                         .headers = {{"content-type", "application/x-www-form-urlencoded"}},
                         .body = body,
                         // As long as the game waits for a call.
                         .timeout = std::chrono::seconds(5)});
}

platform::HttpResponse ServiceTest::Upload(const std::string& content) {
    return client.Fetch({.method = platform::HttpMethod::Post,
                         .url = service->BaseUrl() + "zu/upload.do?" +
                                Sign({{"fileId", "1"}, {"channel", "桌面 a+b&c=d%/e#f"}}),
                         .parts = {{"file", "file.dat", "application/octet-stream", content}}});
}

nlohmann::json ServiceTest::Json(const platform::HttpResponse& response) {
    EXPECT_EQ(response.status, 200) << response.error;
    return nlohmann::json::parse(response.body);
}

std::string ServiceTest::Data(const platform::HttpResponse& response) {
    const nlohmann::json reply = Json(response);
    return reply.at("code") == 0 ? reply.at("data").get<std::string>() : REFUSED;
}

std::string ServiceTest::Call(const std::string& path, Items items) {
    items.emplace("fileId", "1");
    return Data(Post(path, Sign(std::move(items))));
}

std::string ServiceTest::Add(const std::string& count) {
    return Call(EDIT_BALANCE, {{"yuanBaoCount", count}, {"useType", "1"}});
}

std::string ServiceTest::Spend(const std::string& count) {
    return Call(EDIT_BALANCE, {{"yuanBaoCount", count}, {"useType", "0"}});
}

}  // namespace test
