#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class WorkerPool;

class Prefab;

// The world: every scene object, the frame loop and the per-frame services.
//
// Step(dt) runs one frame:
//  1. platform events (quit, resize, focus, pause) and this frame's input snapshot;
//  2. pending Start calls, then fixed steps (FixedUpdate, then FixedStepped) for every
//     FixedDeltaTime of accumulated time, at most MaxFixedStepsPerFrame;
//  3. pending Start calls, then PointerDispatch;
//  4. Update; 5. routines waiting for a time or the next frame; 6. AnimationPhase;
//  7. LateUpdate; 8. deferred destroys; 9. LayoutPhase, DrawPhase;
//  10. routines waiting for the end of the frame, EndOfFramePhase (audio), quit.
// Every callback runs under a catch: an exception is logged and the frame goes on.
class Scene {
public:
    Scene(Log& log, Clock& clock);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Objects made before Load get no callbacks until Load runs creation for all of them in
    // execution order, then one start pass. A scene made for tests calls Load at once.
    void Load();
    bool IsLoaded() const { return _loaded; }

    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Deferred to the end of the frame; the object gets no more calls from now on.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // At once: OnDisable and OnDestroy run inside the call.
    void DestroyImmediate(SceneObject& object);
    void DestroyImmediate(Component& component);

    void Step(double deltaTime, std::span<const InputEvent> events = {});

    // Top-level objects (those whose parent is the scene itself).
    int GetRootCount() const;
    SceneObject& GetRoot(int index) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;

    Log& GetLog() const { return _log; }
    Clock& GetClock() const { return _clock; }
    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    Input& GetInput() { return _input; }
    Random& GetRandom() { return _random; }
    Screen& GetScreen() { return _screen; }
    Application& GetApplication() { return _application; }
    // The threads pictures are made on (none: made where they are wanted). A headless run waits
    // for them between frames, so its simulated time does not depend on the machine's speed.
    void SetWorkers(std::shared_ptr<WorkerPool> workers) { _workers = std::move(workers); }
    WorkerPool* GetWorkers() const { return _workers.get(); }

    // Hooks the engine's systems attach to (toolkit, physics, animation, renderer, audio).
    Event<double> FixedStepped;
    Event<> PointerDispatch;
    Event<double> AnimationPhase;
    Event<> LayoutPhase;
    Event<> DrawPhase;
    Event<> EndOfFramePhase;

    // Tells the components of an object that it was drawn this frame.
    void NotifyDrawn(SceneObject& object);

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;
    friend class Prefab;
    friend struct WaitSeconds;
    friend struct NextFrame;
    friend struct EndOfFrame;

    using Wait = detail::RoutineWait;

    void OnAttached(Component& c);
    void RefreshActivity(SceneObject& object);
    void Activate(Component& c);
    void Enable(Component& c);
    void Disable(Component& c);
    void SetComponentEnabled(Component& c, bool enabled);
    void MarkDestroyPending(SceneObject& object);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void RunPendingStarts();
    void ProcessDestroyQueue();
    void FreeDestroyed();
    void HandlePlatformEvent(const InputEvent& e);
    template <class F> void Guard(Component& c, const char* what, F&& f);
    void GuardHook(const char* what, auto&& invoke);
    template <class F> void ForEachLive(const char* what, F&& call);
    static bool ExecutesBefore(const Component* a, const Component* b);

    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(Component& owner, RoutineHandle handle);
    void StopRoutines(Component& owner);
    void ResumeRoutine(detail::RoutineState& state);
    void ResumeWaiting(Wait kind);
    void Suspend(Routine::Handle h, Wait kind, double seconds);

    Log& _log;
    Clock& _clock;
    Time _time;
    Input _input;
    Random _random;
    Screen _screen;
    Application _application;
    std::shared_ptr<WorkerPool> _workers;

    std::unique_ptr<SceneObject> _root;    // parent of the top-level objects; always active
    std::unique_ptr<SceneObject> _staging; // inactive holder for trees being built
    std::vector<Component*> _live;         // active and enabled, in execution order
    std::vector<Component*> _phase;        // snapshot of _live for the running phase
    std::vector<SceneObject*> _activityChanged; // RefreshActivity's stack of changed objects
    std::vector<Ref<Component>> _pendingStart;
    std::vector<Ref<Component>> _startBatch;
    std::vector<Ref<Object>> _destroyQueue;
    std::vector<std::unique_ptr<Object>> _graveyard; // freed between phases
    std::vector<std::shared_ptr<detail::RoutineState>> _routines;
    std::vector<std::shared_ptr<detail::RoutineState>> _routineScratch;
    std::uint64_t _nextSequence = 0;
    std::uint64_t _nextRoutineId = 0;
    bool _loaded = false;
    bool _inEndOfFrame = false;
};

template <class T> T* Scene::FindObjectOfType(bool includeInactive) const {
    for (int i = 0; i < GetRootCount(); ++i)
        if (T* t = GetRoot(i).GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> void Scene::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
    for (int i = 0; i < GetRootCount(); ++i) GetRoot(i).GetComponentsInChildren<T>(out, includeInactive);
}

} // namespace engine
