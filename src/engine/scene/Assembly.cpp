/*
 * Turns a parsed plan into live objects in two passes. Build makes the tree under a private
 * workbench, applies placements, attaches components and queues them with their plans in
 * `unbound`; Bind then walks that queue, first setting fields and, once that is done for the whole
 * queue, calling OnLoaded. References can therefore name objects that come later in the file, and
 * OnLoaded can read fields of other components. Only when nothing has thrown does the tree move to
 * the stage and wake.
 */
#include "engine/scene/Assembly.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Stage.h"

namespace engine {

namespace {

// Fractions of the parent's area, with y upward, so "top" has y = 1. Where min and max agree on an
// axis the object hangs from a point; where they run from 0 to 1 it stretches with the parent.
struct Anchor {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

// "center" must stay first: Placement takes the front entry when no anchor is given.
constexpr std::array<Anchor, 16> ANCHORS{{
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},
    {"stretch-x", {0, 0.5f}, {1, 0.5f}},
    {"stretch-y", {0.5f, 0}, {0.5f, 1}},
    {"stretch-top", {0, 1}, {1, 1}},
    {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},
    {"stretch-right", {1, 0}, {1, 1}},
}};

// Runs `step`, and says where the fault lies if it throws.
template <class Step>
void At(const Source& source, std::string_view what, const Step& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        throw AssetError(source, fmt::format("{}: {}", what, failure.what()));
    }
}

// An Object element's own attributes.
struct Placement {
    Anchor anchor = ANCHORS.front();
    std::optional<Vec2> pivot;
    Vec2 size{0};
    Insets margin;

    void Read(std::string_view name, std::string_view value, Object& object) {
        Transform& transform = object.transform;
        if (name == "name") return ParseValue(value, object.name);
        if (name == "tag") return ParseValue(value, object.tag);
        if (name == "layer") return ParseValue(value, object.layer);
        if (name == "at") return ParseValue(value, transform.anchoredPosition);
        if (name == "scale") return ParseValue(value, transform.localScale);
        if (name == "rotation") return ParseValue(value, transform.localEulerAngles.z);
        if (name == "size") return ParseValue(value, size);
        if (name == "margin") return ParseValue(value, margin);
        if (name == "pivot") return ParseValue(value, pivot.emplace());
        if (name == "shown") {
            bool shown = true;
            ParseValue(value, shown);
            return object.SetActive(shown);
        }
        if (name != "anchor") throw std::runtime_error("unknown attribute");
        const auto* const found = std::ranges::find(ANCHORS, value, &Anchor::name);
        if (found == ANCHORS.end()) throw std::runtime_error(fmt::format("\"{}\" is not an anchor", value));
        anchor = *found;
    }

    // Along an axis that stretches the margin gives the size; along the other it is ignored.
    void Apply(Transform& transform) const {
        transform.anchorMin = anchor.min;
        transform.anchorMax = anchor.max;
        // The middle of the anchors pins a corner anchor to the same corner of the object, (0, 1)
        // for "top-left", and gives 0.5 along a stretched axis.
        transform.pivot = pivot.value_or((anchor.min + anchor.max) / 2.0f);
        const Vec2 stretched = anchor.max - anchor.min;
        // Take "stretch-x" with left 10, a total of 40 across and the derived pivot 0.5: the shift
        // is 10 - 40 * 0.5 = -10 and the size delta -40. In a parent 200 wide the object is 160
        // wide with its middle at 90, so it runs from 10 to 170.
        const Vec2 shift = Vec2(margin.left, margin.bottom) - margin.Total() * transform.pivot;
        transform.SetSizeDelta(size * (1.0f - stretched) - margin.Total() * stretched);
        // Added, not assigned, because "at" has already been read into the position; a second call
        // would shift it again.
        transform.anchoredPosition += Vec3(shift * stretched, 0);
    }
};

// Resolves names from the object that carries the component, or from `top` after a leading slash.
// It refers to both, but the handlers it returns hold Refs and copies and may outlive it.
class PathResolver final : public Fields::Resolver {
public:
    PathResolver(Object& from, Object& top) : from(from), top(top) {}

    std::vector<Object*> Objects(std::string_view paths) const override {
        std::vector<Object*> objects;
        for (const std::string_view path : Words(paths)) {
            if (path == "*" || path.ends_with("/*")) {
                std::ranges::copy(Follow(path.substr(0, path.size() - 1)).Children(),
                                  std::back_inserter(objects));
            } else {
                objects.push_back(path == "-" ? nullptr : &Follow(path));
            }
        }
        return objects;
    }

    std::function<void()> Handler(std::string_view text) const override {
        std::vector<std::function<void()>> steps;
        // Names are resolved now, while binding, so a wrong one fails the load and not the first
        // call.
        for (const std::string_view word : Words(text)) steps.push_back(Step(word));
        return [steps] {
            for (const auto& step : steps) Guarded(step);
        };
    }

private:
    Object& Follow(std::string_view path) const {
        Object* at = path.starts_with('/') ? &top : &from;
        for (const std::string_view step : Words(path, "/")) {
            if (step != ".") at = step == ".." ? at->Parent() : at->Child(step);
            if (!at) throw std::runtime_error(fmt::format("nothing at \"{}\" from {}", path, from.Path()));
        }
        return *at;
    }

    std::function<void()> Step(std::string_view word) const {
        if (word.starts_with("show:") || word.starts_with("hide:")) {
            return [target = Ref(&Follow(word.substr(5))), on = word.starts_with("show:")] {
                target->SetActive(on);
            };
        }
        // "BagUI.Close" splits at 5 into "BagUI" and "Close". Without a dot find gives npos, and
        // npos + 1 would wrap to 0; the clamp leaves an empty action name instead.
        const auto dot = std::min(word.find('.'), word.size() - 1);
        Component& receiver = Nearest(word.substr(0, dot));
        const Fields fields(receiver);
        const Fields::Field* field = fields.Find(word.substr(dot + 1));
        if (!field || !field->action) throw std::runtime_error(fmt::format("there is no action {}", word));
        // The action is copied out because `fields` ends with this call. The Ref is tested at each
        // call, since the receiver may be destroyed before then.
        return [alive = Ref(&receiver), action = field->action] {
            if (alive) action();
        };
    }

    // On the object or above it; failing that, in the same clone; failing that, anywhere in the scene.
    Component& Nearest(std::string_view type) const {
        std::vector<Component*> candidates;
        Object* outermost = nullptr;
        for (Object* at = &from; at; at = at->Parent()) {
            outermost = at;
            for (const auto& component : at->Components()) candidates.push_back(component.get());
        }
        const auto matches = [type](const Component* component) {
            return TypeName(typeid(*component)) == type;
        };
        // The list runs from the object upward, so its first match is the nearest. It is widened
        // only while it holds no match: first to the tree under the outermost ancestor, then to
        // the tree under the top.
        for (Object* wider : {outermost, &top}) {
            if (std::ranges::none_of(candidates, matches))
                candidates = wider->GetComponentsInChildren<Component>();
        }
        const auto found = std::ranges::find_if(candidates, matches);
        if (found == candidates.end()) throw std::runtime_error(fmt::format("the scene has no {}", type));
        return **found;
    }

    Object& from;
    Object& top;
};

void BindFields(Component& component, const Prefab::ComponentPlan& plan, Object& top) {
    const Fields fields(component);
    const PathResolver resolver(component.GetObject(), top);
    for (const Prefab::Attribute& attribute : plan.attributes) {
        At(attribute.source, plan.type + "." + attribute.name, [&] {
            const Fields::Field* field = fields.Find(attribute.name);
            if (!field || !field->set) throw std::runtime_error("unknown field");
            // A blank value sets nothing, and the check below counts it as missing if the field is
            // required.
            if (!attribute.value.empty()) field->set(attribute.value, resolver);
        });
    }
    for (const Fields::Field& field : fields.All()) {
        const auto gives = [&](const auto& given) {
            return given.name == field.name && !given.value.empty();
        };
        if (field.required && std::ranges::none_of(plan.attributes, gives)) {
            throw AssetError(plan.source, fmt::format("{}.{}: missing field", plan.type, field.name));
        }
    }
}

}  // namespace

Object& Assembly::Instantiate(const Prefab& prefab, Object* parent) {
    Assembly assembly;
    Object& clone = assembly.Build(prefab, assembly.workbench);
    // The clone still hangs on the workbench here, so a path from the top sees what is on the
    // stage but not the clone. A throw up to this point destroys the workbench with what was
    // built.
    assembly.Bind(Stage::Get().Root());
    (parent ? *parent : Stage::Get().Root()).Adopt(clone.Detach()).RefreshShown();
    return clone;
}

Object& Assembly::Instantiate(std::string_view path, Object* parent) {
    const auto prefab = Assets::Get().LoadPrefab(path);
    if (!prefab) throw std::runtime_error(fmt::format("there is no prefab {}", path));
    return Instantiate(*prefab, parent);
}

void Assembly::ReplaceScene(const Prefab& scene) {
    if (!scene.components.empty()) {
        const Prefab::ComponentPlan& loose = scene.components.front();
        throw AssetError(loose.source, loose.type + ": a component needs an Object");
    }
    Assembly assembly;
    for (const auto& plan : scene.children) assembly.Build(*plan, assembly.workbench);
    // The new objects are bound against their own top, since the stage still holds the old scene.
    // That is destroyed only afterwards, so a file that fails to bind leaves it in place.
    assembly.Bind(assembly.workbench);
    Stage::Get().DestroyAll(false);

    // Everything is in place and findable before the first Awake.
    std::vector<Component*> components;
    for (Object* object : assembly.workbench.Children()) {
        Stage::Get().Root().Adopt(object->Detach()).MarkShown(components);
    }
    for (Component* component : components) component->Refresh();
}

Object& Assembly::Build(const Prefab& plan, Object& parent) {
    Object& object = parent.Adopt(std::unique_ptr<Object>(new Object));
    Placement placement;
    for (const Prefab::Attribute& attribute : plan.attributes) {
        if (attribute.value.empty()) continue;
        At(attribute.source, attribute.name,
           [&] { placement.Read(attribute.name, attribute.value, object); });
    }
    // Waits for the whole loop, since size, pivot and margin depend on the anchor, whatever their
    // order in the file.
    placement.Apply(object.transform);
    for (const Prefab::ComponentPlan& part : plan.components) {
        At(part.source, part.type, [&] {
            auto component = ComponentRegistry::Get().Create(part.type);
            if (!component) throw std::runtime_error("unknown component");
            // Keeps a pointer into the plan, which must therefore last until Bind. Entries come in
            // tree order, an object's components before those of its children.
            unbound.emplace_back(&object.Attach(std::move(component)), &part);
        });
    }
    for (const auto& child : plan.children) Build(*child, object);
    return object;
}

void Assembly::Bind(Object& top) {
    for (const auto& [component, plan] : unbound) BindFields(*component, *plan, top);
    for (const auto& entry : unbound) {
        At(entry.second->source, entry.second->type, [&] { entry.first->OnLoaded(); });
    }
}

}  // namespace engine
