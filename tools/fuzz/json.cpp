// Any text as a JSON object, then every reading of its members a few levels down. Each step either gives
// a value or throws platform::Json::Error.
#include "platform/Json.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using platform::Json;

// Short names, so that the fuzzer finds them; and the members that replies carry.
constexpr std::string_view NAMES[] = {"", "a", "b", "code", "data", "msg"};

template <class Read>
void Try(Read read) {
    try {
        read();
    } catch (const Json::Error&) {
    }
}

void Walk(const Json& value, int depth) {
    value.IsNull();
    Try([&] { value.TryText(); });
    Try([&] { value.Text(); });
    Try([&] { value.Int(); });
    Try([&] { value.Float(); });
    Try([&] { value.Bool(); });
    if (depth == 0) return;
    Try([&] {
        for (const std::string_view name : NAMES) Walk(value[name], depth - 1);
    });
    Try([&] {
        for (const Json& item : value.Items()) Walk(item, depth - 1);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Try([&] { Walk(Json::ParseObject({reinterpret_cast<const char*>(data), size}), 3); });
    return 0;
}
