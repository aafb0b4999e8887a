// The rarer requests: forms, PUT, the duel server's calls, and routines for a host of the caller's own.
// They keep the rules of WebRequestTool.h.
#pragma once

#include <exception>
#include <vector>

#include "core/ExtensionDictionaries.h"
#include "online/WebRequestTool.h"

namespace game {
class NetWorkErrorException : public std::exception {};
}  // namespace game

namespace game::WebRequestTool {

// The body of a form, with every key and value escaped.
std::string CreatePostData(const StringDictionary& formData);
void Post(const std::string& url, const StringDictionary& formData, TextCallback callback);

// A POST without a body: the address holds the parameters.
void GetFileUrlByPost(const std::string& url, ReplyCallback callback);
void UploadByPut(const std::string& url, std::string contentBytes, std::function<void(bool)> callback);

// These go unsigned to the setting `PkBaseUrl`.
void GetPkEnemyByPost(int level, int career, ReplyCallback callback);
void GetPkEnemys10ByPost(int level, int career, ReplyCallback callback);
void GetPkResultByPost(int fightResult, int fileId, const std::string& token, int level,
                       ReplyCallback callback);
void GetUserInfoByPost(const std::string& token, int fileId, ReplyCallback callback);
void GetUserAdsLimitByPost(const std::string& token, ReplyCallback callback);
void CheckUserAdsLimitByPost(const std::string& token, ReplyCallback callback);
void ReduceUserAdsLimitByPost(const std::string& token, ReplyCallback callback);

// Nothing is sent until the routine is started, and ending it aborts the transfer.
Routine CorGet(std::string url, std::function<void(RequestResult)> callback);
// The text is the reply, whatever the result.
Routine CorGet(std::string url, TextCallback callback);
// It has no time-out.
Routine CorPost(std::string serverURL, std::vector<platform::HttpPart> sections, ResponseCallback callback);

}  // namespace game::WebRequestTool
