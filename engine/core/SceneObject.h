#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Prefab;
class Scene;
class Transform;

// A node of the scene: a name, an active flag, a layer, a Transform and components.
// Create with Scene::CreateObject or Prefab::Instantiate; destroy with Scene::Destroy.
class SceneObject final : public Object {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    Scene& GetScene() const { return *_scene; }
    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int GetLayer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyPending() const { return _destroyPending; }

    Transform& GetTransform() const { return *_transform; }

    // Adds a component; on an active object its Awake and OnEnable run before this returns.
    template <class T, class... A> T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    // The first component that is a T (or derives from it).
    template <class T> T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyPending) return t;
        return nullptr;
    }
    // The first component whose run-time type is exactly T.
    template <class T> T* GetComponentExact() const {
        for (const auto& c : _components)
            if (typeid(*c) == typeid(T) && !c->_destroyPending) return static_cast<T*>(c.get());
        return nullptr;
    }
    template <class T> void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyPending) out.push_back(t);
    }
    // Depth first, this object first.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // This object or its nearest ancestor that has a T.
    template <class T> T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return _components; }

    // The prefab this object was built from (null for objects made by hand).
    const Prefab* GetPrefab() const { return _prefab.get(); }
    const std::shared_ptr<const Prefab>& GetPrefabShared() const { return _prefab; }

private:
    friend class Scene;
    friend class Transform;
    friend class Prefab;
    void Attach(std::unique_ptr<Component> component);

    Scene* _scene;
    std::string _name;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<const Prefab> _prefab;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyPending = false;
};

} // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class T> T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (int i = 0; i < _transform->GetChildCount(); ++i)
        if (T* t = _transform->GetChild(i)->GetSceneObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    GetComponents<T>(out);
    for (int i = 0; i < _transform->GetChildCount(); ++i)
        _transform->GetChild(i)->GetSceneObject().GetComponentsInChildren<T>(out, includeInactive);
}

template <class T> T* SceneObject::GetComponentInParent() const {
    for (const Transform* t = _transform; t; t = t->GetParent())
        if (T* c = t->GetSceneObject().GetComponent<T>()) return c;
    return nullptr;
}

template <class T> T* Component::GetComponent() const { return _object->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _object->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return _object->GetComponentInParent<T>(); }

} // namespace engine
