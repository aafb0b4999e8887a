/*
 * Builds the signed parameter string of a request. The call's items join the public parameters,
 * then the time stamp and nonce are added and everything is sorted. That one sorted set feeds both
 * the cipher text and the readable parameters, so the two agree.
 */
#include "online/signing/RequestDataEncrptManager.h"

#include "online/AppRemoteConfigManager.h"
#include "online/UrlEncoding.h"
#include "online/signing/MD5Tool.h"
#include "online/signing/RSAService.h"
#include "online/signing/StringUtils.h"
#include "online/signing/TimeUtils.h"

namespace game {

namespace {
constexpr int NONCE_LENGTH = 6;
}

std::string RequestDataEncrptManager::GetEncryptParams(const std::vector<std::string>& objs) {
    return GetEncryptParams(AppRemoteConfigManager::PublicUrlRequestPqrams, objs);
}

// The dictionary is taken by value, so the shared public parameters stay as they were and the next
// request can add its own time stamp.
std::string RequestDataEncrptManager::GetEncryptParams(StringDictionary dic,
                                                       const std::vector<std::string>& objs) {
    for (const std::string& item : objs) {
        // Splits at the first equals sign: "a=b=c" gives the key "a" and the value "b=c".
        const auto equals = item.find('=');
        if (equals == item.npos) throw std::invalid_argument("a call item is not a key and a value");
        dic.Add(item.substr(0, equals), item.substr(equals + 1));
    }
    return EncryptParams(dic);
}

std::string RequestDataEncrptManager::EncryptParams(StringDictionary& dic) {
    dic.Add("timestamp", std::to_string(TimeUtils::currentTimeMillis()));
    dic.Add("nonceStr", StringUtils::GetNonceStr(NONCE_LENGTH));
    const StringDictionary sorted = VrCodeBase::Extension::SortAsc(dic);

    // The closing "&" is part of the enciphered text.
    const std::string cipherText = RSAService::EncriptByPublicKey(
        VrCodeBase::Extension::ToRequestParam(sorted) + "&", AppRemoteConfigManager::SecretPlatformPublicKey);
    StringDictionary wire;
    for (const auto& [key, value] : sorted) wire.Add(key, UrlEncoding::WireValue(value));
    wire.Add("cipherTxt", UrlEncoding::FormValue(cipherText));
    // The digest covers the Base64 text before FormValue has encoded it, followed directly by the
    // salt.
    wire.Add("sign", MD5Tool::String2MD5(cipherText + AppRemoteConfigManager::SecretSalt));
    return VrCodeBase::Extension::ToRequestParam(wire);
}

}  // namespace game
