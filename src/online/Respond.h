// The envelope of every reply of the operator's platform, and how its text becomes a model. A model lists
// its members in `Fields`; one that is missing or null keeps its default.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Json.h"

namespace game {

class ModelReader {
public:
    explicit ModelReader(platform::Json object) : object(std::move(object)) {}

    template <class T>
    void operator()(std::string_view member, T& field) const {
        if (const platform::Json value = object[member]; !value.IsNull()) Read(value, field);
    }

private:
    static void Read(const platform::Json& value, std::string& field) { field = value.Text(); }
    static void Read(const platform::Json& value, int& field) { field = value.Int(); }
    static void Read(const platform::Json& value, float& field) { field = value.Float(); }
    static void Read(const platform::Json& value, bool& field) { field = value.Bool(); }

    template <class T>
    static void Read(const platform::Json& value, std::optional<T>& field) {
        Read(value, field.emplace());
    }
    template <class T>
    static void Read(const platform::Json& value, std::vector<T>& field) {
        for (const platform::Json& item : value.Items()) {
            if (!item.IsNull()) Read(item, field.emplace_back());
        }
    }
    template <class Model>
    static void Read(const platform::Json& value, Model& model) {
        const ModelReader reader(value);
        model.Fields(reader);
    }

    platform::Json object;
};

template <class Data>
struct Respond {
    int code = 0;  // 0 is success
    std::string msg;
    std::string url;
    std::optional<Data> data;

    // Throws platform::Json::Error, and nothing else, for a text of another shape or without a code.
    static Respond Parse(std::string_view text) {
        const auto json = platform::Json::ParseObject(text);
        Respond reply{.code = json["code"].Int()};
        const ModelReader read(json);
        read("msg", reply.msg);
        read("url", reply.url);
        read("data", reply.data);
        return reply;
    }
};

}  // namespace game
