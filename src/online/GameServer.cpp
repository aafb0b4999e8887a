/*
 * Sends signed requests and turns each outcome, a failed transfer included, into a
 * GameServerReply, so that callers judge one kind of result. PostForNumber builds on Post and
 * splits that reply into a number or a failure.
 */
#include "online/GameServer.h"

#include <spdlog/spdlog.h>

#include "online/AppRemoteConfigManager.h"
#include "online/SignedRequest.h"

namespace game {

void GameServer::Post(const std::string& path, const std::vector<std::string>& items,
                      std::function<void(const GameServerReply&)> callback) {
    SignedRequest::Post(AppRemoteConfigManager::BusinessBaseUrl + path, items,
                        [callback = std::move(callback)](RequestResult result, const std::string& text) {
                            if (result == RequestResult::Success)
                                return callback(GameServerReply::Parse(text));
                            // The reply text is not parsed here; it becomes the message that a
                            // caller may log.
                            callback({.failure = ServerFailure::NoAnswer, .msg = text});
                        });
}

void GameServer::PostForNumber(const std::string& path, const std::vector<std::string>& items,
                               std::string failureText, std::function<void(int)> succeeded,
                               std::function<void(ServerFailure)> failed) {
    Post(path, items,
         [failureText = std::move(failureText), succeeded = std::move(succeeded),
          failed = std::move(failed)](const GameServerReply& reply) {
             if (const auto number = reply.Number()) return succeeded(*number);
             spdlog::error("{}{}", failureText, AppRemoteConfigManager::LoggableMessage(reply.msg));
             // An accepted reply can still lack a number: code "0" with data "abc" sets no
             // failure, so it is passed on as NoAnswer.
             if (failed) failed(reply.failure.value_or(ServerFailure::NoAnswer));
         });
}

}  // namespace game
