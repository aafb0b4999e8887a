// The one place where the game talks HTTP. Each operation returns at once and calls back exactly once, in
// a later frame and even after a scene change, so a caller that may be gone by then passes an
// OwnedCallback. A callback may be empty. Addresses, parameters and replies carry the token, and are never
// logged. The namespace goes on in WebRequestToolExtras.h and WebRequestToolMedia.h.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "core/EngineTypes.h"
#include "platform/HttpResponse.h"

namespace game {
using platform::RequestResult;
}

namespace game::WebRequestTool {

// The text is the reply on Success, and otherwise says what went wrong.
using TextCallback = std::function<void(RequestResult result, const std::string& text)>;
// The text is the reply, also one with an error status.
using ReplyCallback = std::function<void(const std::string& text, bool ok)>;
using ResponseCallback = std::function<void(const platform::HttpResponse&)>;

// In real time, so tests shorten them.
inline std::chrono::milliseconds callTimeout = std::chrono::seconds(5);
inline std::chrono::milliseconds fileTimeout = std::chrono::seconds(30);

// The parameters travel as they are given.
void Post(const std::string& url, const std::string& requestPara, TextCallback callback);
void Get(const std::string& url, const std::string& requestPara, TextCallback callback);

// The folder must exist. Unless the callback gets true, a file that was there is as it was.
void DownloadFile(const std::string& url, const std::filesystem::path& downloadFilePathAndName,
                  std::function<void(bool)> callback);
// The file is read inside the call.
void UploadByPost(const std::filesystem::path& path, const std::string& url, const std::string& requestPara,
                  ReplyCallback callback);

// What all the operations are made of. The callback of these two must not be empty.
void Send(platform::HttpRequest request, ResponseCallback callback);
Routine CorSend(platform::HttpRequest request, ResponseCallback callback);
void SendForReply(platform::HttpRequest request, ReplyCallback callback);

}  // namespace game::WebRequestTool
