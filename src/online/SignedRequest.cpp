/*
 * Signs the items and passes the resulting parameter string to WebRequestTool. Post and Get differ
 * just in the function they give SignAndSend. If signing throws, Fail takes over, so the caller
 * learns of it through the same callback as of a lost request.
 */
#include "online/SignedRequest.h"

#include "core/RoutineHelper.h"
#include "online/signing/RequestDataEncrptManager.h"

namespace game::SignedRequest {
namespace {

using WebRequestTool::TextCallback;

void SignAndSend(void (*send)(const std::string&, const std::string&, TextCallback), const std::string& url,
                 const std::vector<std::string>& items, TextCallback callback) {
    std::string parameters;
    try {
        parameters = RequestDataEncrptManager::GetEncryptParams(items);
    } catch (const std::exception& failure) {
        return Fail(failure, std::move(callback));
    }
    // Stands outside the try, so an error thrown by sending is not reported as a failure to sign.
    send(url, parameters, std::move(callback));
}

}  // namespace

void Post(const std::string& url, const std::vector<std::string>& items, TextCallback callback) {
    SignAndSend(WebRequestTool::Post, url, items, std::move(callback));
}

void Get(const std::string& url, const std::vector<std::string>& items, TextCallback callback) {
    SignAndSend(WebRequestTool::Get, url, items, std::move(callback));
}

void Fail(const std::exception& reason, TextCallback callback) {
    RoutineHelper::WaitTime(0, std::move(callback), RequestResult::ConnectionError,
                            std::string("The request cannot be signed: ") + reason.what());
}

}  // namespace game::SignedRequest
