#include "platform/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

// The library parses and frees without recursion, but copies and prints with it. So a container is only
// ever pointed at.
struct Json::Node {
    std::shared_ptr<const nlohmann::json> document;
    const nlohmann::json& value;
};

namespace {

template <class Number>
double NumberWithin(const std::string& text) {
    using Limits = std::numeric_limits<Number>;
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || std::isnan(number)) {
        throw Json::Error("a value is not a number");
    }
    if (number < Limits::lowest() || number > Limits::max()) throw Json::Error("a number is too large");
    return number;
}

}  // namespace

Json Json::ParseObject(std::string_view text) {
    std::shared_ptr<const nlohmann::json> document;
    try {
        document = std::make_shared<nlohmann::json>(nlohmann::json::parse(text));
    } catch (const nlohmann::json::parse_error& error) {
        throw Error(fmt::format("malformed JSON at byte {}", error.byte));
    } catch (const nlohmann::json::out_of_range&) {
        throw Error("a number is too large");
    }
    if (!document->is_object()) throw Error("the text is not a JSON object");
    return Json(std::make_shared<Node>(Node{document, *document}));
}

std::string Json::WriteObject(const std::vector<std::pair<std::string, std::string>>& members) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& [name, text] : members) object[name] = text;
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Json::IsNull() const {
    return node->value.is_null();
}

Json Json::operator[](std::string_view member) const {
    static const nlohmann::json MISSING;
    if (!node->value.is_object()) throw Error("a value is not an object");
    const auto found = node->value.find(member);
    return Json(std::make_shared<Node>(Node{node->document, found == node->value.end() ? MISSING : *found}));
}

std::vector<Json> Json::Items() const {
    if (!node->value.is_array()) throw Error("a value is not an array");
    std::vector<Json> items;
    items.reserve(node->value.size());
    for (const auto& item : node->value)
        items.push_back(Json(std::make_shared<Node>(Node{node->document, item})));
    return items;
}

std::optional<std::string> Json::TryText() const {
    if (IsNull() || node->value.is_structured()) return std::nullopt;
    return node->value.is_string() ? node->value.get<std::string>() : node->value.dump();
}

std::string Json::Text() const {
    auto text = TryText();
    if (!text) throw Error("a value is missing or of the wrong type");
    return std::move(*text);
}

int Json::Int() const {
    const double number = NumberWithin<int>(Text());
    if (number != std::trunc(number)) throw Error("a number is not whole");
    return static_cast<int>(number);
}

float Json::Float() const {
    return static_cast<float>(NumberWithin<float>(Text()));
}

bool Json::Bool() const {
    const std::string text = Text();
    if (text == "true" || text == "false") return text == "true";
    return Int() != 0;
}

}  // namespace platform
