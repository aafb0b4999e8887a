/*
 * Reads the server's JSON into a reply, turning malformed text into a failure instead of an
 * exception.
 */
#include "online/GameServerReply.h"

#include "online/DecimalNumber.h"
#include "platform/Json.h"

namespace game {

GameServerReply GameServerReply::Parse(std::string_view text) {
    try {
        const auto json = platform::Json::ParseObject(text);
        GameServerReply reply{.data = json["data"].TryText().value_or(""),
                              .msg = json["msg"].TryText().value_or("")};
        // Unlike the two fields above, the code has no fallback: without a usable one the reply
        // becomes NoAnswer, not Refused.
        if (json["code"].Text() != "0") reply.failure = ServerFailure::Refused;
        return reply;
    } catch (const platform::Json::Error& error) {
        return {.failure = ServerFailure::NoAnswer, .msg = error.what()};
    }
}

std::optional<int> GameServerReply::Number() const {
    // The data of a refused call is ignored, even if it reads "5".
    if (failure) return std::nullopt;
    return DecimalNumber(data);
}

}  // namespace game
