// How a call to the operator's platform ends: in `succeeded` with the reply's model, or else in a line of
// the log and `failed`. Only CommonPluginManager's sources include this.
#pragma once

#include <spdlog/spdlog.h>

#include "online/AppRemoteConfigManager.h"
#include "online/Respond.h"
#include "online/WebRequestTool.h"

namespace game {

inline std::string PlatformUrl(const char* path) {
    return AppRemoteConfigManager::CommonBaseUrl + path;
}

template <class Reply>
struct PlatformCall {
    // The log's words for a reply that says no or makes no sense, and for no reply.
    const char* refusedText;
    const char* networkText;
    spdlog::level::level_enum refusedLevel = spdlog::level::err;
    // What a reply needs besides the code 0.
    bool (*isComplete)(const Reply&) = [](const Reply& reply) { return reply.data.has_value(); };
    std::function<void(const Reply&)> succeeded;
    std::function<void()> failed;

    void operator()(RequestResult result, const std::string& text) const {
        const std::optional<Reply> reply = Accept(result, text);
        reply ? succeeded(*reply) : failed();
    }

    std::optional<Reply> Accept(RequestResult result, const std::string& text) const {
        if (result != RequestResult::Success) {
            spdlog::error("{} ({})", networkText, text);
            return std::nullopt;
        }
        try {
            Reply reply = Reply::Parse(text);
            if (reply.code == 0 && isComplete(reply)) return reply;
            spdlog::log(refusedLevel, "{} (code {})", refusedText, reply.code);
        } catch (const platform::Json::Error& failure) {
            spdlog::log(refusedLevel, "{} ({})", refusedText, failure.what());
        }
        return std::nullopt;
    }
};

}  // namespace game
