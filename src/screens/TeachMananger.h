// Where the tutorial's ask panel can be found from anywhere. The panel registers itself when it wakes.
#pragma once

#include "core/EngineTypes.h"
#include "core/Singleton.h"

namespace game {

class TeachUI;

class TeachMananger : public Singleton<TeachMananger> {
public:
    // The tutorial's own panels would be built here; it has none yet.
    void InitTeachPanel() {}

    Ref<TeachUI> teachUI;
};

}  // namespace game
