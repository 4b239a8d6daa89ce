/*
 * Fixes LinearAnimation to engine::Vector2 values and adds nothing of its own.
 */
#pragma once

#include "framework/animations/SimpleAnimationBase.h"

namespace orvanta {

class Vector2Animation final : public LinearAnimation<engine::Vector2> {};

} // namespace orvanta
