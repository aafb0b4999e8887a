// The key=value pairs of a request, decoded. Whatever is wrong with them is thrown as a Refusal.
#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>

#include "service/Secrets.h"

namespace service {

class Parameters {
public:
    explicit Parameters(std::string_view wire);

    // "sign" must be the digest of "cipherTxt" and the salt, and "cipherTxt" must decipher to all the
    // other parameters.
    void CheckSignature(const Secrets& secrets) const;

    const std::string& Text(const std::string& key) const;
    // Both ends are allowed.
    template <std::integral Number>
    Number Integer(const std::string& key, Number least, Number most) const;

private:
    std::string PlainText() const;

    std::map<std::string, std::string> values;
};

}  // namespace service
