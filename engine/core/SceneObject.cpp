/*
 * Builds a scene object around its Transform and hands activity changes, new components and
 * routine calls on to the Scene. The object owns its components, and its own state is updated
 * before the scene is told.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

// The Transform is put in directly instead of through Attach, so OnAttached does not run for it
// and it is the first entry in _components.
SceneObject::SceneObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {
    auto t = std::make_unique<Transform>();
    _transform = t.get();
    t->_object = this;
    t->_ticks = false;
    _components.push_back(std::move(t));
}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    _scene->RefreshActivity(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Must be set before OnAttached, where Awake can run and reach the scene through _object.
    c._object = this;
    _components.push_back(std::move(component));
    _scene->OnAttached(c);
}

// ---- Component ----------------------------------------------------------------------------

Transform& Component::GetTransform() const { return _object->GetTransform(); }
Scene& Component::GetScene() const { return _object->GetScene(); }
const std::string& Component::GetName() const { return _object->GetName(); }
void Component::SetEnabled(bool enabled) { _object->GetScene().SetComponentEnabled(*this, enabled); }
RoutineHandle Component::StartRoutine(Routine routine) { return GetScene().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle handle) { GetScene().StopRoutine(*this, handle); }
void Component::StopAllRoutines() { GetScene().StopRoutines(*this); }

} // namespace engine
