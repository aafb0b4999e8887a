#include "world/CountdownLabel.h"

#include "config/GlobalConfig.h"
#include "core/PoolManager.h"
#include "core/TimeManager.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace game::CountdownLabel {

namespace {

// Map units above the marker's spot: clear of the pin at the top of its float and of the avatar's head when
// the avatar stands on the marker after a fight.
constexpr float ABOVE = 2.05f;

}  // namespace

void Take(const Owner& owner, Object& marker, std::function<void(Text&)> arrived) {
    PoolManager::GetObj(owner, GlobalConfig::PrefabCountDownText,
                        [at = Ref<Object>(&marker), arrived = std::move(arrived)](Object* label) {
                            if (!label) return;
                            Text* text =
                                label->ChildCount() > 0 ? label->Child(0).GetComponent<Text>() : nullptr;
                            if (!at || !text)
                                return PoolManager::PushObj(GlobalConfig::PrefabCountDownText, *label);
                            label->name = "CountDownText";
                            label->SetParent(at.Get());
                            label->transform.SetLocalPosition({0, ABOVE, 0});
                            arrived(*text);
                        });
}

void Give(Ref<Text>& text) {
    if (!text) return;
    if (Object* label = text->GetObject().Parent())
        PoolManager::PushObj(GlobalConfig::PrefabCountDownText, *label);
    text = nullptr;
}

bool Show(const Ref<Text>& text, std::int64_t endStamp) {
    const int remaining = TimeManager::Instance().GetRemainSecond(endStamp);
    if (remaining <= 0) return false;
    if (text) text->SetText(TimeManager::GetCountdownString(remaining));
    return true;
}

}  // namespace game::CountdownLabel
