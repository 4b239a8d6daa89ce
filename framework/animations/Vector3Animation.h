/*
 * Fixes LinearAnimation to engine::Vector3 values and adds nothing of its own.
 */
#pragma once

#include "framework/animations/SimpleAnimationBase.h"

namespace orvanta {

class Vector3Animation final : public LinearAnimation<engine::Vector3> {};

} // namespace orvanta
