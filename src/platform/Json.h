// A JSON value for reading what a server sent, however malformed. Servers are loose about types, so a
// number may come as a text and the other way round. Copies are cheap and share the document.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Json {
public:
    // Safe to log: the message quotes nothing of the document.
    class Error : public std::runtime_error {
    public:
        using runtime_error::runtime_error;
    };

    // Throws unless the text is one JSON object.
    static Json ParseObject(std::string_view text);
    // An object of texts, in the given order. Bytes that are not UTF-8 become U+FFFD.
    static std::string WriteObject(const std::vector<std::pair<std::string, std::string>>& members);

    bool IsNull() const;
    // A missing member reads as null. These two throw unless this is an object, or an array.
    Json operator[](std::string_view member) const;
    std::vector<Json> Items() const;

    // Empty for null, an object and an array.
    std::optional<std::string> TryText() const;
    // These throw when the value cannot be taken as that type, or does not fit it.
    std::string Text() const;
    int Int() const;
    float Float() const;
    bool Bool() const;

private:
    struct Node;
    explicit Json(std::shared_ptr<const Node> node) : node(std::move(node)) {}

    std::shared_ptr<const Node> node;
};

}  // namespace platform
