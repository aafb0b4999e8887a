// Writes, reads and changes a small list of persons as JSON: an object whose "Person" is an array of
// objects with "Name" and "Grade". It writes "\jsonInfo.txt" when it starts; the other steps work on
// "\jsonInfo.json".
#pragma once

#include <string>
#include <vector>

#include "core/EngineTypes.h"

namespace game {

class DealJson : public Component {
public:
    struct Person {
        std::string Name;
        int Grade = 0;
    };
    struct Data {
        std::vector<DealJson::Person> Person;
    };

    void Declare(Fields& fields) override;
    void Start() override;

    void WriteData();
    // Throws std::runtime_error when the file is missing.
    std::string ReadData();
    void AnalyzeData();
    // Gives "User2" the grade 58.
    void AlterJson();
    void AlterData(const Data& data);
};

}  // namespace game
