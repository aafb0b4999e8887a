/*
 * Builds the engine's parts, registers the built-in component types and advances everything by one
 * frame per Step. Within a frame the order is the contract: new components are started before the
 * next phase can reach them, and destroyed ones are freed only when all phases are over.
 */
#include "engine/Engine.h"

#include "engine/motion/Animator.h"
#include "engine/motion/Dissolve.h"
#include "engine/motion/Particles.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PathGrid.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/FitText.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panes.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Stack.h"
#include "engine/ui/Toggle.h"

namespace engine {

Engine::Engine(const std::filesystem::path& assetFolder, const std::string& fontPattern)
    : assets(assetFolder), font(fontPattern) {
    Time::Reset();
    components.Add<Camera, Canvas, Image, Text, FitText, Row, Column, Grid, Panes, ScrollView>();
    components.Add<Button, Toggle, ToggleGroup, Slider, Dropdown, DropdownList, InputField>();
    components.Add<Animator, Dissolve, Particles, Collider, PathGrid>();
}

Engine::~Engine() {
    // Objects are destroyed while every part still exists. Waiting routines are dropped before the
    // memory is freed, so that none outlives the objects it uses.
    stage.DestroyAll(true);
    scheduler.Clear();
    stage.FreeDestroyed();
}

void Engine::Step(double seconds) {
    Time::Advance(seconds);
    Guarded([this] { scenes.Step(); });
    // Starts what the scene switch made before input reaches it; the second call does the same for
    // what the input handlers made, ahead of the updates.
    stage.RunStarts();
    input.Dispatch();
    stage.RunStarts();
    // The remainder carries over: a frame of two and a half fixed steps runs two rounds and leaves
    // half a step for the next frame. A short frame may run none.
    for (unfixedSeconds += Time::Delta(); unfixedSeconds >= Time::FIXED_STEP;
         unfixedSeconds -= Time::FIXED_STEP) {
        stage.RunHook(&Component::FixedUpdate);
        contacts.Step();
    }
    stage.RunHook(&Component::Update);
    scheduler.Step();
    stage.RunHook(&Component::LateUpdate);
    // What the frame showed is started before it can be drawn.
    stage.RunStarts();
    // The exchange lets OnQuit go out once, even if Step is called again. A quit asked for during
    // this frame's updates is announced in the same frame.
    if (quitting && !std::exchange(quitAnnounced, true)) {
        for (Component* component : stage.Root().GetComponentsInChildren<Component>()) {
            if (component->IsRunning()) Guarded([component] { component->OnQuit(); });
        }
    }
    // Comes last so that pointers to objects destroyed during the frame stay valid until its end.
    stage.FreeDestroyed();
}

}  // namespace engine
