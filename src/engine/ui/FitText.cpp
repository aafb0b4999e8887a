#include "engine/ui/FitText.h"

#include "engine/scene/Fields.h"

namespace engine {

void FitText::Declare(Fields& fields) {
    fields("least", least);
    fields("most", most);
}

void FitText::OnLoaded() {
    // Reports a missing Text when the file is loaded.
    GetObject().Require<Text>();
}

void FitText::Arrange() {
    Transform& transform = GetTransform();
    // Looked up here, since a neighbour may ask for the layout before OnLoaded has run.
    auto& text = GetObject().Require<Text>();
    const int axis = text.wrap ? 1 : 0;
    transform.SetLength(axis, glm::clamp(text.PreferredSize(transform.Size().x)[axis], least, most));
}

}  // namespace engine
