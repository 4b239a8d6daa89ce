/*
 * Builds children from templates and takes them away again. Both ways of removing go through
 * DestroySafely, which marks the object for destruction and then detaches it, so the parent's
 * child count falls within the call.
 */
#include "framework/extensions/SceneObjectExtendedMethods.h"

namespace orvanta {

engine::SceneObject& SceneObjectExtendedMethods::AddChild(engine::Scene& scene, engine::SceneObject* parent,
                                                         const engine::Prefab& templ, bool worldPositionStays) {
    engine::SceneObject& copy = templ.Instantiate(scene);
    if (parent) {
        engine::Transform& t = copy.GetTransform();
        t.SetParent(&parent->GetTransform(), worldPositionStays);
        // Set after SetParent, so these values win over whatever local placement
        // worldPositionStays produced.
        t.SetLocalPosition({0, 0, 0});
        t.SetLocalEulerAngles({0, 0, 0});
        t.SetLocalScale({1, 1, 1});
        copy.SetLayer(parent->GetLayer());
    }
    return copy;
}

void SceneObjectExtendedMethods::DestroySafely(engine::SceneObject* object) {
    if (!object) return;
    // Marked first, so the move to the top level cannot wake the doomed object.
    object->GetScene().Destroy(*object);
    // Detaching is what lets the loop in RemoveAllChild end: it takes child 0 again and again
    // until the count is 0.
    object->GetTransform().SetParent(nullptr, true);
}

void SceneObjectExtendedMethods::RemoveAllChild(engine::SceneObject& object) {
    engine::Transform& t = object.GetTransform();
    while (t.GetChildCount() > 0) DestroySafely(&t.GetChild(0)->GetSceneObject());
}

void SceneObjectExtendedMethods::Remove(engine::SceneObject& root, const engine::SceneObject* child) {
    engine::Transform& t = root.GetTransform();
    for (int i = 0; i < t.GetChildCount(); ++i) {
        engine::SceneObject& c = t.GetChild(i)->GetSceneObject();
        if (&c == child) {
            DestroySafely(&c);
            // The child list has just shrunk, so the index is no longer good for going on.
            return;
        }
    }
}

} // namespace orvanta
