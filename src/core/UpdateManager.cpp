/*
 * Subscribes to four of the runtime's step signals and passes each step on to a list sorted by
 * callLevel, which components join and leave through Add and Remove.
 */
#include "core/UpdateManager.h"

#include <algorithm>

#include "core/UpdateExtend.h"
#include "core/UpdateRuntime.h"

namespace game {

void UpdateManager::Init() {
    if (runtime) return;
    runtime = UpdateRuntime::Instance();
    const auto forward = [](engine::Signal<>& signal, void (UpdateExtend::*step)()) {
        signal.AddListener(*runtime, [step] {
            // By index: a step may add and remove entries.
            for (std::size_t i = 0; i < mlist.size(); ++i) {  // NOLINT(modernize-loop-convert)
                // A null entry is skipped here and stays in the list until the next Add clears it.
                if (mlist[i]) engine::Guarded([&] { (*mlist[i].*step)(); });
            }
        });
    };
    forward(runtime->OnUpdate, &UpdateExtend::UpdateEx);
    forward(runtime->OnFixedUpdate, &UpdateExtend::FixedUpdateEx);
    forward(runtime->OnLateUpdate, &UpdateExtend::LateUpdateEx);
    forward(runtime->OnGUIUpdate, &UpdateExtend::OnGUIEx);
}

void UpdateManager::Add(UpdateExtend& entry) {
    Init();
    std::erase(mlist, nullptr);
    if (std::ranges::find(mlist, Ref(&entry)) != mlist.end()) return;
    mlist.emplace_back(&entry);
    // Stable, so equal levels keep the order of adding. A callLevel changed later counts from the
    // next sort.
    std::ranges::stable_sort(mlist, {}, [](const auto& each) { return each->callLevel; });
}

void UpdateManager::Remove(UpdateExtend& entry) {
    std::erase(mlist, Ref(&entry));
}

}  // namespace game
