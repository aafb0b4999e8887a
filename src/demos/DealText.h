// Eleven ways of reading and writing a text file, on "/TextRead.txt", and a text of the assets. They all run
// in order when it starts, and each on its own button.
#pragma once

#include <string>

#include "core/EngineTypes.h"

namespace game {

class DealText : public Component {
public:
    void Declare(Fields& fields) override;
    void Start() override;

    void Method1();
    void Method2();
    void Method2_1();
    void Method3();
    void Method3_1();
    void Method4();
    void Method4_1();
    void Method5();
    void Method5_1();
    void Method6();
    void Method7();

private:
    std::string textTxt1;  // a path under the assets
};

}  // namespace game
