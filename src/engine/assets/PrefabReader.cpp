/*
 * Turns an XML file into a plan by recursion. Read opens the top file and Expand settles the
 * values for one use of it; ReadObject then walks the elements, and goes back through Open and
 * Expand wherever an object names a prefab. Parsed files are shared through `files` for the length
 * of one Read, while parameters belong to each use. Each attribute carries its Source along, so
 * that an error can point at the place that gave the value.
 */
#include "engine/assets/PrefabReader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace engine {

namespace {

// Counts prefabs named within prefabs, not elements within elements. The file read first has depth
// 0 and depth 16 still passes; 17 throws, which ends a cycle.
constexpr int DEEPEST_NESTING = 16;

using Attribute = Prefab::Attribute;

// Removes what it returns, so the caller knows that whatever stays in the list has not been used
// yet.
std::optional<Attribute> Take(std::vector<Attribute>& attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) return std::nullopt;
    Attribute taken = std::move(*found);
    attributes.erase(found);
    return taken;
}

// Fills in each "$name". Errors are then reported where the value was given.
void Substitute(Attribute& attribute, const std::vector<Attribute>& parameters) {
    std::string& value = attribute.value;
    for (auto at = value.find('$'); at != std::string::npos; at = value.find('$', at)) {
        // A name is letters only: "$size2" looks up "size" and keeps the 2. The scan needs no
        // length check, since a string's value[size()] is a null character, which is no letter.
        auto end = at + 1;
        while (std::isalpha(static_cast<unsigned char>(value[end]))) ++end;
        const std::string name = value.substr(at + 1, end - at - 1);
        const auto parameter = std::ranges::find(parameters, name, &Attribute::name);
        if (parameter == parameters.end()) throw AssetError(attribute.source, "unknown parameter $" + name);
        value.replace(at, end - at, parameter->value);
        attribute.source = parameter->source;
        // Skips the inserted text, so a "$" inside a given value stays as it is. With a = "x$",
        // "$a-$b" becomes "x$-$b" and the search goes on at the "-".
        at += parameter->value.size();
    }
}

}  // namespace

struct PrefabReader::File {
    std::string_view name;
    pugi::xml_document document;
    std::vector<std::ptrdiff_t> lineEnds;

    Source At(std::ptrdiff_t offset) const {
        return {name, static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin()) + 1};
    }
    Source At(const pugi::xml_node& node) const { return At(node.offset_debug()); }
};

PrefabReader::PrefabReader(std::filesystem::path folder) : folder(std::move(folder)) {}

// Defined here because destroying `files` needs the complete File.
PrefabReader::~PrefabReader() = default;

Prefab PrefabReader::Read(std::string_view path) {
    // A destructor clears the files even when the read throws. It must not happen sooner: each Use
    // refers to its File until Expand returns.
    struct Forget {
        PrefabReader& reader;
        ~Forget() { reader.files.clear(); }
    } forget{*this};
    return Expand(Open(path, {path}), {}, 0);
}

const PrefabReader::File& PrefabReader::Open(std::string_view path, const Source& namedAt) {
    if (const auto known = files.find(path); known != files.end()) return *known->second;
    auto file = std::make_unique<File>();
    // `names` outlives the parsed files, and a set never moves its elements, so the views held by
    // every Source in a finished plan stay valid.
    file->name = *names.insert(std::string(path) + ".xml").first;
    const std::ifstream stream(folder / file->name);
    if (!stream) throw AssetError(namedAt, "there is no " + std::string(file->name));
    std::ostringstream content;
    content << stream.rdbuf();
    const std::string text = content.str();
    // Gathered before parsing, so that a parse error can be given its line too.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') file->lineEnds.push_back(static_cast<std::ptrdiff_t>(i));
    }
    const auto parsed = file->document.load_buffer(text.data(), text.size());
    if (!parsed) throw AssetError(file->At(parsed.offset), parsed.description());
    // Stored only once parsed, so a file that failed is not found as known.
    return *files.emplace(path, std::move(file)).first->second;
}

// What is given goes to the file's parameter of that name, or else overrides its top object's attribute.
Prefab PrefabReader::Expand(const File& file, Attributes given, int depth) {
    pugi::xml_node top = file.document.document_element();
    if (depth > DEEPEST_NESTING) throw AssetError(file.At(top), "this prefab contains itself");
    Use use{file, {}, depth};
    if (std::string_view(top.name()) == "Prefab") {
        // `use.parameters` is still empty while the defaults are read, so a default that contains
        // "$" throws.
        use.parameters = ReadAttributes(top, use);
        for (Attribute& parameter : use.parameters)
            parameter = Take(given, parameter.name).value_or(parameter);
        if (!top.child("Object") || top.first_child() != top.last_child()) {
            throw AssetError(file.At(top), "a prefab holds exactly one Object");
        }
        top = top.first_child();
    }
    Attributes attributes = ReadAttributes(top, use);
    // The old attribute goes first, so each name given occurs once, with the Source of the giver.
    for (Attribute& attribute : given) {
        Take(attributes, attribute.name);
        attributes.push_back(std::move(attribute));
    }
    return ReadObject(top, std::move(attributes), use);
}

Prefab PrefabReader::ReadObject(const pugi::xml_node& node, Attributes attributes, const Use& use) {
    Prefab object;
    // "prefab" is taken out before the rest is passed on, or it would override the base's own
    // "prefab" attribute.
    if (const auto base = Take(attributes, "prefab")) {
        object = Expand(Open(base->value, base->source), std::move(attributes), use.depth + 1);
    } else {
        object.attributes = std::move(attributes);
    }
    // What the base brought comes first; this element's components and children are added after
    // it.
    for (const pugi::xml_node& child : node.children()) {
        const std::string kind = child.name();
        Attributes own = ReadAttributes(child, use);
        if (kind != "Object" && kind != "Repeat") {
            if (child.first_child())
                throw AssetError(use.file.At(child), kind + ": a component holds no elements");
            object.components.push_back({kind, std::move(own), use.file.At(child)});
            continue;
        }
        int count = 1;
        // A missing count reads as empty text and so as 0, as does one that is not a number; both
        // throw below.
        if (kind == "Repeat") count = std::atoi(Take(own, "count").value_or(Attribute{}).value.c_str());
        if (count < 1) throw AssetError(use.file.At(child), "Repeat needs a count");
        // A Repeat is read like an Object. With count 3 the same plan is listed three times, not
        // copied, which is why it is const.
        const auto plan = std::make_shared<const Prefab>(ReadObject(child, std::move(own), use));
        object.children.insert(object.children.end(), count, plan);
    }
    return object;
}

PrefabReader::Attributes PrefabReader::ReadAttributes(const pugi::xml_node& node, const Use& use) {
    Attributes attributes;
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        // The place recorded is the element's, even if the attribute stands on a later line.
        attributes.push_back({attribute.name(), attribute.value(), use.file.At(node)});
        Substitute(attributes.back(), use.parameters);
    }
    return attributes;
}

}  // namespace engine
