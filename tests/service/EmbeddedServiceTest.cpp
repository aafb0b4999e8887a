#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <thread>

#include "ServiceTest.h"
#include "platform/DeviceClock.h"
#include "platform/crypto/RsaKey.h"
#include "service/RequestGatherer.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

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

// A connection of another program's to the service at that address.
int Connect(const std::string& url) {
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1))),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return connection;
}

bool Send(int connection, std::string_view text) {
    return send(connection, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

// Whether the service has closed it, or answered: either makes it readable.
bool Ended(int connection, std::chrono::milliseconds wait = {}) {
    pollfd watched{.fd = connection, .events = POLLIN};
    return poll(&watched, 1, static_cast<int>(wait.count())) != 0;
}

// What the service sent before it closed the connection, if it did so within the wait.
std::optional<std::string> Reply(int connection, std::chrono::milliseconds wait) {
    std::string received;
    const auto end = std::chrono::steady_clock::now() + wait;
    while (Ended(connection, std::chrono::duration_cast<std::chrono::milliseconds>(
                                 end - std::chrono::steady_clock::now()))) {
        std::array<char, 256> buffer{};
        const ssize_t got = read(connection, buffer.data(), buffer.size());
        if (got <= 0) return received;
        received.append(buffer.data(), got);
    }
    return std::nullopt;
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
    Add("7");
    Call("zu/editCounts.do", {{"sceneCode", "0"}});
    Upload("save");

    Start();
    EXPECT_EQ(credentials.publicKey, first.publicKey);
    EXPECT_EQ(credentials.salt, first.salt);
    EXPECT_EQ(Call(BALANCE), "7");
    EXPECT_EQ(Call("zu/checkCounts.do", {{"sceneCode", "0"}}), "1");
    EXPECT_EQ(Get(Call("zu/findFileUrl.do")).body, "save");
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry.path();
    }
    EXPECT_EQ(log.Text(), "");
}

TEST_F(EmbeddedServiceTest, ADamagedKeyOrSaltIsMadeAnewAndTheAccountStays) {
    Start();
    Add("7");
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
        EXPECT_EQ(Call(BALANCE), "7");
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
        EXPECT_EQ(Add("7"), "7");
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
    EXPECT_EQ(Add("7"), REFUSED);
    EXPECT_EQ(Data(Upload("save")), REFUSED);

    fs::remove(folder.Path() / DATABASE);
    EXPECT_EQ(Add("7"), "7");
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
    const int stalled = Connect(service->BaseUrl());
    ASSERT_TRUE(Send(stalled, "GET / HTTP/1.1\r\n"));

    EXPECT_EQ(Call(BALANCE), "0");
    service.reset();
    // Had the service waited for its time-out, it would have answered with status 400.
    EXPECT_EQ(Reply(stalled, 1s), "");
    close(stalled);
}

TEST_F(EmbeddedServiceTest, IdleAndSlowConnectionsLetTheGameInAndAreCutOff) {
    Start();
    // Three say nothing, three stop inside a request, and the last sends a letter at a time.
    std::array<int, 7> held{};
    for (int& connection : held) connection = Connect(service->BaseUrl());
    for (int i = 3; i < 6; ++i) ASSERT_TRUE(Send(held[i], "POST / HTTP/1.1\r\nContent-Length: 9\r\n\r\nabc"));
    std::this_thread::sleep_for(100ms);

    Login("local");
    EXPECT_EQ(Call(BALANCE), "0");
    for (const int connection : held) EXPECT_FALSE(Ended(connection)) << "the game went first";

    const auto start = std::chrono::steady_clock::now();
    const std::string letters = "GET / HTTP/1.1\r\nX-Padding: " + std::string(1000, 'a');
    const auto slowly = [&](std::size_t sent) {
        return sent < letters.size() && std::chrono::steady_clock::now() - start < 10s &&
               !Ended(held.back(), 200ms) && Send(held.back(), letters.substr(sent, 1));
    };
    std::size_t sent = 0;
    while (slowly(sent)) ++sent;
    EXPECT_LT(std::chrono::steady_clock::now() - start, 8s) << sent << " letters";
    for (const int connection : held) {
        const auto reply = Reply(connection, 1s);
        ASSERT_TRUE(reply) << "still open";
        EXPECT_THAT(*reply, Not(testing::HasSubstr(" 200 ")));
        close(connection);
    }
    EXPECT_EQ(Call(BALANCE), "0");
}

// Many programs that each hold a connection and send a letter a second while the game logs in and calls.
TEST_F(EmbeddedServiceTest, SlowClientsKeepNoneOfTheGamesCallsWaiting) {
    Start();
    constexpr int SLOW_CLIENTS = 64;
    std::vector<int> slow(SLOW_CLIENTS);
    for (int& connection : slow) connection = Connect(service->BaseUrl());
    const std::string letters = "POST /zu/checkCounts.do HTTP/1.1\r\n";
    std::jthread sender([&](const std::stop_token& stop) {
        for (std::size_t sent = 0; !stop.stop_requested() && sent < letters.size(); ++sent) {
            for (const int connection : slow) Send(connection, letters.substr(sent, 1));
            for (int step = 0; step < 10 && !stop.stop_requested(); ++step)
                std::this_thread::sleep_for(100ms);
        }
    });
    std::this_thread::sleep_for(1200ms);

    using Clock = std::chrono::steady_clock;
    Clock::duration longest{};
    for (int round = 0; round < 3; ++round) {
        const auto start = Clock::now();
        Login("local");
        EXPECT_EQ(Call(BALANCE), "0");
        longest = std::max(longest, Clock::now() - start);
        std::this_thread::sleep_for(300ms);
    }
    EXPECT_LT(longest, 1s) << std::chrono::duration_cast<std::chrono::milliseconds>(longest).count() << " ms";
    for (const int connection : slow) EXPECT_FALSE(Ended(connection)) << "none was cut off for the game";
    sender.request_stop();
    sender.join();

    // Past the most that are gathered at once, those that have waited longest make room: here for these and
    // the game's call.
    std::vector<int> more(service::RequestGatherer::MOST_GATHERED - 1);
    for (int& connection : more) connection = Connect(service->BaseUrl());
    EXPECT_EQ(Call(BALANCE), "0");
    for (const int connection : slow) EXPECT_TRUE(Ended(connection, 1s));
    for (const int connection : more) EXPECT_FALSE(Ended(connection)) << "only the oldest are cut off";
    for (const int connection : slow) close(connection);
    for (const int connection : more) close(connection);
}

}  // namespace
}  // namespace test
