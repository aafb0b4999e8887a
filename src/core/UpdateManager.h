// Keeps the UpdateExtend components in order and forwards UpdateRuntime's steps to them.
#pragma once

#include <vector>

#include "engine/base/Owner.h"

namespace game {

class UpdateExtend;
class UpdateRuntime;

class UpdateManager {
public:
    // Later calls do nothing while the runtime lives.
    static void Init();
    static void Add(UpdateExtend& entry);
    static void Remove(UpdateExtend& entry);

private:
    static inline std::vector<engine::Ref<UpdateExtend>> mlist;
    static inline engine::Ref<UpdateRuntime> runtime;
};

}  // namespace game
