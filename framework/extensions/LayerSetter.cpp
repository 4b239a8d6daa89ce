/*
 * Converts the layer mask to a layer index by base-2 logarithm, so mask 8 becomes layer 3.
 */
#include "framework/extensions/LayerSetter.h"

#include "engine/core/Scene.h"

#include <cmath>

namespace orvanta {

void LayerSetter::Start() {
    const float x = std::log2(static_cast<float>(Layer));
    // Mask 0 gives minus infinity and a negative mask NaN.
    if (std::isnan(x) || x < 0) {
        GetScene().GetLog().Error("You cannot use Nothing or Everything layer", GetName());
        return;
    }
    GetSceneObject().SetLayer(static_cast<int>(x));
}

} // namespace orvanta
