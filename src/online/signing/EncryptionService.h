// Seals a whole message for a server, and opens one that the server has signed.
#pragma once

#include <string>
#include <string_view>

namespace game {

class EncryptionService {
public:
    static inline std::string publickey;
    // For callers to note whether they seal their messages. Nothing here depends on it.
    static inline bool IsSecret = false;

    // A JSON object: "securityData" is the message under a new DES key, and "securityKey" that key under RSA.
    static std::string Encrypt(std::string_view message);
    // The "msg" of a JSON object whose "sign" is its signature. An object without "sign" comes back whole,
    // and unchecked. Anything else throws.
    static std::string Decrypt(std::string_view message);
};

}  // namespace game
