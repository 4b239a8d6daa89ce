/*
 * Builds a prefab's tree under the scene's inactive staging object, so nothing wakes while the
 * builder runs, and then moves the finished tree to its real parent.
 */
#include "engine/core/Prefab.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

std::shared_ptr<Prefab> Prefab::Create(std::string name, Builder builder) {
    return std::make_shared<Prefab>(Token{}, std::move(name), std::move(builder));
}

SceneObject& Prefab::Instantiate(Scene& scene, Transform* parent) const {
    SceneObject& root = scene.CreateObject(_name, &scene._staging->GetTransform());
    root._prefab = shared_from_this();
    if (_builder) _builder(root);
    root.GetTransform().SetParent(parent, false);
    return root;
}

} // namespace engine
