#include "online/CommonPluginManager.h"

#include "config/GlobalConfig.h"
#include "online/BaseServiceApi.h"
#include "online/DeviceIDHelper.h"
#include "online/OwnedCallback.h"
#include "online/PlatformCall.h"
#include "online/SignedRequest.h"
#include "online/StoreLoginRespond.h"
#include "online/UrlEncoding.h"
#include "platform/device/Device.h"

namespace game {

using platform::Device;
using Config = AppRemoteConfigManager;

void CommonPluginManager::GetPreAppInfo() {
    Config::CurAppInfo.channel = Config::Channel;
    Config::CurAppInfo.versionName = GlobalConfig::VERSION;
    Config::CurAppInfo.versionCode = std::to_string(GetAppVersionCode());
    Config::CurAppInfo.packageName = Device::current->PackageName();
    Config::RefreshPublicUrlParameters();
}

int CommonPluginManager::GetAppVersionCode() {
    return Device::current->VersionCode();
}

void CommonPluginManager::GetAppInfo(const Owner& owner, std::function<void(const AppInfo&)> callBack) {
    Config::CurAppInfo.deviceBrand = Device::current->Model();
    Config::CurAppInfo.phoneVersion = Device::current->OperatingSystem();
    Config::CurAppInfo.xa = Device::current->UniqueIdentifier();
    DeviceIDHelper::inst().realGet([done = OwnedCallback(owner, std::move(callBack))](
                                       const std::string& error, const std::vector<std::string>& ids) {
        AppInfo& info = Config::CurAppInfo;
        if (ids.empty()) {
            spdlog::info("There is no advertising id: {}", error);
            info.udid = info.xa;
        } else {
            info.udid = info.xo = ids.front();
        }
        Config::RefreshPublicUrlParameters();
        done(info);
    });
}

void CommonPluginManager::PreADConfig(const Owner& owner, Action callBack, Action failed) {
    const auto succeeded = [done =
                                OwnedCallback(owner, std::move(callBack))](const PreADConfigRespond& reply) {
        Config::PreADConfigList = reply.data->adConfigs;
        spdlog::info("获取预启动配置成功");
        done();
    };
    WebRequestTool::Get(PlatformUrl(BaseServiceApi::PreAdConfigApi),
                        UrlEncoding::WireParams(Config::PublicUrlRequestPqrams),
                        PlatformCall<PreADConfigRespond>{.refusedText = "获取预启动配置失败",
                                                         .networkText = "获取预启动配置网络请求失败",
                                                         .refusedLevel = spdlog::level::info,
                                                         .succeeded = succeeded,
                                                         .failed = OwnedCallback(owner, std::move(failed))});
}

void CommonPluginManager::GetADConfig(const Owner& owner, Action callBack, Action failed) {
    const auto succeeded = [done = OwnedCallback(owner, std::move(callBack))](const ADConfigRespond& reply) {
        Config::UserToken = reply.data->token;
        Config::AdConfigsList = reply.data->adConfigs;
        Config::AdInfoVosList = reply.data->adInfoVos;
        Config::RecommendList = reply.data->recommend;
        Config::RefreshPublicUrlParameters();
        spdlog::info("获取ADConfig成功");
        done();
    };
    Config::RefreshPublicUrlParameters();
    WebRequestTool::Post(PlatformUrl(BaseServiceApi::AdConfigApi),
                         UrlEncoding::WireParams(Config::PublicUrlRequestPqrams),
                         PlatformCall<ADConfigRespond>{.refusedText = "获取ADConfig失败",
                                                       .networkText = "获取ADConfig网络请求失败",
                                                       .refusedLevel = spdlog::level::info,
                                                       .succeeded = succeeded,
                                                       .failed = OwnedCallback(owner, std::move(failed))});
}

void CommonPluginManager::StoreLogin(const Owner& owner, const std::string& openId, Action callBack,
                                     Action failed) {
    const auto succeeded = [done =
                                OwnedCallback(owner, std::move(callBack))](const StoreLoginRespond& reply) {
        Config::UserToken = *reply.data;
        Config::RefreshPublicUrlParameters();
        done();
    };
    SignedRequest::Post(PlatformUrl(BaseServiceApi::StoreLogin), {"openId=" + openId},
                        PlatformCall<StoreLoginRespond>{.refusedText = "登录失败",
                                                        .networkText = "登录网络请求失败",
                                                        .succeeded = succeeded,
                                                        .failed = OwnedCallback(owner, std::move(failed))});
}

}  // namespace game
