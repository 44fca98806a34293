/*
 * Gives a scene object its components and keeps its active state in step with the tree.
 * Components, whether added by type or by name, pass through Attach, which takes ownership and
 * hands them to the scene. A changed switch or parent leads to RefreshActivation, which recomputes
 * the state here and carries it down to the children; the scene's Refresh then acts on each
 * component.
 */
#include "engine/scene/scene_object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/scene/component_types.h"
#include "engine/scene/detail/routine_runner.h"
#include "engine/scene/scene.h"

namespace engine {

// The map is a function-local static because KnownType asks for names before main. Its strings
// stay in place when the map grows, so the returned pointers remain valid.
const char* detail::TypeName(const std::type_info& type) {
    // Names live as long as the process: one per component type.
    static std::unordered_map<const std::type_info*, std::string> names;
    auto [at, added] = names.try_emplace(&type);
    if (added) {
        int status = 0;
        // The demangler allocates with malloc, hence free as the deleter. When it fails, the raw
        // type name is stored instead.
        std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
        at->second = status == 0 ? name.get() : type.name();
    }
    return at->second.c_str();
}

SceneObject::SceneObject(Scene& scene, std::string name, bool isTemplate)
    : name(std::move(name)), _scene(&scene), _template(isTemplate) {}

SceneObject::~SceneObject() = default;

// The listener runs after the new value is stored, so it reads the new layer; setting the same
// layer again tells nobody.
void SceneObject::layer(int value) {
    if (_layer == value) return;
    _layer = value;
    if (_scene->onLayerChanged) _scene->onLayerChanged(*this);
}

void SceneObject::SetActive(bool value) {
    if (_activeSelf == value) return;
    _activeSelf = value;
    RefreshActivation();
}

Component* SceneObject::AddComponent(std::string_view typeName) {
    const ComponentInfo* info = ComponentTypes::Find(typeName);
    if (info == nullptr) {
        Log::Error("{}: no component type is known as \"{}\"", name, typeName);
        return nullptr;
    }
    // CreateComponent yields null for an abstract type or one without a default constructor, so a
    // missing function and a null result end in the same message.
    Component* component = info->create != nullptr ? info->create() : nullptr;
    if (component == nullptr) {
        Log::Error("{}: the component type \"{}\" cannot be made without arguments", name, typeName);
        return nullptr;
    }
    Attach(component, *info);
    return component;
}

// The owner, the info and the place in the list are set before Refresh, since waking may run code
// that looks this component up. The transform must be attached first, because transform() reads
// the front of the list.
void SceneObject::Attach(Component* component, const ComponentInfo& info) {
    ComponentTypes::detail::Record(info);
    component->_object = this;
    component->_info = &info;
    _components.emplace_back(component);
    _scene->Refresh(*component);
}

// An unchanged result ends the walk: if a parent is switched off above a child whose own switch is
// already off, the child was inactive and stays so, and its subtree is not visited. Routines stop
// before the components are refreshed, and an object's own components come before its children.
void SceneObject::RefreshActivation() {
    Transform* parent = transform().parent();
    bool parentActive = parent != nullptr ? parent->object()._activeInHierarchy : !_template;
    bool active = _activeSelf && parentActive && !_template && !_dying;
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    if (!active) _scene->routines().StopObject(*this);
    // Callbacks may add components or change this object again; each pass re-reads the current state.
    for (std::size_t i = 0; i < _components.size(); ++i) _scene->Refresh(*_components[i]);
    const std::vector<Transform*>& children = transform().children();
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->object().RefreshActivation();
}

}  // namespace engine
