#include "service/Passes.h"

#include "service/Secrets.h"

namespace service {

const std::string& Passes::Issue(const std::string& account) {
    return byAccount.try_emplace(account, NewSecret()).first->second;
}

std::optional<std::string> Passes::AccountOf(std::string_view pass) const {
    for (const auto& [account, issued] : byAccount) {
        if (platform::crypto::SameSecret(issued, pass)) return account;
    }
    return std::nullopt;
}

}  // namespace service
