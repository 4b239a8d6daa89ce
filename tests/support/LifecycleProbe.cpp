/*
 * Turns each scene callback into a count, an optional journal line and an optional action. The
 * callbacks all meet in Hit, which looks up three arrays by the hook's index; Record and On change
 * what those arrays hold.
 */
#include "tests/support/LifecycleProbe.h"

#include <utility>

namespace test {

LifecycleProbe::LifecycleProbe(Journal& journal, std::string label, int executionOrder)
    : _journal(journal), _label(std::move(label)), _executionOrder(executionOrder) {
    Record({Hook::Awake, Hook::OnEnable, Hook::Start, Hook::OnDisable, Hook::OnDestroy,
            Hook::OnApplicationFocus, Hook::OnApplicationPause});
}

LifecycleProbe& LifecycleProbe::Record(std::initializer_list<Hook> hooks) {
    // Cleared first, so a call replaces the earlier choice; an empty list silences the journal
    // while counting goes on.
    _recorded.fill(false);
    for (Hook h : hooks)
        _recorded[Index(h)] = true;
    return *this;
}

LifecycleProbe& LifecycleProbe::RecordAll() {
    _recorded.fill(true);
    return *this;
}

LifecycleProbe& LifecycleProbe::On(Hook hook, std::function<void()> action) {
    // One action per hook: a later call replaces it, and an empty function removes it.
    _actions[Index(hook)] = std::move(action);
    return *this;
}

void LifecycleProbe::OnApplicationFocus(bool focused) {
    // Stored before Hit, so an action that reads LastFlag sees the new value.
    _lastFlag = focused;
    Hit(Hook::OnApplicationFocus);
}

void LifecycleProbe::OnApplicationPause(bool paused) {
    _lastFlag = paused;
    Hit(Hook::OnApplicationPause);
}

void LifecycleProbe::Hit(Hook hook) {
    const std::size_t i = Index(hook);
    // Counted first, so the action's own hook call is already included in Count.
    ++_counts[i];
    if (_recorded[i]) _journal.push_back(_label + "." + HookName(hook));
    if (_actions[i]) _actions[i]();
}

const char* LifecycleProbe::HookName(Hook hook) {
    switch (hook) {
    case Hook::Awake:
        return "Awake";
    case Hook::OnEnable:
        return "OnEnable";
    case Hook::Start:
        return "Start";
    case Hook::FixedUpdate:
        return "FixedUpdate";
    case Hook::Update:
        return "Update";
    case Hook::LateUpdate:
        return "LateUpdate";
    case Hook::OnDisable:
        return "OnDisable";
    case Hook::OnDestroy:
        return "OnDestroy";
    case Hook::OnApplicationFocus:
        return "OnApplicationFocus";
    case Hook::OnApplicationPause:
        return "OnApplicationPause";
    case Hook::OnDrawn:
        return "OnDrawn";
    }
    return "?";
}

} // namespace test
