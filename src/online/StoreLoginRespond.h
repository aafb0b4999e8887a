// The platform's reply to a login. Only its code and its token are read, so nothing else in it can spoil a
// login.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Json.h"

namespace game {

struct StoreLoginRespond {
    int code = 0;
    // The login token, when the code is 0 and the token is not empty.
    std::optional<std::string> data;

    // Throws platform::Json::Error, and nothing else, for a text of another shape.
    static StoreLoginRespond Parse(std::string_view text) {
        const auto json = platform::Json::ParseObject(text);
        StoreLoginRespond reply{.code = json["code"].Int()};
        if (json["code"].Text() != "0") return reply;
        if (std::string token = json["data"]["loginToken"].Text(); !token.empty())
            reply.data = std::move(token);
        return reply;
    }
};

}  // namespace game
