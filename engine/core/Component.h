#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Scene;
class SceneObject;
class Transform;

// Behaviour attached to a scene object. The scene calls the virtual hooks below:
// Awake and OnEnable synchronously when the component first becomes active (inside
// SetActive, AddComponent or instantiation), Start deferred to the next pending-start point,
// then FixedUpdate / Update / LateUpdate while active and enabled, OnDisable when it or any
// ancestor is deactivated, OnDestroy at the deferred destruction.
class Component : public Object {
public:
    ~Component() override = default;

    SceneObject& GetSceneObject() const { return *_object; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    const std::string& GetName() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const { return _live && !_destroyPending; }
    bool IsDestroyPending() const { return _destroyPending; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Runs the routine to its first wait now. Refused (with a log line) on an inactive owner.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Lower runs earlier in every phase; ties keep creation order.
    virtual int ExecutionOrder() const { return 0; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // After the renderer has drawn this component's object in a frame.
    virtual void OnDrawn() {}

private:
    friend class Scene;
    friend class SceneObject;

    SceneObject* _object = nullptr;
    std::uint64_t _sequence = 0;
    int _order = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _live = false; // OnEnable ran and OnDisable has not
    bool _started = false;
    bool _startQueued = false;
    bool _destroyPending = false;
    bool _ticks = true; // false for Transform, which has no behaviour
};

} // namespace engine
