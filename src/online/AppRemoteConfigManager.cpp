/*
 * Copies the product's settings into static fields, builds the public request parameters from
 * them, and answers look-ups in the remote lists. Init has to run before
 * RefreshPublicUrlParameters, which reads the ids that it sets. The look-ups share one search by
 * name and hand back the caller's default when a list has not arrived or has no such entry. Server
 * text meant for the log goes through LoggableMessage.
 */
#include "online/AppRemoteConfigManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/TimeTools.h"
#include "engine/base/Strings.h"
#include "online/ProductConfigScriptObj.h"
#include "online/UrlEncoding.h"
#include "online/signing/StringUtils.h"
#include "platform/device/Device.h"

namespace game {
namespace {

void UseLocalService(ProductConfigScriptObj& config) {
    try {
        // The service is asked before config is touched, so when it throws, the settings stay as
        // they were and Init goes on with empty addresses.
        const LocalService service = AppRemoteConfigManager::localService();
        config.CommonBaseUrl = config.BusinessBaseUrl = service.baseUrl;
        config.PublicKey = service.publicKey;
        config.SecretSalt = service.salt;
    } catch (const std::exception& failure) {
        spdlog::error("The local service did not start: {}", failure.what());
    }
}

std::string UnlessBlank(const std::string& text) {
    return StringUtils::IsBlank(text) ? "" : text;
}

template <class Entry>
const Entry* Find(const std::optional<std::vector<Entry>>& list, std::string Entry::*field,
                  std::string_view key) {
    // An empty key finds nothing, even if an entry has an empty name. The result points into the
    // list itself, so replacing or changing the list makes it dangle.
    if (!list || key.empty()) return nullptr;
    const auto entry = std::ranges::find(*list, key, field);
    return entry == list->end() ? nullptr : &*entry;
}

}  // namespace

void AppRemoteConfigManager::Init() {
    ProductConfigScriptObj config;
    if (localService && config.CommonBaseUrl.empty() && config.BusinessBaseUrl.empty())
        UseLocalService(config);
    ProductID = config.ProductID;
    VestID = config.VestID;
    SecretPlatformPublicKey = config.PublicKey;
    SecretSalt = config.SecretSalt;
    CommonBaseUrl = config.CommonBaseUrl;
    BusinessBaseUrl = config.BusinessBaseUrl;
    Channel = config.Channel;

    // This has to follow the copying of CommonBaseUrl, which serves as the time server when the
    // settings name none.
    const std::string timeServer = platform::Settings::Text("TimeServerUrl");
    TimeTools::TimeServerUrl = timeServer.empty() ? CommonBaseUrl : timeServer;

    if (ProductID.empty() || VestID.empty() || SecretPlatformPublicKey.empty() || SecretSalt.empty() ||
        CommonBaseUrl.empty()) {
        spdlog::error("ProductConfig未配置！");
    }
    spdlog::info("ProductConfig配置完成");
}

void AppRemoteConfigManager::RefreshPublicUrlParameters() {
    // These are copies taken now: UpdateToken or a change to CurAppInfo does not reach the
    // parameters until this runs again. Keys set by other callers stay in place, since entries are
    // added or replaced one by one and the dictionary is not cleared.
    const StringDictionary fresh{
        {"productId", ProductID},
        {"vestId", VestID},
        {"version", CurAppInfo.versionCode},
        {"udid", CurAppInfo.udid},
        {"token", UserToken},
        {"xa", UnlessBlank(CurAppInfo.xa)},
        {"xi", UnlessBlank(CurAppInfo.xi)},
        {"xo", UnlessBlank(CurAppInfo.xo)},
        {"sdkIntVersion", "2000"},
        {"channel", CurAppInfo.channel},
        {"phoneVersion", CurAppInfo.phoneVersion},
        {"deviceBrand", CurAppInfo.deviceBrand},
        {"osType", platform::Device::current->IsIPhone() ? "ios" : "android"},
    };
    for (const auto& [key, value] : fresh) TryAddOrReplacePublicUrlParameters(key, value);
}

void AppRemoteConfigManager::TryAddOrReplacePublicUrlParameters(std::string key, std::string value) {
    VrCodeBase::Extension::TryAddOrReplace(PublicUrlRequestPqrams, std::move(key), std::move(value));
}

std::string AppRemoteConfigManager::GetPreAdconfigsValue(std::string_view code,
                                                         std::string_view defaultValue) {
    const auto* entry = Find(PreADConfigList, &PreConfigListModel::code, code);
    return std::string(entry ? entry->value : defaultValue);
}

const ConfigListModel* AppRemoteConfigManager::GetAdconfig(std::string_view zone) {
    return Find(AdConfigsList, &ConfigListModel::zone, zone);
}

bool AppRemoteConfigManager::GetAdconfigDisplay(std::string_view zone, bool defaultValue) {
    const auto* entry = GetAdconfig(zone);
    return entry ? entry->display : defaultValue;
}

std::string AppRemoteConfigManager::GetAdconfigsInfoValue(std::string_view type,
                                                          std::string_view defaultValue) {
    if (!AdInfoVosList) return std::string(defaultValue);
    const auto* entry = Find(AdInfoVosList, &AdInfoVoModel::adType, type);
    // A listed entry wins even when its appKey is empty; the pre-start list is asked only for a
    // type that is not listed.
    return entry ? entry->appKey : GetPreAdconfigsValue(type, defaultValue);
}

std::string AppRemoteConfigManager::GetAdconfigsRecommends(std::string_view zone,
                                                           std::string_view defaultValue) {
    const auto* entry = Find(RecommendList, &RecommendListModel::zone, zone);
    return std::string(entry ? entry->url : defaultValue);
}

std::string AppRemoteConfigManager::LoggableMessage(std::string_view message) {
    constexpr std::size_t MAX_CHARACTERS = 120;
    const std::string secrets[] = {
        UserToken,  UrlEncoding::WireValue(UserToken), SecretSalt, "token=", "sign=", "cipherTxt=",
        "<Modulus>"};
    // The whole message is searched before it is shortened, so a secret that straddles the cut is
    // still noticed. Empty secrets are skipped because an empty string is found in every text,
    // which would withhold each message until a token is set.
    for (const std::string& secret : secrets) {
        if (!secret.empty() && message.find(secret) != message.npos) return "(withheld)";
    }
    // Decoding first makes the limit count characters, not bytes, so the cut cannot split a
    // Chinese character. Line breaks and other control characters then become spaces, which keeps
    // the log entry on one line.
    std::u32string line = engine::DecodeUtf8(message).substr(0, MAX_CHARACTERS);
    std::ranges::replace_if(
        line, [](char32_t character) { return character < U' '; }, U' ');
    return engine::EncodeUtf8(line);
}

}  // namespace game
