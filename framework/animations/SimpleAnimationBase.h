#pragma once

#include "engine/core/Event.h"
#include "engine/core/TimeSpan.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "framework/animations/EasingFunctionBase.h"

#include <memory>
#include <variant>

namespace orvanta {

// A value moving from From to To over Duration, shaped by an easing function. It does not know
// what it animates: every produced value goes to the Tick handlers. Run by a Storyboard.
class SimpleAnimationBase {
public:
    // The produced value; its alternative is fixed by the animation class.
    using Value = std::variant<float, engine::Vector2, engine::Vector3, engine::Vector4, engine::Quaternion>;

    virtual ~SimpleAnimationBase() = default;
    SimpleAnimationBase(const SimpleAnimationBase&) = delete;
    SimpleAnimationBase& operator=(const SimpleAnimationBase&) = delete;

    bool AutoReverse = false;
    engine::TimeSpan BeginTime{0}; // negative: delays the first value
    engine::TimeSpan Duration{0};
    bool IsEnabled = false;
    bool RepeatForever = false; // with AutoReverse: swing for ever

    engine::Event<const Value&> Tick;

    EasingFunctionBase& GetEasingFunction() const { return *_easingFunction; }
    void SetEasingFunction(std::unique_ptr<EasingFunctionBase> easing);

    virtual void InitAnimation();
    // Advances by timeDelta seconds and delivers a value (when a Tick handler is attached).
    void OnTick(float timeDelta);

protected:
    SimpleAnimationBase();
    virtual Value InternalTick() = 0;
    // The end-of-pass step shared by every kind: reverse or finish. Answers true when the
    // pass ended (the caller then delivers To as it was before any swap).
    bool EndPassIfDue();
    virtual void SwapFromTo() = 0;
    float Eased() const { return _easingFunction->FunctionAndMode(_timeStateSec / _durationSec); }

    float _durationSec = 0;
    float _timeStateSec = 0;

private:
    std::unique_ptr<EasingFunctionBase> _easingFunction;
};

// From + (To - From) * e for float and vector values.
template <class T> class LinearAnimation : public SimpleAnimationBase {
public:
    T From{};
    T To{};

    void InitAnimation() override {
        SimpleAnimationBase::InitAnimation();
        _deltaValue = To - From;
        if (_timeStateSec > _durationSec) IsEnabled = false;
    }

protected:
    Value InternalTick() override {
        const T to = To;
        if (EndPassIfDue()) return to;
        return From + _deltaValue * Eased();
    }
    void SwapFromTo() override { std::swap(From, To); }

private:
    T _deltaValue{};
};

} // namespace orvanta
