// Writes, reads and changes an XML list of persons in "/xmlData.xml": a root "Node" of "Person" elements,
// each with an "id" and a "Name" and an "Age" child. Each step is a button.
#pragma once

#include "core/EngineTypes.h"

namespace game {

class DealXML : public Component {
public:
    void Declare(Fields& fields) override;

    void CreateXML();
    // These find person "1"'s children by their empty attribute, and by their element names.
    void LoadXml();
    void ReadXml();
    // The inner text of every person.
    void ReadXml1();
    // These two change only a file that is there.
    void UpdateXML();
    void AddXMLData();
};

}  // namespace game
