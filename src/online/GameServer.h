// Signed calls to the game server, which holds the premium currency, the daily counters and the cloud
// save. A path follows BusinessBaseUrl, and an item is "key=value". Each call ends in exactly one callback,
// in a later frame; a caller that may be gone by then passes an OwnedCallback.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "online/GameServerReply.h"

namespace game {

class GameServer {
public:
    // The item that names an account's one character.
    static constexpr auto FILE_ID = "fileId=1";

    static void Post(const std::string& path, const std::vector<std::string>& items,
                     std::function<void(const GameServerReply&)> callback);

    // For a call whose data is an integer. A failure is logged as `failureText` and the server's message.
    // `failed` may be empty.
    static void PostForNumber(const std::string& path, const std::vector<std::string>& items,
                              std::string failureText, std::function<void(int)> succeeded,
                              std::function<void(ServerFailure)> failed = {});
};

}  // namespace game
