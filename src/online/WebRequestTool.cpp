/*
 * Turns each operation into an HttpRequest and runs it as a coroutine: Send starts CorSend, which
 * gives the request to the shared client, waits until the transfer is done and calls back with the
 * response. The text, file and upload calls wrap their caller's callback in one that takes the
 * whole response and narrows it to what they promise. File errors are logged and reported through
 * the callback.
 */
#include "online/WebRequestTool.h"

#include <spdlog/spdlog.h>

#include "core/RoutineHelper.h"
#include "platform/DurableFile.h"
#include "platform/HttpClient.h"

namespace game::WebRequestTool {
namespace {

using platform::HttpMethod;
using platform::HttpRequest;
using platform::HttpResponse;

constexpr std::size_t MAX_TEXT_BYTES = 1 << 20;
// 16 MiB, used both for a downloaded reply and for the file read for an upload. Texts get 1 MiB.
constexpr std::size_t MAX_FILE_BYTES = 16 << 20;

// Sets the headers, time-out and size limit itself, replacing any that the request already has.
void SendForText(HttpRequest request, TextCallback callback) {
    request.headers = {{"content-type", "application/x-www-form-urlencoded"}, {"Cache-Control", "no-cache"}};
    request.timeout = callTimeout;
    request.maxReplyBytes = MAX_TEXT_BYTES;
    Send(std::move(request), [callback = std::move(callback)](const HttpResponse& reply) {
        if (callback)
            callback(reply.outcome, reply.outcome == RequestResult::Success ? reply.body : reply.error);
    });
}

// A failed write becomes false, because an exception would otherwise escape into the routine that
// runs the callback.
bool Store(const std::filesystem::path& path, std::string_view content) {
    try {
        platform::ReplaceFile(path, content);
        return true;
    } catch (const std::system_error& failure) {
        spdlog::error("A download was not stored: {}", failure.what());
        return false;
    }
}

}  // namespace

void Post(const std::string& url, const std::string& requestPara, TextCallback callback) {
    SendForText({.method = HttpMethod::Post, .url = url, .body = requestPara}, std::move(callback));
}

void Get(const std::string& url, const std::string& requestPara, TextCallback callback) {
    // The "?" is added here when there are parameters, so `url` is expected without a query of its
    // own.
    SendForText({.url = requestPara.empty() ? url : url + "?" + requestPara}, std::move(callback));
}

void DownloadFile(const std::string& url, const std::filesystem::path& downloadFilePathAndName,
                  std::function<void(bool)> callback) {
    Send({.url = url, .timeout = fileTimeout, .maxReplyBytes = MAX_FILE_BYTES},
         [downloadFilePathAndName, callback = std::move(callback)](const HttpResponse& reply) {
             // The file is touched only after a successful transfer, so an error page never
             // replaces it.
             const bool ok =
                 reply.outcome == RequestResult::Success && Store(downloadFilePathAndName, reply.body);
             if (callback) callback(ok);
         });
}

void UploadByPost(const std::filesystem::path& path, const std::string& url, const std::string& requestPara,
                  ReplyCallback callback) {
    std::vector<std::uint8_t> content;
    try {
        content = platform::ReadFile(path, MAX_FILE_BYTES);
    } catch (const std::system_error& failure) {
        spdlog::error("A file was not uploaded: {}", failure.what());
        // A zero wait instead of a direct call, so that the callback does not run inside the
        // caller's own call.
        RoutineHelper::WaitTime(0, std::move(callback), std::string(), false);
        return;
    }
    SendForReply(
        {.method = HttpMethod::Post,
         .url = url + "?" + requestPara,
         .parts = {{"file", "file.dat", "application/octet-stream", {content.begin(), content.end()}}},
         .timeout = callTimeout},
        std::move(callback));
}

void Send(HttpRequest request, ResponseCallback callback) {
    RoutineHelper::StartRoutine(CorSend(std::move(request), std::move(callback)));
}

// The parameters are taken by value so that the coroutine's frame owns them; references could
// dangle once Send has returned.
Routine CorSend(HttpRequest request, ResponseCallback callback) {
    const platform::HttpTransfer transfer = platform::HttpClient::Shared().Send(std::move(request));
    // The captured reference stays valid during the wait, because `transfer` lives in the
    // coroutine's frame.
    const auto ended = [&transfer] { return transfer.IsDone(); };
    co_await engine::WaitUntil(ended);
    callback(transfer.Response());
}

void SendForReply(HttpRequest request, ReplyCallback callback) {
    // Overrides any limit set by the caller, so replies through this function stay within 1 MiB.
    request.maxReplyBytes = MAX_TEXT_BYTES;
    Send(std::move(request), [callback = std::move(callback)](const HttpResponse& reply) {
        if (callback) callback(reply.body, reply.outcome == RequestResult::Success);
    });
}

}  // namespace game::WebRequestTool
