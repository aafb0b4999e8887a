/*
 * Converts between a Data record and its JSON text, with ToJson and FromJson as the two
 * directions. WriteData makes up its records and writes them to one file, while AnalyzeData and
 * AlterJson read another through ReadData. AlterJson loads the whole document, changes it in
 * memory and hands it to AlterData, which writes it back.
 */
#include "demos/DealJson.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "demos/DemoFiles.h"
#include "engine/scene/Fields.h"

namespace game {

namespace {

constexpr auto WRITTEN_FILE = "\\jsonInfo.txt";
constexpr auto FILE = "\\jsonInfo.json";
constexpr int PERSONS = 5;
// Added to the index, so the five persons run from User0 with 50 to User4 with 54.
constexpr int FIRST_GRADE = 50;
constexpr auto ALTERED = "User2";
constexpr int ALTERED_GRADE = 58;

// The fields in the order of the records.
nlohmann::ordered_json ToJson(const DealJson::Data& data) {
    // Made an array explicitly, so that an empty list is written as [] and not as null.
    nlohmann::ordered_json persons = nlohmann::ordered_json::array();
    for (const auto& person : data.Person)
        persons.push_back({{"Name", person.Name}, {"Grade", person.Grade}});
    return {{"Person", persons}};
}

// Throws for text that is not such a document.
DealJson::Data FromJson(const std::string& text) {
    // Malformed text, a missing key and a value of the wrong type each throw. Fields other than
    // the two read here are dropped, so they are also lost when AlterJson writes the document
    // back.
    const auto document = nlohmann::json::parse(text);
    DealJson::Data data;
    for (const auto& person : document.at("Person")) {
        data.Person.push_back({person.at("Name").get<std::string>(), person.at("Grade").get<int>()});
    }
    return data;
}

}  // namespace

void DealJson::Declare(Fields& fields) {
    fields.Action("WriteData", [this] { WriteData(); });
    fields.Action("AnalyzeData", [this] { AnalyzeData(); });
    fields.Action("AlterJson", [this] { AlterJson(); });
}

void DealJson::Start() {
    WriteData();
}

void DealJson::WriteData() {
    DemoFiles::Attempt("WriteData", [] {
        Data data;
        for (int i = 0; i < PERSONS; ++i)
            data.Person.push_back({"User" + std::to_string(i), i + FIRST_GRADE});
        DemoFiles::Write(WRITTEN_FILE, ToJson(data).dump());
        spdlog::info("WriteData: {}", ToJson(data).dump());
    });
}

std::string DealJson::ReadData() {
    // This is not the file that WriteData makes.
    return DemoFiles::Read(FILE);
}

void DealJson::AnalyzeData() {
    DemoFiles::Attempt("AnalyzeData", [this] {
        for (const auto& person : FromJson(ReadData()).Person) {
            spdlog::info("Name: {} Grade: {}", person.Name, person.Grade);
        }
    });
}

void DealJson::AlterJson() {
    DemoFiles::Attempt("AlterJson", [this] {
        // A throw here skips the write below, which leaves the file as it was.
        Data data = FromJson(ReadData());
        for (auto& person : data.Person) {
            // Changes every person of that name; without a match the list is still written back.
            if (person.Name == ALTERED) person.Grade = ALTERED_GRADE;
        }
        AlterData(data);
    });
}

void DealJson::AlterData(const Data& data) {
    DemoFiles::Attempt("AlterData", [&data] {
        DemoFiles::Write(FILE, ToJson(data).dump());
        spdlog::info("AlterData: {}", ToJson(data).dump());
    });
}

}  // namespace game
