/*
 * Builds the rarer requests on Send's relatives SendForReply and CorSend. Each duel call names a
 * path and its own query; PostToPkServer adds the two ids they share, writes everything into the
 * address and posts it without a body. The routine versions return a CorSend that the caller has
 * to start, and they adapt its response to the callback they were given.
 */
#include "online/WebRequestToolExtras.h"

#include "online/AppRemoteConfigManager.h"
#include "online/UrlEncoding.h"
#include "platform/Settings.h"

namespace game::WebRequestTool {
namespace {

using platform::HttpMethod;
using platform::HttpResponse;
using std::to_string;

// The query is taken by value, so the two ids are added to this call's own copy.
void PostToPkServer(const char* path, StringDictionary query, ReplyCallback callback) {
    query.Add("productId", AppRemoteConfigManager::ProductID);
    query.Add("vestId", AppRemoteConfigManager::VestID);
    // The setting is joined to the path without a separator, so it has to end with its own slash.
    // WireParams keeps a value from splitting the query: the token "a=b" travels as "token=a%3Db".
    GetFileUrlByPost(platform::Settings::Text("PkBaseUrl") + "holvar-tavrek-api/tavrek/" + path + "?" +
                         UrlEncoding::WireParams(query),
                     std::move(callback));
}

}  // namespace

// Keys are escaped like values, which WireParams does not do: the key "a b" with the value "1&2"
// gives "a+b=1%262".
std::string CreatePostData(const StringDictionary& formData) {
    StringDictionary escaped;
    for (const auto& [key, value] : formData)
        escaped.Add(UrlEncoding::FormValue(key), UrlEncoding::FormValue(value));
    return VrCodeBase::Extension::ToRequestParam(escaped);
}

void Post(const std::string& url, const StringDictionary& formData, TextCallback callback) {
    // The body is already a string, so this reaches the overload that sends text, which also sets
    // the form's content type.
    Post(url, CreatePostData(formData), std::move(callback));
}

// Waits for fileTimeout, 30 seconds by default, instead of the 5 of callTimeout. The duel calls
// get the same through PostToPkServer.
void GetFileUrlByPost(const std::string& url, ReplyCallback callback) {
    SendForReply({.method = HttpMethod::Post, .url = url, .timeout = fileTimeout}, std::move(callback));
}

// The bytes are taken by value and moved into the request, so a caller who moves them in avoids a
// copy of a large file.
void UploadByPut(const std::string& url, std::string contentBytes, std::function<void(bool)> callback) {
    SendForReply({.method = HttpMethod::Put,
                  .url = url,
                  .headers = {{"Content-Type", "application/octet-stream"}},
                  .body = std::move(contentBytes),
                  .timeout = fileTimeout},
                 [callback = std::move(callback)](const std::string&, bool ok) {
                     if (callback) callback(ok);
                 });
}

void GetPkEnemyByPost(int level, int career, ReplyCallback callback) {
    PostToPkServer("fight.do", {{"level", to_string(level)}, {"career", to_string(career)}},
                   std::move(callback));
}

void GetPkEnemys10ByPost(int level, int career, ReplyCallback callback) {
    PostToPkServer("findEnemies.do", {{"level", to_string(level)}, {"career", to_string(career)}},
                   std::move(callback));
}

// The token travels in the address with the other parameters, not in a body.
void GetPkResultByPost(int fightResult, int fileId, const std::string& token, int level,
                       ReplyCallback callback) {
    PostToPkServer("fightResult.do",
                   {{"fightResult", to_string(fightResult)},
                    {"fileId", to_string(fileId)},
                    {"token", token},
                    {"level", to_string(level)}},
                   std::move(callback));
}

void GetUserInfoByPost(const std::string& token, int fileId, ReplyCallback callback) {
    PostToPkServer("checkIntegral.do", {{"token", token}, {"fileId", to_string(fileId)}},
                   std::move(callback));
}

void GetUserAdsLimitByPost(const std::string& token, ReplyCallback callback) {
    PostToPkServer("recordPullCounts.do", {{"token", token}}, std::move(callback));
}

void CheckUserAdsLimitByPost(const std::string& token, ReplyCallback callback) {
    PostToPkServer("checkPullCounts.do", {{"token", token}}, std::move(callback));
}

void ReduceUserAdsLimitByPost(const std::string& token, ReplyCallback callback) {
    PostToPkServer("recordPullCountsV2.do", {{"token", token}}, std::move(callback));
}

Routine CorGet(std::string url, std::function<void(RequestResult)> callback) {
    // The lambda takes two arguments, which selects the TextCallback overload below. With one
    // argument it would select this same function again.
    return CorGet(std::move(url), [callback = std::move(callback)](RequestResult result, const std::string&) {
        if (callback) callback(result);
    });
}

// Unlike Get, it passes on the body even after a failure, not the error text. It sets no size
// limit, so the request's default applies.
Routine CorGet(std::string url, TextCallback callback) {
    return CorSend({.url = std::move(url), .timeout = callTimeout},
                   [callback = std::move(callback)](const HttpResponse& reply) {
                       if (callback) callback(reply.outcome, reply.body);
                   });
}

// The time-out is set to zero explicitly, since leaving it out would give the request's default.
// The callback goes to CorSend unwrapped, so it must not be empty.
Routine CorPost(std::string serverURL, std::vector<platform::HttpPart> sections, ResponseCallback callback) {
    return CorSend({.method = HttpMethod::Post,
                    .url = std::move(serverURL),
                    .parts = std::move(sections),
                    .timeout = {}},
                   std::move(callback));
}

}  // namespace game::WebRequestTool
