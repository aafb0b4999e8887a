#include "engine/ui/FitText.h"

#include "engine/scene/Fields.h"

namespace engine {

void FitText::Declare(Fields& fields) {
    fields("least", least);
    fields("most", most);
}

void FitText::OnLoaded() {
    text = &GetObject().Require<Text>();
}

void FitText::Arrange() {
    Transform& transform = GetTransform();
    const int axis = text->wrap ? 1 : 0;
    transform.SetLength(axis, glm::clamp(text->PreferredSize(transform.Size().x)[axis], least, most));
}

}  // namespace engine
