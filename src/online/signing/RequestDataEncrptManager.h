// Signs a request. Its parameters travel in the clear, sorted, with a time stamp and a nonce; then come
// "cipherTxt", all of them enciphered for the platform, and "sign", the digest of that and the salt.
// Values are signed as they are and written as UrlEncoding::WireValue has it. The result holds the token,
// so it must not be logged.
#pragma once

#include <string>
#include <vector>

#include "core/ExtensionDictionaries.h"

namespace game {

// All throw when the public key is missing or malformed, and when a key appears twice.
class RequestDataEncrptManager {
public:
    // The public parameters and the items. An item is "key=value", and its value may hold anything.
    static std::string GetEncryptParams(const std::vector<std::string>& objs);
    static std::string GetEncryptParams(StringDictionary dic, const std::vector<std::string>& objs);

    // Adds "timestamp" and "nonceStr" to the dictionary.
    static std::string EncryptParams(StringDictionary& dic);
};

}  // namespace game
