#pragma once

#include "engine/core/Component.h"

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace test {

// A component that writes "label.Hook" into a shared journal when the scene calls it, and can
// run an action inside any hook. The lifecycle hooks are recorded by default; the per-frame
// ones (FixedUpdate, Update, LateUpdate, OnDrawn) only when asked, but all are counted.
class LifecycleProbe final : public engine::Component {
public:
    enum class Hook {
        Awake,
        OnEnable,
        Start,
        FixedUpdate,
        Update,
        LateUpdate,
        OnDisable,
        OnDestroy,
        OnApplicationFocus,
        OnApplicationPause,
        OnDrawn
    };
    static constexpr std::size_t HookCount = 11;
    using Journal = std::vector<std::string>;

    LifecycleProbe(Journal& journal, std::string label, int executionOrder = 0);

    // Records exactly these hooks from now on.
    LifecycleProbe& Record(std::initializer_list<Hook> hooks);
    LifecycleProbe& RecordAll();
    // Runs inside the hook, after it has been recorded.
    LifecycleProbe& On(Hook hook, std::function<void()> action);

    int Count(Hook hook) const { return _counts[Index(hook)]; }
    const std::string& Label() const { return _label; }
    // The value of the last focus or pause callback.
    bool LastFlag() const { return _lastFlag; }

    int ExecutionOrder() const override { return _executionOrder; }

    static const char* HookName(Hook hook);

protected:
    void Awake() override { Hit(Hook::Awake); }
    void OnEnable() override { Hit(Hook::OnEnable); }
    void Start() override { Hit(Hook::Start); }
    void FixedUpdate() override { Hit(Hook::FixedUpdate); }
    void Update() override { Hit(Hook::Update); }
    void LateUpdate() override { Hit(Hook::LateUpdate); }
    void OnDisable() override { Hit(Hook::OnDisable); }
    void OnDestroy() override { Hit(Hook::OnDestroy); }
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnDrawn() override { Hit(Hook::OnDrawn); }

private:
    static std::size_t Index(Hook hook) { return static_cast<std::size_t>(hook); }
    void Hit(Hook hook);

    Journal& _journal;
    std::string _label;
    int _executionOrder;
    std::array<bool, HookCount> _recorded{};
    std::array<int, HookCount> _counts{};
    std::array<std::function<void()>, HookCount> _actions;
    bool _lastFlag = false;
};

} // namespace test
