#include "service/RequestGatherer.h"

#include <fcntl.h>
#include <poll.h>
#include <spdlog/spdlog.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace service {
namespace {

// A pause in taking connections while the process has no descriptor left.
constexpr std::chrono::milliseconds NO_DESCRIPTOR_PAUSE(100);
constexpr std::size_t READ_BYTES = 64 << 10;

std::size_t HeadEnd(std::string_view received) {
    const auto end = received.find("\r\n\r\n");
    return end == received.npos ? 0 : end + 4;
}

bool SameLetters(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The length of the body that a head announces: zero without one, and nothing when it is sent in another
// way or the length makes no sense. The server that answers decides what to make of those.
std::optional<std::size_t> AnnouncedLength(std::string_view head) {
    std::optional<std::size_t> length;
    // The request line comes first, and the head ends in an empty line.
    for (std::size_t at = head.find("\r\n") + 2; at < head.size();) {
        const std::size_t end = head.find("\r\n", at);
        const std::string_view line = head.substr(at, end - at);
        at = end + 2;
        const auto colon = line.find(':');
        if (colon == line.npos) continue;
        const std::string_view name = line.substr(0, colon);
        if (SameLetters(name, "Transfer-Encoding")) return std::nullopt;
        if (!SameLetters(name, "Content-Length")) continue;
        const std::string_view value = Trim(line.substr(colon + 1));
        std::size_t number = 0;
        const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (length || error != std::errc() || rest != value.data() + value.size()) return std::nullopt;
        length = number;
    }
    return length.value_or(0);
}

}  // namespace

RequestGatherer::RequestGatherer(int listening, std::size_t maxBodyBytes)
    : listening(listening), maxBodyBytes(maxBodyBytes), wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (wake < 0) throw std::runtime_error("the embedded service could not start: no event descriptor");
    fcntl(listening, F_SETFL, fcntl(listening, F_GETFL) | O_NONBLOCK);
}

RequestGatherer::~RequestGatherer() {
    CutAll();
    close(wake);
}

void RequestGatherer::Stop() {
    const std::uint64_t one = 1;
    // It stays readable, so a stop before Run is not lost.
    [[maybe_unused]] const auto written = write(wake, &one, sizeof one);
}

void RequestGatherer::Run(const Whole& whole) {
    std::vector<pollfd> watched;
    for (;;) {
        const Clock::time_point now = Clock::now();
        watched.assign(
            {{.fd = wake, .events = POLLIN}, {.fd = now < acceptAgain ? -1 : listening, .events = POLLIN}});
        for (const Connection& connection : connections)
            watched.push_back({.fd = connection.socket, .events = POLLIN});
        if (poll(watched.data(), watched.size(), PollTimeout(now)) < 0 && errno != EINTR) {
            spdlog::error("The embedded service stopped listening");
            return CutAll();
        }
        if (watched[0].revents != 0) return CutAll();

        Sweep(watched, whole);
        // Only after the sweep, which reads the connections by their place in `watched`.
        if (watched[1].revents != 0) Accept();
    }
}

void RequestGatherer::Sweep(const std::vector<pollfd>& watched, const Whole& whole) {
    const Clock::time_point now = Clock::now();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < connections.size(); ++i) {
        Connection& connection = connections[i];
        bool handOn = false;
        const bool gathering = watched[i + 2].revents == 0 || Read(connection, handOn);
        const bool late = now - connection.heard >= IDLE || now - connection.begun >= REQUEST_TIME;
        if (gathering && !late) {
            if (kept != i) connections[kept] = std::move(connection);
            ++kept;
        } else if (handOn) {
            // Whoever takes it over waits on it.
            fcntl(connection.socket, F_SETFL, fcntl(connection.socket, F_GETFL) & ~O_NONBLOCK);
            whole(connection.socket, std::move(connection.received));
        } else {
            Cut(connection);
        }
    }
    connections.resize(kept);
}

void RequestGatherer::Accept() {
    for (;;) {
        const int socket = accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                if (!std::exchange(outOfDescriptors, true))
                    spdlog::warn("The embedded service has no descriptor left for a connection");
                acceptAgain = Clock::now() + NO_DESCRIPTOR_PAUSE;
            }
            return;
        }
        outOfDescriptors = false;
        if (connections.size() >= MOST_GATHERED) {
            const auto oldest = std::ranges::min_element(connections, {}, &Connection::begun);
            Cut(*oldest);
            connections.erase(oldest);
        }
        const Clock::time_point now = Clock::now();
        connections.push_back({.socket = socket, .begun = now, .heard = now, .received = {}});
    }
}

bool RequestGatherer::Read(Connection& connection, bool& whole) const {
    std::array<char, READ_BYTES> buffer;
    const ssize_t got = recv(connection.socket, buffer.data(), buffer.size(), 0);
    if (got < 0) return errno == EAGAIN || errno == EINTR;
    // The client has closed its side before its request was in.
    if (got == 0) return false;
    connection.heard = Clock::now();
    const std::string_view arrived(buffer.data(), static_cast<std::size_t>(got));

    if (connection.bodyAt == 0) {
        connection.received += arrived;
        connection.bodyAt = HeadEnd(connection.received);
        if (connection.bodyAt == 0) return connection.received.size() <= MAX_HEAD_BYTES;
        const std::size_t have = connection.received.size() - connection.bodyAt;
        const auto length =
            AnnouncedLength(std::string_view(connection.received).substr(0, connection.bodyAt));
        if (!length) {
            whole = true;
            return false;
        }
        connection.missing = *length - std::min(*length, have);
        connection.discarding = *length > maxBodyBytes;
        if (connection.discarding) connection.received.resize(connection.bodyAt);
    } else {
        const std::size_t used = std::min(connection.missing, arrived.size());
        if (!connection.discarding) connection.received += arrived.substr(0, used);
        connection.missing -= used;
    }
    whole = connection.missing == 0;
    return !whole;
}

void RequestGatherer::Cut(const Connection& connection) {
    shutdown(connection.socket, SHUT_RDWR);
    close(connection.socket);
}

void RequestGatherer::CutAll() {
    for (const Connection& connection : connections) Cut(connection);
    connections.clear();
}

int RequestGatherer::PollTimeout(Clock::time_point now) const {
    Clock::time_point next = Clock::time_point::max();
    for (const Connection& connection : connections)
        next = std::min({next, connection.heard + IDLE, connection.begun + REQUEST_TIME});
    if (now < acceptAgain) next = std::min(next, acceptAgain);
    if (next == Clock::time_point::max()) return -1;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - now);
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, wait.count()));
}

}  // namespace service
