/*
 * Animates a float, despite the name, using the shared linear interpolation.
 */
#pragma once

#include "framework/animations/SimpleAnimationBase.h"

namespace orvanta {

class DoubleAnimation final : public LinearAnimation<float> {};

} // namespace orvanta
