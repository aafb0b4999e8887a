// Reads scene and prefab files into plans. Within one read each file is parsed once, however often it is
// named; the parsed files are let go when the read ends, since the plans hold all that play needs and a
// scene's files would otherwise stay in memory for the whole run.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"

namespace pugi {
class xml_node;
}

namespace engine {

class PrefabReader {
public:
    explicit PrefabReader(std::filesystem::path folder);
    ~PrefabReader();

    // Throws AssetError. A scene reads as a nameless object that holds the scene's objects.
    Prefab Read(std::string_view path);

private:
    struct File;
    using Attributes = std::vector<Prefab::Attribute>;
    // One use of a file, with the values of its parameters.
    struct Use {
        const File& file;
        Attributes parameters;
        int depth = 0;
    };

    const File& Open(std::string_view path, const Source& namedAt);
    Prefab Expand(const File& file, Attributes given, int depth);
    Prefab ReadObject(const pugi::xml_node& node, Attributes attributes, const Use& use);
    static Attributes ReadAttributes(const pugi::xml_node& node, const Use& use);

    std::filesystem::path folder;
    // The files of the read under way.
    std::map<std::string, std::unique_ptr<File>, std::less<>> files;
    // Every file's name that a Source has pointed to, kept as long as the reader.
    std::set<std::string, std::less<>> names;
};

}  // namespace engine
