/*
 * Builds, queries and edits a small XML document of persons. Each step that works on existing data
 * loads the whole file into a new document through Load, finds its nodes with pugixml, and, if it
 * changes something, writes the whole document back through Save. Nothing is kept in memory
 * between steps, so the file is their shared state. An id changed by one step decides what the
 * next can find.
 */
#include "demos/DealXML.h"

#include <pugixml.hpp>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <sstream>

#include "demos/DemoFiles.h"
#include "engine/scene/Fields.h"

namespace game {

namespace {

constexpr auto FILE = "/xmlData.xml";

struct Sample {
    const char* id;
    const char* name;
    const char* age;
};
constexpr Sample FIRST{"1", "阿青", "18"};
constexpr Sample SECOND{"2", "陆远", "22"};

// Gives for the first sample <Person id="1"><Name name="">阿青</Name><Age age="">18</Age></Person>.
// A pugixml node is a handle, so appending to this copy of the root changes the caller's document.
void AddPerson(pugi::xml_node root, const Sample& person, const char* nameAttribute,
               const char* ageAttribute) {
    auto node = root.append_child("Person");
    node.append_attribute("id") = person.id;
    auto name = node.append_child("Name");
    name.append_attribute("name") = nameAttribute;
    name.text() = person.name;
    auto age = node.append_child("Age");
    age.append_attribute("age") = ageAttribute;
    age.text() = person.age;
}

// Throws with the place of the fault when the file is missing or malformed.
pugi::xml_document Load() {
    const auto path = DemoFiles::Path(FILE);
    const std::string text = DemoFiles::Read(FILE);
    pugi::xml_document document;
    // load_buffer parses its own copy of the text, so the document does not depend on the local
    // string after the return.
    const auto parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) throw std::runtime_error(path.string() + ": " + parsed.description());
    if (!document.child("Node")) throw std::runtime_error(path.string() + " has no root Node");
    return document;
}

void Save(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "  ");
    DemoFiles::Write(FILE, text.str());
}

// Returns the first match in document order when an id occurs twice. The document is const, but
// the handle returned still allows changes, which UpdateXML uses.
pugi::xml_node PersonOf(const pugi::xml_document& document, const char* id) {
    const auto person = document.child("Node").find_child_by_attribute("Person", "id", id);
    // pugixml ignores writes to a null node, so without this throw an update of a missing person
    // would pass unnoticed.
    if (!person) throw std::runtime_error(std::string("there is no person ") + id);
    return person;
}

void LogPerson(pugi::xml_node name, pugi::xml_node age) {
    // A missing child reads as empty text and is logged that way.
    spdlog::info("name: {} age: {}", name.text().get(), age.text().get());
}

}  // namespace

void DealXML::Declare(Fields& fields) {
    fields.Action("CreateXML", [this] { CreateXML(); });
    fields.Action("LoadXml", [this] { LoadXml(); });
    fields.Action("ReadXml", [this] { ReadXml(); });
    fields.Action("ReadXml1", [this] { ReadXml1(); });
    fields.Action("UpdateXML", [this] { UpdateXML(); });
    fields.Action("AddXMLData", [this] { AddXMLData(); });
}

void DealXML::CreateXML() {
    DemoFiles::Attempt("CreateXML", [] {
        pugi::xml_document document;
        auto root = document.append_child("Node");
        // The empty attributes are what LoadXml searches by.
        AddPerson(root, FIRST, "", "");
        AddPerson(root, SECOND, "", "");
        Save(document);
        spdlog::info("CreateXML: {}", FILE);
    });
}

void DealXML::LoadXml() {
    DemoFiles::Attempt("LoadXml", [] {
        const auto document = Load();
        const auto person = PersonOf(document, FIRST.id);
        // The attribute names tell the two children apart: Name carries "name" and Age carries
        // "age". A child that lacks the attribute, or has a value in it, is not found.
        LogPerson(person.find_child_by_attribute("name", ""), person.find_child_by_attribute("age", ""));
    });
}

void DealXML::ReadXml() {
    DemoFiles::Attempt("ReadXml", [] {
        const auto document = Load();
        const auto person = PersonOf(document, FIRST.id);
        LogPerson(person.child("Name"), person.child("Age"));
    });
}

void DealXML::ReadXml1() {
    DemoFiles::Attempt("ReadXml1", [] {
        const auto document = Load();
        for (const auto& child : document.child("Node").children()) {
            std::string text;
            // Joins the text at any depth below the person, so the first sample gives "阿青18". The
            // parser drops text of nothing but whitespace by default, so the indentation that Save
            // adds does not appear.
            for (const auto& part : child.select_nodes(".//text()")) text += part.node().value();
            spdlog::info("{}", text);
        }
    });
}

void DealXML::UpdateXML() {
    DemoFiles::Attempt("UpdateXML", [] {
        // Load would throw for a missing file; here the step ends quietly instead.
        if (!std::filesystem::exists(DemoFiles::Path(FILE))) return;
        auto document = Load();
        // From here on person "1" is gone from the document. Once this is saved, LoadXml, ReadXml
        // and another UpdateXML throw in PersonOf until CreateXML writes the list anew; that
        // second update throws before Save and leaves the file as it is.
        PersonOf(document, FIRST.id).attribute("id") = "5";
        auto name = PersonOf(document, SECOND.id).child("Name");
        // Assigning to a missing attribute has no effect, so it is added first.
        if (!name.attribute("name")) name.append_attribute("name");
        name.attribute("name") = "abc";
        name.text() = "陆小远";
        Save(document);
        spdlog::info("UpdateXML: {}", FILE);
    });
}

void DealXML::AddXMLData() {
    DemoFiles::Attempt("AddXMLData", [] {
        if (!std::filesystem::exists(DemoFiles::Path(FILE))) return;
        auto document = Load();
        // Each run appends another person with the id "2". PersonOf keeps finding the earliest, so
        // after CreateXML an update still reaches 陆远 and not this one.
        AddPerson(document.child("Node"), {"2", "沈青禾", "11"}, "ced", "123");
        Save(document);
        spdlog::info("AddXMLData: {}", FILE);
    });
}

}  // namespace game
