#include "service/LoopbackServer.h"

#include <fmt/chrono.h>
#include <httplib.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <optional>
#include <set>

#include "platform/DeviceClock.h"
#include "service/RequestGatherer.h"

namespace service {
namespace {

constexpr auto HOST = "127.0.0.1";
// Requests are gathered whole before a worker takes them, so the workers only answer, and a few are
// plenty for the game's requests even while other programs hold connections open.
constexpr std::size_t WORKERS = 8;
// The game gives up on a download after 30 s.
constexpr std::chrono::seconds EXCHANGE_TIME(30);
// Bounded, because matching takes stack for every letter: megabytes for the longest path.
constexpr auto ANY_PATH = ".{1,100}";

std::string HttpDate() {
    const std::time_t now = std::chrono::system_clock::to_time_t(platform::DeviceClock::Now());
    return fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(now));
}

// httplib's limit holds only for a body that is sent as it is, with its length ahead of it.
bool HasKnownSize(const httplib::Request& request) {
    if (request.method == "GET" || request.method == "HEAD") return true;
    return request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
           !request.has_header("Content-Encoding");
}

// httplib's own parameters will not do: it trims values, which are signed with their spaces.
Request View(const httplib::Request& request) {
    const std::string_view target = request.target;
    const auto query = target.find('?');
    const auto file = request.files.find("file");
    return {.method = request.method,
            .path = request.path,
            .parameters = query == target.npos ? request.body : target.substr(query + 1),
            .file = file == request.files.end() ? std::string_view() : file->second.content};
}

// A request that was gathered whole, and the connection that its reply goes back on. The reply fails once
// its time is up: httplib's own time-out holds for each write alone.
class GatheredStream : public httplib::Stream {
public:
    GatheredStream(const std::string& request, httplib::Stream& stream)
        : request(request), stream(stream), writesEnd(Clock::now() + EXCHANGE_TIME) {}

    bool is_readable() const override { return read_ < request.size(); }
    bool is_writable() const override { return stream.is_writable(); }
    // There is nothing more than what was gathered.
    ssize_t read(char* ptr, size_t size) override {
        const std::size_t count = request.copy(ptr, size, read_);
        read_ += count;
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char* ptr, size_t size) override {
        return Clock::now() < writesEnd ? stream.write(ptr, size) : -1;
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        stream.get_remote_ip_and_port(ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        stream.get_local_ip_and_port(ip, port);
    }
    socket_t socket() const override { return stream.socket(); }

private:
    using Clock = std::chrono::steady_clock;

    const std::string& request;
    std::size_t read_ = 0;
    httplib::Stream& stream;
    Clock::time_point writesEnd;
};

}  // namespace

// httplib's server answers the requests that the gatherer hands it, with a worker each. It knows the
// connections that its workers answer, and stops by shutting them down.
class LoopbackServer::Listener : public httplib::Server {
public:
    ~Listener() override {
        gatherer.reset();
        if (listening != INVALID_SOCKET) close(listening);
    }

    int Bind() {
        // The default options would let another program listen on the same port.
        set_socket_options([](socket_t) {});
        set_tcp_nodelay(true);
        const int port = bind_to_any_port(HOST);
        if (port < 0) throw std::runtime_error("the embedded service could not start: no port is free");
        listening = svr_sock_;
        // httplib has room for only five waiting connections.
        ::listen(listening, SOMAXCONN);
        gatherer.emplace(listening, MAX_BODY_BYTES);
        return port;
    }

    void Run() {
        httplib::ThreadPool workers(WORKERS);
        gatherer->Run([this, &workers](int client, std::string request) {
            workers.enqueue([this, client, request = std::move(request)] { Answer(client, request); });
        });
        workers.shutdown();
    }

    void Stop() {
        const std::lock_guard lock(mutex);
        stopped = true;
        gatherer->Stop();
        for (const socket_t client : clients) shutdown(client, SHUT_RDWR);
    }

private:
    void Answer(socket_t client, const std::string& request) {
        const auto answerOnce = [this, &request](httplib::Stream& stream) {
            GatheredStream gathered(request, stream);
            bool closed = false;
            return process_request(gathered, true, closed, nullptr);
        };
        if (Admit(client)) {
            httplib::detail::process_client_socket(client, read_timeout_sec_, 0, write_timeout_sec_, 0,
                                                   answerOnce);
        }
        const std::lock_guard lock(mutex);
        clients.erase(client);
        shutdown(client, SHUT_RDWR);
        close(client);
    }

    bool Admit(socket_t client) {
        const std::lock_guard lock(mutex);
        clients.insert(client);
        return !stopped;
    }

    std::mutex mutex;
    socket_t listening = INVALID_SOCKET;
    std::optional<RequestGatherer> gatherer;
    bool stopped = false;
    std::set<socket_t> clients;
};

LoopbackServer::LoopbackServer() : listener(std::make_unique<Listener>()), port(listener->Bind()) {}

LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::BaseUrl() const {
    return fmt::format("http://{}:{}/", HOST, port);
}

void LoopbackServer::Serve(const std::stop_token& stop, const Handler& handler) {
    std::mutex answering;
    const auto answer = [&](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(answering);
        Reply reply = handler(View(request));
        response.status = reply.status;
        response.set_header("Content-Type", reply.contentType);
        response.body = std::move(reply.body);
    };
    listener->Get(ANY_PATH, answer).Post(ANY_PATH, answer);
    listener->set_payload_max_length(MAX_BODY_BYTES);
    listener->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (HasKnownSize(request)) return Listener::HandlerResponse::Unhandled;
        response.status = Reply::LENGTH_REQUIRED;
        return Listener::HandlerResponse::Handled;
    });
    listener->set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
        response.set_header("Date", HttpDate());
    });

    const std::stop_callback onStop(stop, [this] { listener->Stop(); });
    listener->Run();
}

}  // namespace service
