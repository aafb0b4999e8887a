// What a component lets a scene file set. Component::Declare lists it once; the loader binds by these
// names, and playtest scripts name controls by them.
//
//     fields("bagContent", bagContent);                 a Ref or a list of them: must be given
//     fields.Optional("hint", hint);                    a Ref that may be left out
//     fields("speed", speed);                           a value: keeps its default when left out
//     fields.Action("Close", [this] { Close(); });      for onClick="BagUI.Close"
//
// A reference is a path from the component's object: "Panel/Slots", "../Title", "." for itself, or
// "/Canvas/Bag" from the top. A list is paths parted by spaces, where "Slots/*" means every child and
// "-" leaves an entry empty.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Signal.h"
#include "engine/scene/Object.h"

namespace engine {

struct Sprite;

// Each throws when the text is not of that type.
void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, std::string& value);
// "x y", or one number for both.
void ParseValue(std::string_view text, Vec2& value);
// "x y z"; "x y" keeps z; one number serves for x and y.
void ParseValue(std::string_view text, Vec3& value);
// "left top right bottom", "sides ends", or one number for all.
void ParseValue(std::string_view text, Insets& value);
// "#RRGGBB" or a name from the palette, then perhaps an opacity: "ink 0.3".
void ParseValue(std::string_view text, Color& value);
void ParseValue(std::string_view text, const Sprite*& value);
// The position of `text` among `names`.
int ParseChoice(std::string_view text, const std::vector<std::string_view>& names);

class Fields {
public:
    // Turns the texts of a scene file into what they name.
    class Resolver {
    public:
        virtual std::vector<Object*> Objects(std::string_view paths) const = 0;
        virtual std::function<void()> Handler(std::string_view text) const = 0;
        Object& One(std::string_view path) const;

    protected:
        ~Resolver() = default;
    };

    struct Field {
        std::string_view name;
        std::function<void(std::string_view text, const Resolver&)> set;
        bool required = false;
        // For references: the objects now named, null where one is unset.
        std::function<std::vector<Object*>()> targets;
        std::function<void()> action;
    };

    explicit Fields(Component& component) { component.Declare(*this); }

    const std::vector<Field>& All() const { return fields; }
    const Field* Find(std::string_view name) const;

    template <class T>
    void operator()(std::string_view name, T& value) {
        Custom(name, [&value](std::string_view text) { ParseValue(text, value); });
    }

    template <class T>
    void operator()(std::string_view name, Ref<T>& ref) {
        Optional(name, ref);
        fields.back().required = true;
    }

    template <class T>
    void Optional(std::string_view name, Ref<T>& ref) {
        fields.push_back({
            .name = name,
            .set = [&ref](std::string_view text, const Resolver& find) { ref = As<T>(find.One(text)); },
            .targets = [&ref] { return std::vector{ObjectOf(ref.Get())}; },
        });
    }

    template <class T>
    void operator()(std::string_view name, std::vector<Ref<T>>& refs) {
        const auto set = [&refs](std::string_view text, const Resolver& find) {
            for (Object* object : find.Objects(text)) refs.push_back(object ? As<T>(*object) : nullptr);
        };
        const auto targets = [&refs] {
            std::vector<Object*> objects;
            objects.reserve(refs.size());
            for (const auto& ref : refs) objects.push_back(ObjectOf(ref.Get()));
            return objects;
        };
        fields.push_back({.name = name, .set = set, .required = true, .targets = targets});
    }

    // Handlers parted by spaces: "Type.Action" on the nearest such component, "show:PATH", "hide:PATH".
    template <class... Args>
    void operator()(std::string_view name, Signal<Args...>& signal) {
        const auto set = [&signal](std::string_view text, const Resolver& find) {
            signal.BindFromScene(find.Handler(text));
        };
        fields.push_back({.name = name, .set = set});
    }

    // An enumeration, spelled by `names` in the order of its values.
    template <class Enum>
    void Choice(std::string_view name, Enum& value, std::vector<std::string_view> names) {
        Custom(name, [&value, names = std::move(names)](std::string_view text) {
            value = static_cast<Enum>(ParseChoice(text, names));
        });
    }

    template <class Parse>
    void Custom(std::string_view name, Parse parse) {
        const auto set = [parse = std::move(parse)](std::string_view text, const Resolver&) { parse(text); };
        fields.push_back({.name = name, .set = set});
    }

    void Action(std::string_view name, std::function<void()> action) {
        fields.push_back({.name = name, .action = std::move(action)});
    }

private:
    template <class T>
    static T* As(Object& object) {
        if constexpr (std::is_same_v<T, Object>) {
            return &object;
        } else {
            return &object.Require<T>();
        }
    }
    static Object* ObjectOf(Object* object) { return object; }
    static Object* ObjectOf(Component* component) { return component ? &component->GetObject() : nullptr; }

    std::vector<Field> fields;
};

}  // namespace engine
