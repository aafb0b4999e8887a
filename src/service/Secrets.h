// The key and the salt that requests are signed with. Nothing stored depends on them, so one that is
// missing or damaged is simply made anew, and one that cannot be written still serves for this run.
#pragma once

#include <filesystem>
#include <stop_token>
#include <string>

#include "platform/crypto/RsaKey.h"

namespace service {

struct Secrets {
    platform::crypto::RsaKey key;
    std::string salt;
};

// Throws if a stop is asked for while the key is being made.
Secrets LoadSecrets(const std::filesystem::path& folder, const std::stop_token& stop);

// Hexadecimal digits that nobody can guess.
std::string NewSecret();

}  // namespace service
