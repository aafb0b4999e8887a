#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>

#include "ServiceTest.h"
#include "platform/DeviceClock.h"
#include "platform/crypto/RsaKey.h"

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr auto KEY = "Service/Key.xml";
constexpr auto SALT = "Service/Salt.txt";
constexpr auto DATABASE = "Service/Accounts.db";

using EmbeddedServiceTest = ServiceTest;
using Damage = std::function<std::string(std::string)>;

Damage Overwrite(std::size_t at, const std::string& text) {
    return [=](std::string content) { return content.replace(at, text.size(), text); };
}

std::string CutInHalf(const std::string& content) {
    return content.substr(0, content.size() / 2);
}

TEST_F(EmbeddedServiceTest, ARequestMadeBeforeTheKeyExistsWaitsForIt) {
    service.emplace(folder.Path() / "not yet made");
    EXPECT_THAT(service->BaseUrl(), testing::MatchesRegex(R"(http://127\.0\.0\.1:[0-9]+/)"));
    EXPECT_EQ(Get(service->BaseUrl() + "app/preAdConfig.do").status, 200);

    const std::string key = service->GetCredentials().publicKey;
    EXPECT_THAT(key, Not(testing::HasSubstr("<D>")));
    EXPECT_EQ(platform::crypto::RsaKey::FromXml(key).Encrypt(platform::crypto::AsBytes("x")).size(), 256);
}

TEST_F(EmbeddedServiceTest, EverythingSurvivesARestartInFilesOfTheUserAlone) {
    platform::DeviceClock::Simulate({});
    Start();
    const service::Credentials first = credentials;
    Add("42");
    Call("zu/editCounts.do", {{"sceneCode", "0"}});
    Upload("save");

    Start();
    EXPECT_EQ(credentials.publicKey, first.publicKey);
    EXPECT_EQ(credentials.salt, first.salt);
    EXPECT_EQ(Call(BALANCE), "42");
    EXPECT_EQ(Call("zu/checkCounts.do", {{"sceneCode", "0"}}), "1");
    EXPECT_EQ(Get(Call("zu/findFileUrl.do")).body, "save");
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry.path();
    }
    EXPECT_EQ(log.Text(), "");
}

TEST_F(EmbeddedServiceTest, ADamagedKeyOrSaltIsMadeAnewAndTheAccountStays) {
    Start();
    Add("42");
    const std::pair<const char*, Damage> cases[] = {
        {KEY, CutInHalf},
        {KEY, Overwrite(100, "AAAAAAAA")},
        {KEY, [this](const std::string&) { return credentials.publicKey; }},
        {SALT, CutInHalf},
        {SALT, Overwrite(3, "\xff")},
    };
    int reports = 0;
    for (const auto& [file, damage] : cases) {
        service.reset();
        const std::string damaged = damage(folder.Read(file));
        folder.Write(file, damaged);
        Start();
        EXPECT_EQ(Call(BALANCE), "42");
        EXPECT_NE(folder.Read(file), damaged);
        EXPECT_EQ(log.Count("is damaged"), ++reports);
    }
}

TEST_F(EmbeddedServiceTest, ADamagedDatabaseIsMovedAsideUnderANewName) {
    constexpr std::size_t SCHEMA_FORMAT = 47;
    constexpr std::size_t SECOND_PAGE = 4096;
    Start();
    int number = 0;
    for (const Damage& damage : {Damage(CutInHalf), Overwrite(0, "not a database"),
                                 Overwrite(SCHEMA_FORMAT, "x"), Overwrite(SECOND_PAGE, "rubbish")}) {
        EXPECT_EQ(Add("42"), "42");
        service.reset();
        const std::string damaged = damage(folder.Read(DATABASE));
        folder.Write(DATABASE, damaged);
        Start();
        EXPECT_EQ(Call(BALANCE), "0");
        EXPECT_TRUE(folder.Read(DATABASE + (".damaged-" + std::to_string(++number))) == damaged) << number;
        EXPECT_EQ(log.Count("is damaged"), number);
    }
}

TEST_F(EmbeddedServiceTest, TheLoginWorksWhileNothingCanBeStoredAndNoChangeIsConfirmed) {
    for (const char* file : {KEY, SALT, DATABASE}) fs::create_directories(folder.Path() / file);
    Start();
    EXPECT_EQ(Add("42"), REFUSED);
    EXPECT_EQ(Data(Upload("save")), REFUSED);

    fs::remove(folder.Path() / DATABASE);
    EXPECT_EQ(Add("42"), "42");
}

TEST_F(EmbeddedServiceTest, AServiceThatCannotStartSaysWhyAndKeepsNobodyWaiting) {
    folder.Write("Service", "in the way");
    service.emplace(folder.Path());
    EXPECT_THAT([this] { service->GetCredentials(); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::MatchesRegex("the embedded service could not start: [^\n]*/Service[^\n]*")));
    EXPECT_EQ(Get(service->BaseUrl() + "app/preAdConfig.do").status, 503);
}

TEST_F(EmbeddedServiceTest, StoppingAtOnceFreesThePortAndHarmsNothing) {
    for (int i = 0; i < 20; ++i) {
        const std::string url = service.emplace(folder.Path()).BaseUrl();
        service.reset();
        EXPECT_EQ(Get(url).outcome, platform::RequestResult::ConnectionError);
    }
    Start();
    EXPECT_EQ(log.Text(), "");
}

TEST_F(EmbeddedServiceTest, AStalledClientHoldsUpNeitherOthersNorTheEnd) {
    Start();
    const std::string url = service->BaseUrl();
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1))),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int stalled = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(stalled, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::string_view start = "GET / HTTP/1.1\r\n";
    ASSERT_GT(write(stalled, start.data(), start.size()), 0);

    EXPECT_EQ(Call(BALANCE), "0");
    service.reset();
    // Had the service waited for its time-out, it would have answered with status 400.
    char letter = 0;
    EXPECT_LE(read(stalled, &letter, 1), 0);
    close(stalled);
}

}  // namespace
}  // namespace test
