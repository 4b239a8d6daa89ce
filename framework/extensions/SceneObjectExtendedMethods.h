#pragma once

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"

namespace orvanta {

// Making children from templates and removing children so that the parent's child count drops
// at once (the engine's destroy itself is deferred to the end of the frame).
struct SceneObjectExtendedMethods {
    // A copy of the template; under parent (when given) with local position 0, no rotation,
    // scale 1 and the parent's layer. Without a parent the copy stays at the top level.
    static engine::SceneObject& AddChild(engine::Scene& scene, engine::SceneObject* parent,
                                         const engine::Prefab& templ, bool worldPositionStays);
    // The same for a template whose root carries a T; answers the copy's T (null when the
    // template has none).
    template <class T>
    static T* AddChildByComponent(engine::Scene& scene, engine::SceneObject* parent, const engine::Prefab& templ,
                                  bool worldPositionStays) {
        return AddChild(scene, parent, templ, worldPositionStays).GetComponent<T>();
    }

    static void RemoveAllChild(engine::SceneObject& object);
    // Destroys the first direct child of root that is child; nothing when there is none.
    static void Remove(engine::SceneObject& root, const engine::SceneObject* child);

private:
    static void DestroySafely(engine::SceneObject* object);
};

} // namespace orvanta
