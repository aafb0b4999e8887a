#include "online/AccountModels.h"
#include "online/BaseServiceApi.h"
#include "online/CommonPluginManager.h"
#include "online/OwnedCallback.h"
#include "online/PlatformCall.h"
#include "online/SignedRequest.h"
#include "online/UrlEncoding.h"
#include "online/WebRequestToolExtras.h"
#include "online/signing/RSAService.h"
#include "online/signing/RequestDataEncrptManager.h"

namespace game {
namespace {

using Config = AppRemoteConfigManager;

constexpr auto NEEDS_NO_DATA = [](const auto&) { return true; };

// Both ways of leaving an account hand back the token of a visitor.
void LeaveAccount(const char* path, const char* doneText, const OwnedCallback<>& done,
                  PlatformCall<LogoutRespond> call) {
    call.succeeded = [doneText, done](const LogoutRespond& reply) {
        Config::UserToken = reply.data->defaultToken;
        spdlog::info("{}", doneText);
        done();
    };
    Config::RefreshPublicUrlParameters();
    SignedRequest::Post(PlatformUrl(path), {}, std::move(call));
}

PlatformCall<ValidGameCheckTokenRespondModel> ValidGameCall(const char* resultText, const char* refusedText,
                                                            const char* networkText,
                                                            const OwnedCallback<bool>& done) {
    const auto succeeded = [resultText, done](const ValidGameCheckTokenRespondModel& reply) {
        spdlog::info("{}{}", resultText, reply.data->checkResult);
        done(reply.data->checkResult);
    };
    return {.refusedText = refusedText,
            .networkText = networkText,
            .refusedLevel = spdlog::level::info,
            .succeeded = succeeded,
            .failed = [done] { done(false); }};
}

}  // namespace

void CommonPluginManager::GetGoodsList(const Owner& owner, int goodsGroupID,
                                       std::function<void(const std::vector<LocalizedGoodsInfo>&)> callBack,
                                       Action failed) {
    const auto succeeded =
        [done = OwnedCallback(owner, std::move(callBack))](const GoodsTypeDataRespond& reply) {
            done(reply.data.value_or(std::vector<LocalizedGoodsInfo>()));
        };
    Config::RefreshPublicUrlParameters();
    SignedRequest::Get(PlatformUrl(BaseServiceApi::GoodsList),
                       {"goodsGroupId=" + std::to_string(goodsGroupID)},
                       PlatformCall<GoodsTypeDataRespond>{.refusedText = "解析商品列表信息出错",
                                                          .networkText = "获取商品列表信息网络请求失败",
                                                          .isComplete = NEEDS_NO_DATA,
                                                          .succeeded = succeeded,
                                                          .failed = OwnedCallback(owner, std::move(failed))});
}

bool CommonPluginManager::EnableValidGameCheck() {
    const char* zone = Config::GetAdconfigDisplay("marketingUserFlag", false) ? "marketing_Antiaddiction"
                                                                              : "apply_Antiaddiction";
    const bool enabled = Config::GetAdconfigDisplay(zone, false);
    spdlog::info("The switch {} is {}", zone, enabled ? "on" : "off");
    return enabled;
}

void CommonPluginManager::CheckValidGame(const Owner& owner, std::function<void(bool)> callBack) {
    WebRequestTool::Post(PlatformUrl(BaseServiceApi::ValidGameCheckToken),
                         UrlEncoding::WireParams(Config::PublicUrlRequestPqrams),
                         ValidGameCall("防沉迷检查认证:", "防沉迷检查认证:false",
                                       "防沉迷认证获取网络请求失败", {owner, std::move(callBack)}));
}

void CommonPluginManager::ValidGameCheckIdCard(const Owner& owner, const std::string& name,
                                               const std::string& cardNum,
                                               std::function<void(bool)> callBack) {
    auto call = ValidGameCall("检防沉迷实名认证:", "检防沉迷实名认证:false", "检防沉迷实名认证网络请求失败",
                              {owner, std::move(callBack)});
    call.isComplete = [](const auto& reply) { return reply.data && !reply.data->childFlag; };

    StringDictionary form = Config::PublicUrlRequestPqrams;
    try {
        const std::string identity = RealNameAuthModel{name, cardNum}.ToJson();
        form.Add("checkContent", RSAService::RsaEncrypt(identity, Config::SecretPlatformPublicKey));
        // The platform takes this form with a time stamp and a nonce, but without a signature.
        RequestDataEncrptManager::EncryptParams(form);
    } catch (const std::exception& failure) {
        return SignedRequest::Fail(failure, std::move(call));
    }
    WebRequestTool::Post(PlatformUrl(BaseServiceApi::ValidGameCheckIdCard), form, std::move(call));
}

void CommonPluginManager::SubmitFeedback(const Owner& owner, const std::string& feedbackMsg,
                                         const std::string& contact, std::function<void(bool)> callBack) {
    StringDictionary form = Config::PublicUrlRequestPqrams;
    form.insert_or_assign("content", feedbackMsg);
    form.insert_or_assign("phone", contact);
    form.insert_or_assign("phoneType", "anroid");
    form.insert_or_assign("appVersion", Config::CurAppInfo.versionCode);
    form.insert_or_assign("iphoneManufacturer", Config::CurAppInfo.deviceBrand);

    const OwnedCallback done(owner, std::move(callBack));
    const auto succeeded = [done](const SubmitFeedbackRespondModel& reply) {
        spdlog::info("提交意见反馈:{}", Config::LoggableMessage(reply.msg));
        done(true);
    };
    WebRequestTool::Post(PlatformUrl(BaseServiceApi::SubmitFeedback), form,
                         PlatformCall<SubmitFeedbackRespondModel>{.refusedText = "提交意见反馈:false",
                                                                  .networkText = "提交意见反馈网络请求失败",
                                                                  .refusedLevel = spdlog::level::info,
                                                                  .isComplete = NEEDS_NO_DATA,
                                                                  .succeeded = succeeded,
                                                                  .failed = [done] { done(false); }});
}

void CommonPluginManager::GetUserInfo(const Owner& owner, std::function<void(const UserInfo&)> callback,
                                      Action failed) {
    const auto succeeded = [done = OwnedCallback(owner, std::move(callback))](const UserInfoRespond& reply) {
        spdlog::info("获取用户登录后的信息成功");
        done(*reply.data);
    };
    Config::RefreshPublicUrlParameters();
    SignedRequest::Get(PlatformUrl(BaseServiceApi::GetUserInfo), {},
                       PlatformCall<UserInfoRespond>{.refusedText = "获取用户登录后的信息失败",
                                                     .networkText = "获取用户登录后的信息网络请求失败",
                                                     .succeeded = succeeded,
                                                     .failed = OwnedCallback(owner, std::move(failed))});
}

void CommonPluginManager::CheckUserLogin(const Owner& owner, std::function<void(bool)> callback,
                                         Action failed) {
    const auto succeeded =
        [done = OwnedCallback(owner, std::move(callback))](const CheckUserLoginRespond& reply) {
            spdlog::info("检查用户是否已登录成功");
            done(reply.data.value_or(false));
        };
    Config::RefreshPublicUrlParameters();
    SignedRequest::Get(
        PlatformUrl(BaseServiceApi::CheckUserLogin), {},
        PlatformCall<CheckUserLoginRespond>{.refusedText = "检查用户是否已登录失败",
                                            .networkText = "检查用户是否已登录网络请求失败",
                                            .isComplete = NEEDS_NO_DATA,
                                            .succeeded = succeeded,
                                            .failed = OwnedCallback(owner, std::move(failed))});
}

void CommonPluginManager::Logout(const Owner& owner, Action success, Action failed) {
    LeaveAccount(BaseServiceApi::LoginOut, "退出登录接口成功", {owner, std::move(success)},
                 {.refusedText = "退出登录接口失败",
                  .networkText = "退出登录接口网络请求失败",
                  .failed = OwnedCallback(owner, std::move(failed))});
}

void CommonPluginManager::RemoveUser(const Owner& owner, Action success, Action failed) {
    LeaveAccount(BaseServiceApi::RemoveUser, "注销账号接口成功", {owner, std::move(success)},
                 {.refusedText = "注销账号接口失败",
                  .networkText = "注销账号接口网络请求失败",
                  .failed = OwnedCallback(owner, std::move(failed))});
}

}  // namespace game
