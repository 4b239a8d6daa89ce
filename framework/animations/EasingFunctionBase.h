#pragma once

#include "framework/animations/EasingMode.h"
#include "framework/animations/EasingModes.h"

#include <map>

namespace orvanta {

// An ease-in core curve (Function) plus a mode that derives the other shapes from it.
class EasingFunctionBase {
public:
    virtual ~EasingFunctionBase() = default;

    EasingMode GetEasingMode() const { return _easingMode; }
    void SetEasingMode(EasingMode mode) { _easingMode = mode; }

    // The eased progress for a time progress in [0, 1]. A mode outside the four known ones
    // has no entry in ModesMap and fails with std::out_of_range.
    float FunctionAndMode(float timeProgress) const;

    using ModeFunction = float (*)(float, const EasingModes::Core&);
    static const std::map<EasingMode, ModeFunction>& ModesMap();

protected:
    EasingFunctionBase() = default;
    virtual float Function(float timeProgress) const = 0;

private:
    EasingMode _easingMode = EasingMode::EaseIn;
};

} // namespace orvanta
