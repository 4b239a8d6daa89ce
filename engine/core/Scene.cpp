/*
 * Drives a scene frame by frame through Step: component callbacks, routines, event phases and
 * destruction, in a fixed order. Enabled components sit in _live, sorted by ExecutesBefore, and
 * the phases walk a copy of it so that callbacks may change the list. Activation runs from
 * RefreshActivity or Load through Activate to Enable, which queues Start for the next
 * RunPendingStarts. Destroy marks and queues; DestroyNow later makes the last callbacks and moves
 * the memory to _graveyard, which FreeDestroyed empties between phases. Callbacks run inside
 * guards that log exceptions, so one failing component does not stop the frame.
 */
#include "engine/core/Scene.h"

#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <cxxabi.h>
#include <exception>
#include <typeinfo>

namespace engine {

namespace {
std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle allocates its result with malloc, so it must be freed here; on failure the
    // pointer is null, which free accepts.
    std::free(demangled);
    return name;
}
} // namespace

Scene::Scene(Log& log, Clock& clock) : _log(log), _clock(clock) {
    _root = std::make_unique<SceneObject>(*this, "<scene>");
    // Set by hand because _root has no parent, and RefreshActivity would take that to mean
    // inactive. _staging is switched off instead, which keeps whatever is built under it inactive.
    _root->_activeInHierarchy = true;
    _staging = std::make_unique<SceneObject>(*this, "<staging>");
    _staging->_activeSelf = false;
}

Scene::~Scene() {
    Transform& root = _root->GetTransform();
    while (!root._children.empty()) DestroyNow(*root._children.back());
    Transform& staging = _staging->GetTransform();
    while (!staging._children.empty()) DestroyNow(*staging._children.back());
    for (auto& r : _routines) {
        r->stopped = true;
        if (r->root && !r->running) r->root.destroy();
        r->root = {};
    }
    // Frees the objects inside the destructor body, while the scene's other members still exist
    // for their destructors to use.
    _graveyard.clear();
}

// ---- guards -------------------------------------------------------------------------------

template <class F> void Scene::Guard(Component& c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        _log.Error(std::string("exception in ") + TypeName(typeid(c)) + "::" + what + ": " + e.what(), c.GetName());
    } catch (...) {
        _log.Error(std::string("unknown exception in ") + TypeName(typeid(c)) + "::" + what, c.GetName());
    }
}

// Guards work that belongs to no single component, so the log line has no context. A throw ends
// the rest of this invoke, and the frame goes on with its next step.
void Scene::GuardHook(const char* what, auto&& invoke) {
    try {
        invoke();
    } catch (const std::exception& e) {
        _log.Error(std::string("exception in ") + what + ": " + e.what());
    } catch (...) {
        _log.Error(std::string("unknown exception in ") + what);
    }
}

template <class F> void Scene::ForEachLive(const char* what, F&& call) {
    // The copied pointers stay valid through the phase, because destroyed components wait in
    // _graveyard until it ends. The flags are tested again just before the call, so a component
    // disabled by an earlier one is skipped, and one enabled meanwhile waits for the next phase.
    _phase.assign(_live.begin(), _live.end());
    for (Component* c : _phase)
        if (c->_live && !c->_destroyPending && c->_started) Guard(*c, what, [&] { call(*c); });
}

// ---- objects ------------------------------------------------------------------------------

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
    Transform* p = parent ? parent : &_root->GetTransform();
    auto owned = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& obj = *owned;
    obj._transform->_parent = p;
    // An object created under a doomed parent is doomed too; OnAttached copies the mark to its
    // components, so they are not awoken.
    if (p->GetSceneObject()._destroyPending) obj._destroyPending = true;
    p->_children.push_back(std::move(owned));
    RefreshActivity(obj);
    return obj;
}

int Scene::GetRootCount() const { return _root->GetTransform().GetChildCount(); }

SceneObject& Scene::GetRoot(int index) const { return _root->GetTransform().GetChild(index)->GetSceneObject(); }

void Scene::OnAttached(Component& c) {
    // The sequence number makes attach order break ties between equal execution orders. Both
    // values are sort keys of _live and must not change while the component is in it, or Disable
    // could not find it.
    c._sequence = ++_nextSequence;
    c._order = c.ExecutionOrder();
    if (c._object->_destroyPending) c._destroyPending = true;
    if (_loaded && c._object->_activeInHierarchy) Activate(c);
}

void Scene::RefreshActivity(SceneObject& object) {
    // The changed objects go on a stack kept between calls (no allocation per SetActive); the
    // hooks below may come back in here, and each call pops what it pushed.
    std::vector<SceneObject*>& changed = _activityChanged;
    const std::size_t first = changed.size();
    auto collect = [&](auto& self, SceneObject& o, bool parentActive) -> void {
        const bool now = parentActive && o._activeSelf;
        // An object whose state does not change ends the descent, since its children depend on
        // that state alone. When a parent is switched off, a child that was already off keeps its
        // subtree untouched.
        if (now == o._activeInHierarchy) return;
        o._activeInHierarchy = now;
        changed.push_back(&o);
        for (auto& child : o._transform->_children) self(self, *child, now);
    };
    Transform* parent = object._transform->_parent;
    collect(collect, object, parent && parent->GetSceneObject()._activeInHierarchy);
    const std::size_t last = changed.size();

    // The flags of the whole subtree are settled before the first hook runs, so hooks see a
    // consistent tree. Before Load the flags change without calling hooks. Indexing is needed
    // because a hook that comes back in here can reallocate the stack.
    for (std::size_t k = first; _loaded && k < last; ++k) {
        SceneObject* o = changed[k];
        // Tests the present state, not the one collected, as an earlier hook may have switched the
        // object back.
        if (o->_activeInHierarchy) {
            // Indexed with the size read anew, since Awake and OnEnable may add components to this
            // object.
            for (std::size_t i = 0; i < o->_components.size() && o->_activeInHierarchy; ++i)
                Activate(*o->_components[i]);
        } else if (!o->_activeInHierarchy) {
            for (std::size_t i = 0; i < o->_components.size() && !o->_activeInHierarchy; ++i) {
                Component& c = *o->_components[i];
                if (c._live) Disable(c);
                // Outside the _live test, so a disabled component's routines also end when its
                // object goes inactive.
                StopRoutines(c);
            }
        }
    }
    changed.resize(first);
}

void Scene::Activate(Component& c) {
    if (c._destroyPending) return; // destroyed objects get no more calls, Awake included
    // Awake depends on the object being active, not on _enabled: a disabled component is still
    // awoken, once.
    if (!c._awoken) {
        c._awoken = true;
        Guard(c, "Awake", [&] { c.Awake(); });
    }
    // Tested after Awake, which may have disabled or destroyed the component, switched its object
    // off, or already enabled it through a nested call.
    if (c._enabled && c._object->_activeInHierarchy && !c._live && !c._destroyPending) Enable(c);
}

void Scene::Enable(Component& c) {
    if (!c._ticks) return;
    c._live = true;
    // Listed before OnEnable is called, so a component that disables itself there is found and
    // removed by Disable.
    _live.insert(std::upper_bound(_live.begin(), _live.end(), &c, ExecutesBefore), &c);
    // _startQueued keeps a component that is switched off and on again before its Start from being
    // queued twice.
    if (!c._started && !c._startQueued) {
        c._startQueued = true;
        _pendingStart.emplace_back(&c);
    }
    Guard(c, "OnEnable", [&] { c.OnEnable(); });
}

void Scene::Disable(Component& c) {
    // Cleared before OnDisable, so a nested call from that hook does not disable the component a
    // second time.
    c._live = false;
    auto range = std::equal_range(_live.begin(), _live.end(), &c, ExecutesBefore);
    auto it = std::find(range.first, range.second, &c);
    if (it != range.second) _live.erase(it);
    Guard(c, "OnDisable", [&] { c.OnDisable(); });
}

void Scene::SetComponentEnabled(Component& c, bool enabled) {
    if (!c._ticks || c._enabled == enabled) return;
    c._enabled = enabled;
    // The flag is kept for later: Activate reads it once the scene is loaded and the object
    // active.
    if (!_loaded || !c._object->_activeInHierarchy) return;
    if (enabled)
        Activate(c);
    else if (c._live)
        Disable(c);
}

void Scene::Load() {
    if (_loaded) return;
    // Set before the first Awake, so objects created by an Awake are activated at once instead of
    // being missed by the list collected below.
    _loaded = true;
    std::vector<Component*> all;
    auto collect = [&](auto& self, SceneObject& o) -> void {
        if (!o._activeInHierarchy) return;
        for (auto& c : o._components) all.push_back(c.get());
        for (auto& child : o._transform->_children) self(self, *child);
    };
    for (auto& child : _root->GetTransform()._children) collect(collect, *child);
    // Sorting the whole scene makes Awake follow execution order across objects, not their place
    // in the tree.
    std::stable_sort(all.begin(), all.end(), ExecutesBefore);
    // Held as Refs because an Awake may destroy components further down the list; those then read
    // null.
    std::vector<Ref<Component>> refs(all.begin(), all.end());
    for (auto& r : refs)
        if (Component* c = r.Get(); c && c->_object->_activeInHierarchy) Activate(*c);
    RunPendingStarts();
}

void Scene::RunPendingStarts() {
    // A Start may enable components that need their own Start, and these run in the next round.
    // The limit of 64 ends a chain that keeps creating more; what is left stays queued for the
    // next call.
    for (int round = 0; round < 64 && !_pendingStart.empty(); ++round) {
        _startBatch.clear();
        _startBatch.swap(_pendingStart);
        // Dead entries must go before the sort, which dereferences both sides.
        std::erase_if(_startBatch, [](const Ref<Component>& r) { return !r || r->_started; });
        std::stable_sort(_startBatch.begin(), _startBatch.end(),
                         [](const Ref<Component>& a, const Ref<Component>& b) { return ExecutesBefore(a.Get(), b.Get()); });
        bool ran = false;
        for (auto& r : _startBatch) {
            Component* c = r.Get();
            if (!c || c->_started) continue;
            if (!c->IsActiveAndEnabled()) {
                // Dropped until it is enabled again (Enable queues it anew), so a component that
                // stays switched off costs nothing at every pending-start point.
                c->_startQueued = false;
                continue;
            }
            c->_started = true;
            c->_startQueued = false;
            ran = true;
            Guard(*c, "Start", [&] { c->Start(); });
        }
        if (!ran) break;
    }
}

// ---- destruction --------------------------------------------------------------------------

void Scene::MarkDestroyPending(SceneObject& object) {
    // Marking the whole subtree now stops its phase callbacks at once, although OnDisable and
    // OnDestroy come later. It also makes a later Destroy on a descendant return early, since the
    // queued ancestor covers it.
    object._destroyPending = true;
    for (auto& c : object._components) c->_destroyPending = true;
    for (auto& child : object._transform->_children) MarkDestroyPending(*child);
}

void Scene::Destroy(SceneObject& object) {
    if (&object == _root.get() || &object == _staging.get() || object._destroyPending) return;
    MarkDestroyPending(object);
    _destroyQueue.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
    if (!component._ticks) {
        _log.Error("a Transform cannot be destroyed on its own", component.GetName());
        return;
    }
    if (component._destroyPending) return;
    component._destroyPending = true;
    _destroyQueue.emplace_back(&component);
}

void Scene::DestroyImmediate(SceneObject& object) {
    // _destroyPending is not tested, so an object already queued can still be destroyed now; its
    // queue entry then reads null and is skipped.
    if (&object == _root.get() || &object == _staging.get() || !object.IsAlive()) return;
    MarkDestroyPending(object);
    DestroyNow(object);
}

void Scene::DestroyImmediate(Component& component) {
    if (!component._ticks) {
        _log.Error("a Transform cannot be destroyed on its own", component.GetName());
        return;
    }
    component._destroyPending = true;
    DestroyNow(component);
}

void Scene::DestroyNow(Component& c) {
    if (!c.IsAlive()) return;
    if (c._live) Disable(c);
    StopRoutines(c);
    if (c._awoken && _loaded) Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
    // Marked after OnDestroy, so Refs to the component still work inside its own last callback.
    c.MarkDestroyed();
    auto& list = c._object->_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        // Kept in memory rather than deleted, because the component may be the one whose callback
        // is running further up the stack.
        _graveyard.push_back(std::move(*it));
        list.erase(it);
    }
}

void Scene::DestroyNow(SceneObject& object) {
    if (!object.IsAlive()) return;
    object._destroyPending = true;
    Transform& t = *object._transform;
    while (!t._children.empty()) DestroyNow(*t._children.front());
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        if (!c.IsAlive()) continue;
        if (c._live) Disable(c);
        StopRoutines(c);
        if (c._awoken && _loaded && c._ticks) Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
        c.MarkDestroyed();
    }
    object.MarkDestroyed();
    if (Transform* parent = t._parent) {
        auto& siblings = parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; });
        if (it != siblings.end()) {
            _graveyard.push_back(std::move(*it));
            siblings.erase(it);
        }
    }
}

void Scene::ProcessDestroyQueue() {
    // An OnDestroy may queue further objects, so this repeats until the queue is empty; swapping
    // into a local batch keeps those additions from disturbing the loop.
    while (!_destroyQueue.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(_destroyQueue);
        for (auto& r : batch) {
            Object* o = r.Get();
            if (!o) continue;
            if (auto* so = dynamic_cast<SceneObject*>(o))
                DestroyNow(*so);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyNow(*c);
        }
    }
}

// ---- frame --------------------------------------------------------------------------------

void Scene::HandlePlatformEvent(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
    case T::Resize: _screen.SetSize(e.width, e.height); break;
    case T::Quit: _application.Quit(); break;
    case T::Focus:
        _application._focused = e.flag;
        _phase.assign(_live.begin(), _live.end());
        for (Component* c : _phase)
            if (c->_live && !c->_destroyPending) Guard(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(e.flag); });
        break;
    case T::Pause:
        _application._paused = e.flag;
        _phase.assign(_live.begin(), _live.end());
        for (Component* c : _phase)
            if (c->_live && !c->_destroyPending) Guard(*c, "OnApplicationPause", [&] { c->OnApplicationPause(e.flag); });
        break;
    default: break;
    }
}

void Scene::Step(double deltaTime, std::span<const InputEvent> events) {
    if (!_loaded) Load();
    // NaN passes through clamp unchanged and would then stay in the running time for good.
    if (std::isnan(deltaTime)) {
        _log.Error("a frame was stepped with a frame time that is not a number; it counts as 0");
        deltaTime = 0;
    }
    // A negative time counts as 0, and a long stall is cut to the maximum, which also bounds the
    // fixed steps it causes.
    const double dt = std::clamp(deltaTime, 0.0, _time._maximumDeltaTime);
    ++_time._frameCount;
    _time._deltaTime = dt;
    _time._time += dt;

    // 1. platform events and the input snapshot
    for (const auto& e : events) HandlePlatformEvent(e);
    _input.BeginFrame(events);

    // 2. fixed steps
    RunPendingStarts();
    FreeDestroyed();
    _time._fixedAccumulator += dt;
    int steps = 0;
    const double fixed = _time._fixedDeltaTime;
    // With a fixed step of 0.02 and 0.05 accumulated, two steps run and 0.01 is carried over. The
    // tolerance lets a sum that rounding left just short of a step still count, which can leave a
    // tiny negative rest; that is reset to 0 below.
    while (_time._fixedAccumulator + 1e-9 >= fixed && steps < _time._maxFixedSteps) {
        _time._inFixedStep = true;
        ForEachLive("FixedUpdate", [](Component& c) { c.FixedUpdate(); });
        GuardHook("fixed step", [&] { FixedStepped.Invoke(fixed); });
        _time._inFixedStep = false;
        _time._fixedTime += fixed;
        _time._fixedAccumulator -= fixed;
        ++steps;
        FreeDestroyed();
    }
    // Reached when the step limit cut the loop short: whole steps still owed are dropped and the
    // fraction kept, so 0.05 left at a step of 0.02 becomes 0.01.
    if (_time._fixedAccumulator >= fixed) _time._fixedAccumulator = std::fmod(_time._fixedAccumulator, fixed);
    if (_time._fixedAccumulator < 0) _time._fixedAccumulator = 0;

    // 3. pointers
    RunPendingStarts();
    GuardHook("pointer dispatch", [&] { PointerDispatch.Invoke(); });
    FreeDestroyed();

    // 4 to 7
    ForEachLive("Update", [](Component& c) { c.Update(); });
    FreeDestroyed();
    // This pass also resumes routines waiting for the next frame.
    ResumeWaiting(Wait::Seconds);
    FreeDestroyed();
    GuardHook("animation", [&] { AnimationPhase.Invoke(dt); });
    FreeDestroyed();
    ForEachLive("LateUpdate", [](Component& c) { c.LateUpdate(); });

    // 8. destroys
    ProcessDestroyQueue();
    FreeDestroyed();

    // 9. layout and draw
    GuardHook("layout", [&] { LayoutPhase.Invoke(); });
    FreeDestroyed();
    GuardHook("draw", [&] { DrawPhase.Invoke(); });
    FreeDestroyed();

    // 10. end of frame
    _inEndOfFrame = true;
    ResumeWaiting(Wait::EndOfFrame);
    _inEndOfFrame = false;
    GuardHook("end of frame", [&] { EndOfFramePhase.Invoke(); });
    // A second pass for what layout, drawing and end-of-frame code asked to destroy; a quit
    // request likewise takes effect once the frame is complete.
    ProcessDestroyQueue();
    if (_application._quitRequested) _application._hasQuit = true;
    FreeDestroyed();
}

// Destroyed objects stay in memory only until the callback that destroyed them has returned:
// freeing them between phases releases their subscriptions before the next phase invokes them.
void Scene::FreeDestroyed() { _graveyard.clear(); }


void Scene::NotifyDrawn(SceneObject& object) {
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        if (c._live && !c._destroyPending) Guard(c, "OnDrawn", [&] { c.OnDrawn(); });
    }
}

// ---- routines -----------------------------------------------------------------------------

RoutineHandle Scene::StartRoutine(Component& owner, Routine routine) {
    // On refusal the routine argument still owns its coroutine and destroys it on return; the
    // empty handle tests false.
    if (!owner._object->_activeInHierarchy || owner._destroyPending || !_loaded) {
        _log.Warning("a routine cannot start on an inactive object", owner.GetName());
        return {};
    }
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto state = std::make_shared<detail::RoutineState>();
    state->scene = this;
    state->owner = &owner;
    state->id = ++_nextRoutineId;
    state->root = h;
    state->leaf = h;
    h.promise().state = state;
    // Listed before the first resume, so a routine that stops itself before its first wait is
    // found.
    _routines.push_back(state);
    ResumeRoutine(*state);
    return {state->id};
}

void Scene::ResumeRoutine(detail::RoutineState& st) {
    st.wait = Wait::None;
    st.running = true;
    // Resumes the innermost routine; when that one finishes, its final awaiter continues the
    // awaiting routine within this same call. It returns at the next wait, which Suspend has
    // recorded, or at the end of the root.
    st.leaf.resume();
    st.running = false;
    auto root = Routine::Handle::from_address(st.root.address());
    if (root.done()) {
        if (auto error = root.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                _log.Error(std::string("exception in a routine: ") + e.what(), st.owner->GetName());
            } catch (...) {
                _log.Error("unknown exception in a routine", st.owner->GetName());
            }
        }
        st.stopped = true;
    }
    // A running coroutine must not be destroyed, so stopping one from inside just sets the flag,
    // and its frame is released here after control has come back.
    if (st.stopped && st.root) {
        st.root.destroy();
        st.root = {};
    }
}

void Scene::Suspend(Routine::Handle h, Wait kind, double seconds) {
    detail::RoutineState* st = h.promise().state.get();
    if (!st) return;
    st->wait = kind;
    st->leaf = h;
    switch (kind) {
    case Wait::Seconds: st->until = _time._time + seconds; break;
    case Wait::NextFrame: st->frame = _time._frameCount; break;
    // Asked for during frame 10's updates, 9 is stored and the wait ends with frame 10; asked for
    // in the end-of-frame pass itself, 10 is stored and it ends with frame 11, so a loop on this
    // wait runs once per frame.
    case Wait::EndOfFrame: st->frame = _inEndOfFrame ? _time._frameCount : _time._frameCount - 1; break;
    case Wait::None: break;
    }
}

void Scene::ResumeWaiting(Wait phase) {
    // Copied because a resumed routine may start others and grow _routines; the shared pointers
    // also keep each state alive while it runs.
    _routineScratch.assign(_routines.begin(), _routines.end());
    for (auto& keep : _routineScratch) {
        detail::RoutineState& st = *keep;
        // stopped must be tested before the owner is touched: destroying a component stops its
        // routines, after which the owner pointer may dangle.
        if (st.stopped || st.running || !st.root || st.owner->_destroyPending) continue;
        bool due = false;
        if (phase == Wait::EndOfFrame)
            due = st.wait == Wait::EndOfFrame && _time._frameCount > st.frame;
        else
            due = (st.wait == Wait::Seconds && _time._time + 1e-9 >= st.until) ||
                  (st.wait == Wait::NextFrame && _time._frameCount > st.frame);
        if (due) ResumeRoutine(st);
    }
    _routineScratch.clear();
    std::erase_if(_routines, [](const auto& r) { return r->stopped && !r->running; });
}

void Scene::StopRoutine(Component& owner, RoutineHandle handle) {
    for (auto& r : _routines) {
        // The owner must match as well, so a component cannot stop another's routine; ids start at
        // 1, so an empty handle matches nothing.
        if (r->id != handle.id || r->owner != &owner || r->stopped) continue;
        r->stopped = true;
        if (!r->running && r->root) {
            r->root.destroy();
            r->root = {};
        }
    }
}

void Scene::StopRoutines(Component& owner) {
    for (auto& r : _routines) {
        if (r->owner != &owner || r->stopped) continue;
        // If the owner's own routine led here, it is marked and runs on to its next wait, where
        // ResumeRoutine destroys it.
        r->stopped = true;
        if (!r->running && r->root) {
            r->root.destroy();
            r->root = {};
        }
    }
}

bool Scene::ExecutesBefore(const Component* a, const Component* b) {
    if (a->_order != b->_order) return a->_order < b->_order;
    // Sequence numbers are unique, so no two attached components compare equal, and the binary
    // searches in Enable and Disable lead to one exact place.
    return a->_sequence < b->_sequence;
}

} // namespace engine
