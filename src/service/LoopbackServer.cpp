#include "service/LoopbackServer.h"

#include <fmt/chrono.h>
#include <httplib.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <set>

#include "platform/DeviceClock.h"

namespace service {
namespace {

constexpr auto HOST = "127.0.0.1";
// Each connection has a worker to itself, so there are enough for the game's own requests while another
// program holds a few connections open. Such a connection is cut off after IDLE of silence, and once the
// request it has begun is not in after REQUEST_TIME, so that none holds a worker for long.
constexpr std::size_t WORKERS = 8;
constexpr std::chrono::seconds IDLE(2);
constexpr std::chrono::seconds REQUEST_TIME(5);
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

// A connection's stream that fails once its time is up. httplib's own time-out holds for each read and write
// alone, and a client that sends a letter at a time never meets it.
class TimedStream : public httplib::Stream {
public:
    explicit TimedStream(httplib::Stream& stream)
        : stream(stream), readsEnd(Clock::now() + REQUEST_TIME), writesEnd(Clock::now() + EXCHANGE_TIME) {}

    bool is_readable() const override { return stream.is_readable(); }
    bool is_writable() const override { return stream.is_writable(); }
    ssize_t read(char* ptr, size_t size) override {
        return Clock::now() < readsEnd ? stream.read(ptr, size) : -1;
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

    httplib::Stream& stream;
    Clock::time_point readsEnd;
    Clock::time_point writesEnd;
};

}  // namespace

// httplib's server cannot be stopped before it runs, and waits seconds for a silent client. This one
// knows its sockets, and stops by shutting them down.
class LoopbackServer::Listener : public httplib::Server {
public:
    ~Listener() override {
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
        return port;
    }

    void Run() {
        if (listen_after_bind()) return;
        spdlog::error("The embedded service can take no more connections");
        // httplib has closed it.
        const std::lock_guard lock(mutex);
        listening = INVALID_SOCKET;
    }

    void Stop() {
        const std::lock_guard lock(mutex);
        svr_sock_ = INVALID_SOCKET;
        shutdown(listening, SHUT_RDWR);
        for (const socket_t client : clients) shutdown(client, SHUT_RDWR);
    }

private:
    bool process_and_close_socket(socket_t client) override {
        const auto answerOnce = [this](httplib::Stream& stream) {
            TimedStream timed(stream);
            bool closed = false;
            return process_request(timed, true, closed, nullptr);
        };
        const bool answered =
            Admit(client) && httplib::detail::process_client_socket(client, read_timeout_sec_, 0,
                                                                    write_timeout_sec_, 0, answerOnce);
        const std::lock_guard lock(mutex);
        clients.erase(client);
        shutdown(client, SHUT_RDWR);
        close(client);
        return answered;
    }

    bool Admit(socket_t client) {
        const std::lock_guard lock(mutex);
        clients.insert(client);
        return svr_sock_ != INVALID_SOCKET;
    }

    std::mutex mutex;
    socket_t listening = INVALID_SOCKET;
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
    listener->new_task_queue = [] { return new httplib::ThreadPool(WORKERS); };
    listener->set_read_timeout(IDLE);

    const std::stop_callback onStop(stop, [this] { listener->Stop(); });
    listener->Run();
}

}  // namespace service
