// The rule for every reply of the game server: a JSON object with "code", "data" and "msg".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class ServerFailure {
    // The server said no, so it has changed nothing.
    Refused,
    // No reply, or none that makes sense. The server may or may not have done what it was asked.
    NoAnswer,
};

struct GameServerReply {
    // Empty when the code is "0".
    std::optional<ServerFailure> failure;
    // Empty when it is missing, or not a single value.
    std::string data;
    // The server's words, or else what went wrong. Pass it through LoggableMessage for the log.
    std::string msg;

    // Takes any text, and never throws.
    static GameServerReply Parse(std::string_view text);

    // The data of an accepted call, when it is a decimal integer.
    std::optional<int> Number() const;
};

}  // namespace game
