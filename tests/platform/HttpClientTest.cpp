/*
 * Drives HttpClient against a real HTTP server on the same machine, whose handlers echo, redirect,
 * stall or stream without end. The handlers run on the server's threads and report to the test
 * body through an atomic counter and a promise; a second promise goes the other way and releases
 * the stalled ones. A test moves its open transfers on by calling Poll, while Fetch waits for its
 * own reply. The order in which the fixture is torn down matters, because a handler may still be
 * blocked when a test ends.
 */
#include <gmock/gmock.h>

#include <future>

#include "platform/HttpClient.h"
#include "support/LocalServer.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;
using testing::Not;

class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() {
        // The target is repeated as it came over the wire, still percent-encoded, so a test sees
        // the exact escaping. Without an X-Mood header and a body the reply ends in two spaces, as
        // in "POST /echo  ".
        const auto echo = [](const Request& request, Response& reply) {
            reply.body = request.method + " " + request.target + " " + request.get_header_value("X-Mood") +
                         " " + request.body;
        };
        routes.Get("/echo.*", echo).Post("/echo", echo).Put("/echo", echo);
        routes.Post("/upload", [](const Request& request, Response& reply) {
            const auto file = request.get_file_value("file");
            reply.body = file.filename + " " + file.content_type + " " + file.content;
        });
        routes.Get("/broken", [](const Request&, Response& reply) {
            reply.status = 500;
            reply.body = "sorry";
            // Odd capitals, and another value than /go sends: a lookup of "Date" must ignore case
            // and take the last reply of a redirect chain.
            reply.set_header("dAtE", "today");
        });
        routes.Get("/go", [](const Request& request, Response& reply) {
            reply.set_header("Date", "yesterday");
            // Without a "to" parameter the route leads back to itself, so a client that follows it
            // has to give up by its own limit.
            reply.set_redirect(request.has_param("to") ? request.get_param_value("to") : "/go");
        });
        routes.Get("/count",
                   [this](const Request&, Response& reply) { reply.body = std::to_string(++count); });
        // Usable once per test: the release callback sets hungUp, and a promise that is set a
        // second time throws.
        routes.Get("/endless", [this](const Request&, Response& reply) {
            reply.set_chunked_content_provider(
                "text/plain",
                [this](std::size_t, httplib::DataSink& sink) {
                    ++count;
                    std::this_thread::sleep_for(1ms);
                    return sink.write("more", 4);
                },
                [this](bool) { hungUp.set_value(); });
        });
        // A shared future can be copied along with the handler and waited on by several requests,
        // and one set_value releases them all.
        routes.Get("/silent",
                   [over = testOver.get_future().share()](const Request&, Response&) { over.wait(); });
        server.emplace(routes);
    }
    // This body runs before the members are destroyed, so handlers blocked in /silent are let go
    // while the server still exists to finish them.
    ~HttpClientTest() override { testOver.set_value(); }

    HttpResponse Get(const std::string& path) { return client.Fetch({.url = server->Url(path)}); }

    // Members are destroyed from the last to the first: the client, then the server, then what the
    // handlers use. Whatever a handler touches must therefore stay declared above the server.
    std::atomic<int> count = 0;
    std::promise<void> hungUp;
    std::promise<void> testOver;
    httplib::Server routes;
    std::optional<test::LocalServer> server;
    HttpClient client;
};

TEST_F(HttpClientTest, RequestsTravelAsGivenWhileOthersAreUnderWay) {
    const auto echo = server->Url("/echo");
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string binary("a\0\xff", 3);
    // In the first case the spaces become %20, the UTF-8 bytes of 野 become %E9%87%8E and # becomes
    // %23 instead of starting a fragment, while the %2B and + that are already there stay as they
    // are.
    const std::pair<HttpRequest, std::string> cases[] = {
        {{.url = echo + " x?a=b c&d=野#1&e=%2B+="}, "GET /echo%20x?a=b%20c&d=%E9%87%8E%231&e=%2B+=  "},
        {{HttpMethod::Post, echo, {{"X-Mood", "calm"}}, "a=1+1 野"}, "POST /echo calm a=1+1 野"},
        {{HttpMethod::Post, echo}, "POST /echo  "},
        {{HttpMethod::Put, echo, {}, binary}, "PUT /echo  " + binary},
        {{.method = HttpMethod::Post,
          .url = server->Url("/upload"),
          .parts = {{"file", "file.dat", "a/b", binary}}},
         "file.dat a/b " + binary},
    };
    // Stays open through the whole loop, so the other transfers have to finish beside it and not
    // after it.
    const auto stuck = client.Send({.url = server->Url("/silent")});
    for (const auto& [request, expected] : cases) {
        const auto transfer = client.Send(request);
        // Send only starts a transfer; even a quick reply is not seen before a Poll.
        EXPECT_FALSE(transfer.IsDone());
        while (!transfer.IsDone()) client.Poll();
        EXPECT_EQ(transfer.Response().outcome, RequestResult::Success) << transfer.Response().error;
        EXPECT_EQ(transfer.Response().body, expected);
    }
    EXPECT_FALSE(stuck.IsDone());
}

TEST_F(HttpClientTest, AnErrorStatusKeepsTheBodyAndHeadersOfTheFinalReply) {
    const auto response = Get("/go?to=/broken");
    EXPECT_EQ(response.outcome, RequestResult::ProtocolError);
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.error, "HTTP status 500");
    EXPECT_EQ(response.body, "sorry");
    EXPECT_EQ(response.Header("Date"), "today");
    // The redirect had a Location header and the final reply has none, so a value here would be
    // left over from the first reply.
    EXPECT_EQ(response.Header("Location"), std::nullopt);
}

TEST_F(HttpClientTest, WhateverPreventsAWholeReplyIsAConnectionError) {
    // The word "secret" stands in addresses and in a header, and the check below wants it in no
    // error text. For /endless the limit of 10 bytes is passed by the third piece of 4 bytes. The
    // ftp case is refused only after a redirect, so the protocol is checked again there.
    const std::pair<HttpRequest, std::string> cases[] = {
        {{.url = "http://127.0.0.1:1/?token=secret"}, "connect"},
        {{.url = "http://[?token=secret"}, "URL"},
        {{.url = server->Url("/silent?token=secret"), .timeout = 50ms}, "Timeout"},
        {{.url = server->Url("/endless"), .maxReplyBytes = 10}, "too large"},
        {{.url = "file:///etc/passwd"}, "Unsupported protocol"},
        {{.url = "http:///etc/passwd"}, "Unsupported protocol"},
        {{.url = server->Url("/go?to=ftp://127.0.0.1:1/secret")}, "Unsupported protocol"},
        {{.url = server->Url("/go")}, "redirects"},
        {{.url = server->Url("/echo"), .headers = {{"X-Mood", "secret\r\nHost: other"}}}, "line break"},
    };
    for (const auto& [request, reason] : cases) {
        const auto response = client.Fetch(request);
        EXPECT_EQ(response.outcome, RequestResult::ConnectionError) << request.url;
        EXPECT_THAT(response.error, testing::AllOf(HasSubstr(reason), Not(HasSubstr("secret"))));
        // Holds for /endless too, where some bytes had already come: a partial body is not handed
        // out.
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(HttpClientTest, AServerWithASelfMadeCertificateIsRefused) {
    const test::TempFolder folder;
    const std::string key = folder.Path() / "key", certificate = folder.Path() / "certificate";
    const std::string make = "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout " + key +
                             " -out " + certificate + " 2>/dev/null";
    ASSERT_EQ(std::system(make.c_str()), 0);
    httplib::SSLServer secure(certificate.c_str(), key.c_str());
    ASSERT_TRUE(secure.is_valid());
    const test::LocalServer running(secure);

    const auto response = client.Fetch({.url = running.Url("/", "https://127.0.0.1")});
    // The local server is destroyed at the end of this test, before the fixture's client, so the
    // client lets go of its connections first.
    client.Close();
    EXPECT_EQ(response.outcome, RequestResult::ConnectionError);
    EXPECT_THAT(response.error, HasSubstr("certificate"));
}

TEST_F(HttpClientTest, OnlyOtherHostsGoThroughAProxy) {
    // Our server stands in for the proxy, and finds no route for a whole address.
    setenv("http_proxy", server->Url("").c_str(), 1);
    setenv("no_proxy", "elsewhere.invalid", 1);
    EXPECT_EQ(client.Fetch({.url = "http://game.invalid/echo"}).status, 404);
    EXPECT_EQ(Get("/echo").status, 200);
    EXPECT_EQ(client.Fetch({.url = server->Url("/echo", "http://localhost")}).status, 200);
    // The environment belongs to the whole process, and later tests would otherwise inherit the
    // proxy.
    unsetenv("http_proxy");
    unsetenv("no_proxy");
}

TEST_F(HttpClientTest, DroppingTheHandleHangsUp) {
    auto transfer = client.Send({.url = server->Url("/endless")});
    while (count == 0) client.Poll();
    // Assigning an empty handle drops the only one to this transfer. The loop before it made sure
    // that the reply was already streaming.
    transfer = {};
    client.Poll();
    // The server notices the hang-up on its own thread, at a later write, hence a wait with a
    // generous limit.
    EXPECT_EQ(hungUp.get_future().wait_for(60s), std::future_status::ready);
}

TEST_F(HttpClientTest, ClosingEndsOpenTransfersAndLeavesTheClientUsable) {
    const auto transfer = client.Send({.url = server->Url("/silent")});
    client.Poll();
    client.Close();
    EXPECT_EQ(transfer.Response().outcome, RequestResult::ConnectionError);
    EXPECT_EQ(Get("/echo").status, 200);

    // The temporary client is gone at the end of this statement; the handle outlives it and must
    // report a finished transfer.
    const auto orphan = HttpClient().Send({.url = server->Url("/silent")});
    EXPECT_TRUE(orphan.IsDone());
}

// With a latency of 3, the first two transfers end at the third Poll, and the late one, sent after
// one Poll, at the fourth. Fetch neither waits for the latency nor counts as a Poll. It gets "1"
// because the delayed requests have not reached the counter yet, and they then get 2, 3 and 4 in
// the order of sending.
TEST_F(HttpClientTest, FixedLatencyEndsTransfersOnTimeAndInOrder) {
    client.SetFixedLatency(3);
    const auto first = client.Send({.url = server->Url("/count")});
    const auto second = client.Send({.url = server->Url("/count")});
    client.Poll();
    const auto late = client.Send({.url = server->Url("/count")});
    EXPECT_EQ(Get("/count").body, "1");
    client.Poll();
    EXPECT_FALSE(first.IsDone());
    client.Poll();
    EXPECT_EQ(first.Response().body, "2");
    EXPECT_EQ(second.Response().body, "3");
    EXPECT_FALSE(late.IsDone());
    client.Poll();
    EXPECT_EQ(late.Response().body, "4");
}

TEST(HttpDate, IsReadAsGmtOrNotAtAll) {
    EXPECT_EQ(ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"),
              std::chrono::system_clock::from_time_t(784'111'777));
    // The last two are well-formed dates, but a system_clock that counts nanoseconds in 64 bits
    // reaches only from 1677 to 2262, so they must be refused and not wrap around.
    for (const char* text : {"", "soon", "Fri, 31 Dec 9999 23:59:59 GMT", "Mon, 01 Jan 1601 00:00:00 GMT"}) {
        EXPECT_FALSE(ParseHttpDate(text)) << text;
    }
}

}  // namespace
}  // namespace platform
