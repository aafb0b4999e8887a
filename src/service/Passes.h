// Secrets that each stand for one account. They are never stored, and so end with the run.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace service {

class Passes {
public:
    // The same one each time, so that two replies that overtake each other are both good.
    const std::string& Issue(const std::string& account);
    std::optional<std::string> AccountOf(std::string_view pass) const;

private:
    std::map<std::string, std::string> byAccount;
};

}  // namespace service
