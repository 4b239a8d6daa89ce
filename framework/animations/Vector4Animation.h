/*
 * Fixes LinearAnimation to engine::Vector4 values and adds nothing of its own.
 */
#pragma once

#include "framework/animations/SimpleAnimationBase.h"

namespace orvanta {

class Vector4Animation final : public LinearAnimation<engine::Vector4> {};

} // namespace orvanta
