/*
 * Picks the shaping function for the stored mode and hands it the derived class's Function as the
 * core curve.
 */
#include "framework/animations/EasingFunctionBase.h"

namespace orvanta {

const std::map<EasingMode, EasingFunctionBase::ModeFunction>& EasingFunctionBase::ModesMap() {
    static const std::map<EasingMode, ModeFunction> map{
        {EasingMode::EaseIn, &EasingModes::EaseIn},
        {EasingMode::EaseOut, &EasingModes::EaseOut},
        {EasingMode::EaseInOut, &EasingModes::EaseInOut},
        {EasingMode::EaseOutIn, &EasingModes::EaseOutIn},
    };
    return map;
}

float EasingFunctionBase::FunctionAndMode(float timeProgress) const {
    const ModeFunction mode = ModesMap().at(_easingMode);
    // The lambda captures this, which is enough because the modes call the core before returning.
    return mode(timeProgress, [this](float t) { return Function(t); });
}

} // namespace orvanta
