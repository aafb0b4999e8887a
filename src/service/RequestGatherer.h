// Takes the connections of a listening socket and reads each until its request is in whole, all on one
// thread, so that a client that sends slowly or stops halfway holds up no worker and nobody else's request.
// A connection that stays silent for IDLE, or whose request is not in whole after REQUEST_TIME, is cut off
// without a reply; so is the one that has waited longest once MOST_GATHERED are waiting. A whole request is
// handed on with its connection, which then belongs to whoever took it.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct pollfd;

namespace service {

class RequestGatherer {
public:
    static constexpr std::chrono::seconds IDLE{2};
    static constexpr std::chrono::seconds REQUEST_TIME{5};
    // Each holds a descriptor, and the process has about a thousand.
    static constexpr std::size_t MOST_GATHERED = 256;
    // A head that has not ended by then is no request.
    static constexpr std::size_t MAX_HEAD_BYTES = 16 << 10;

    // The socket and the request as received: its head and its body, or its head alone when the body that
    // it announces is longer than maxBodyBytes, or when it announces none by its length.
    using Whole = std::function<void(int socket, std::string request)>;

    // Takes no ownership of the listening socket, which must stay open until Run has returned.
    RequestGatherer(int listening, std::size_t maxBodyBytes);
    ~RequestGatherer();
    RequestGatherer(const RequestGatherer&) = delete;
    RequestGatherer& operator=(const RequestGatherer&) = delete;

    // Returns once Stop has been called, also before Run, and cuts off what it is still gathering.
    void Run(const Whole& whole);
    // From any thread.
    void Stop();

private:
    using Clock = std::chrono::steady_clock;

    struct Connection {
        int socket;
        Clock::time_point begun;
        Clock::time_point heard;
        std::string received;
        // Where the body begins, once the head is in.
        std::size_t bodyAt = 0;
        // The bytes of the body still to come; those of a body too long to keep are only counted.
        std::size_t missing = 0;
        bool discarding = false;
    };

    // Reads what `watched` found readable, hands on what is whole and cuts off what is late.
    void Sweep(const std::vector<pollfd>& watched, const Whole& whole);
    // New connections go last, and are read in the next round.
    void Accept();
    // False once the connection is to be handed on or cut off; `whole` tells which.
    bool Read(Connection& connection, bool& whole) const;
    static void Cut(const Connection& connection);
    void CutAll();
    int PollTimeout(Clock::time_point now) const;

    int listening;
    std::size_t maxBodyBytes;
    int wake;
    std::vector<Connection> connections;
    // While no descriptor is left, the listening socket is left alone until then.
    Clock::time_point acceptAgain;
    // Said once until a connection is taken again.
    bool outOfDescriptors = false;
};

}  // namespace service
