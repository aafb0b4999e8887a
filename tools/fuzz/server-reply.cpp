// Any text as a reply of the game server. Parse takes anything and never throws.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "online/GameServerReply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto reply = game::GameServerReply::Parse({reinterpret_cast<const char*>(data), size});
    reply.Number();
    return 0;
}
