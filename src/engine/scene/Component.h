// A piece of behaviour on a scene object, which owns it. Make one with Object::AddComponent or name it
// in a scene file. Overrides of the hooks are public; only the hooks that a class overrides cost time.
#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "engine/base/Math.h"
#include "engine/base/Owner.h"
#include "engine/scene/Routine.h"

namespace engine {

class Fields;
class Object;
class Painter;
class Transform;
struct PaintState;

class Component : public Owner {
public:
    // Lists what a scene file may set, and the actions that it may bind to controls.
    virtual void Declare(Fields&) {}
    // Once, when the fields are set, also on a hidden object. For wiring that cannot wait for Awake.
    virtual void OnLoaded() {}
    // Once, inside the add, the clone or the first showing.
    virtual void Awake() {}
    // After Awake, and again at every showing, also through a parent.
    virtual void OnEnable() {}
    // Once, later, before the first per-frame step. In tree order, and never while hidden.
    virtual void Start() {}
    // Every Time::FIXED_STEP, before that frame's Update.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    // After every Update, routine and tween of the frame.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    // Only if it woke. Refs to it read as empty afterwards; the memory lasts until the frame ends.
    virtual void OnDestroy() {}
    // Once, after the frame in which the program was asked to quit.
    virtual void OnQuit() {}

    // Trigger contacts between objects that carry a Collider; both sides hear of each, the object named
    // being the other side. Begin runs in the first fixed step, after FixedUpdate, in which the two
    // overlap, also after one of them is shown again. End runs in the fixed step in which they part, or
    // at once when either is hidden or destroyed or its collider disabled, and then also on that side.
    // What a contact hook sets off is heard of after that hook returns, never inside it.
    virtual void OnContactBegin(Object& /*other*/) {}
    virtual void OnContactEnd(Object& /*other*/) {}

    // Drawing, in the object's own coordinates. Frames may go undrawn, so neither may affect play.
    // Style changes how this object and all below it are drawn, and runs before any Draw of the object.
    virtual void Style(PaintState&, const Rect& /*area*/) const {}
    virtual void Draw(Painter&, const Rect& /*area*/) {}
    // Where Draw may draw, in the object's own coordinates, or none for anywhere. An object without
    // children is left out of the drawing when no component of it draws, or none reaches the screen.
    virtual std::optional<Rect> Reach(const Rect& /*area*/) const { return std::nullopt; }
    // Whether a pointer at that point stops here and does not reach what lies behind.
    virtual bool Blocks(Vec2 /*point*/, const Rect& /*area*/) const { return false; }
    // Places the children or sizes the object. Runs when its geometry is asked for after a change. One
    // component of an object may do this.
    virtual void Arrange() {}

    Object& GetObject() const { return *object; }
    Transform& GetTransform() const;

    // A disabled component gets no per-frame steps and draws nothing. Its routines go on.
    void SetEnabled(bool on);
    bool IsEnabled() const { return enabled; }
    // Enabled, and on an object that is shown.
    bool IsRunning() const { return running; }
    // Whether its class draws at all.
    bool Draws() const { return draws; }

    // The first step runs inside the call. Hiding the object ends the routine.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { routines.EndUse(); }

    template <class T>
    static std::unique_ptr<T> Make() {
        auto component = std::make_unique<T>();
        constexpr auto OVERRIDDEN = []<class Class, class... Arguments>(void (Class::*)(Arguments...)) {
            return !std::is_same_v<Class, Component>;
        };
        Component& base = *component;
        base.draws = OVERRIDDEN(&T::Draw);
        base.ticks = OVERRIDDEN(&T::FixedUpdate) || OVERRIDDEN(&T::Update) || OVERRIDDEN(&T::LateUpdate);
        base.starts = base.ticks || OVERRIDDEN(&T::Start);
        base.arranges = OVERRIDDEN(&T::Arrange);
        return component;
    }

private:
    friend class Assembly;
    friend class Object;
    friend class Stage;

    // Runs whichever of Awake, OnEnable and OnDisable the present state calls for.
    void Refresh();

    Object* object = nullptr;
    Owner routines;
    bool starts = false;
    bool ticks = false;
    bool arranges = false;
    bool draws = false;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool listed = false;  // among the stage's ticking components
};

}  // namespace engine
