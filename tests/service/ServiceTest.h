// A running service and a client for it. The client signs for itself and shares no code with the game's
// signer, so that the two cannot agree on a mistake.
#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>

#include "platform/HttpClient.h"
#include "service/EmbeddedService.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace test {

class ServiceTest : public testing::Test {
protected:
    using Items = std::map<std::string, std::string>;

    static constexpr auto LOGIN = "app-user-api/v3/user-login/loginForTapTap.do";
    static constexpr auto BALANCE = "olvantis/rich/getYuanBao.do";
    static constexpr auto EDIT_BALANCE = "olvantis/rich/editYuanBao4auto.do";
    // What Data gives for a reply whose code is not zero.
    static constexpr auto REFUSED = "refused";

    ~ServiceTest() override;

    // Ends a service that runs, starts one on the same folder, and logs in.
    void Start();
    void Login(const std::string& openId);

    // Adds the token, a time stamp from the device clock, a nonce of its own and some public parameters.
    std::string Sign(Items items);
    std::string Seal(const std::string& cipherText) const;

    platform::HttpResponse Get(const std::string& url);
    platform::HttpResponse Post(const std::string& path, const std::string& body);
    platform::HttpResponse Upload(const std::string& content);

    static nlohmann::json Json(const platform::HttpResponse& response);
    static std::string Data(const platform::HttpResponse& response);
    // The data of a signed request.
    std::string Call(const std::string& path, Items items = {});
    std::string Add(const std::string& count);
    std::string Spend(const std::string& count);

    LogCapture log;
    TempFolder folder;
    platform::HttpClient client;
    std::optional<service::EmbeddedService> service;
    service::Credentials credentials;
    std::string token;
    int signatures = 0;
};

}  // namespace test
