// Any text as each of the platform's replies. Every parser throws platform::Json::Error and nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "online/AccountModels.h"
#include "online/RemoteConfigModels.h"
#include "online/StoreLoginRespond.h"

namespace {

// Reply needs a static Parse that takes the text. The result is dropped, and only a Json::Error is
// absorbed; another exception escapes and ends the fuzz run.
template <class Reply>
void Try(std::string_view text) {
    try {
        Reply::Parse(text);
    } catch (const platform::Json::Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using namespace game;
    // Each parser gets the same text, and a rejection by one does not keep it from the next.
    Try<StoreLoginRespond>(text);
    Try<PreADConfigRespond>(text);
    Try<ADConfigRespond>(text);
    Try<GoodsTypeDataRespond>(text);
    Try<ValidGameCheckTokenRespondModel>(text);
    Try<SubmitFeedbackRespondModel>(text);
    Try<UserInfoRespond>(text);
    Try<CheckUserLoginRespond>(text);
    Try<LogoutRespond>(text);
    Try<UpdateAppRespondModel>(text);
    return 0;
}
