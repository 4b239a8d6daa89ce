/*
 * Computes one uniform scale for an object from its container, its artwork size and, in smart
 * mode, a coefficient from the resources. ScaledSize gathers these inputs and the static methods
 * do the arithmetic; Scale applies the result. It runs on enable, at Start and on each screen
 * resize while enabled.
 */
#include "framework/layout/Scaler.h"

#include "engine/core/Scene.h"
#include "engine/ui/UIPanel.h"
#include "framework/application/EntryPointBase.h"
#include "framework/layout/Stretch.h"
#include "framework/resources-loader/GraphicCoefficient.h"

#include <stdexcept>

namespace orvanta {

float Scaler::GetSimpleScaleCoefficient(bool isUniform, engine::Vector2 containerSize,
                                        engine::Vector2 sourceSize) {
    return isUniform ? Stretch::FindScaleCoefficientUniform(containerSize, sourceSize)
                     : Stretch::FindScaleCoefficientUniformToFill(containerSize, sourceSize);
}

float Scaler::GetSmartScaleCoefficient(bool isSmartScaler, bool isUniform,
                                       engine::Vector2 containerSize, engine::Vector2 sourceSize,
                                       engine::Vector2 workareaSize, engine::Vector2 screenSize,
                                       float c) {
    const float W = screenSize.x, H = screenSize.y;
    // Both axes must pass, measured on the screen and not the container. With c = 0.5 and the
    // default sizes, the width must be in 1024 to below 1280 and the height in 576 to below 768:
    // 1136 x 640 gives 0.5, while 1280 x 720 falls back to the simple coefficient, 0.46875 for a
    // uniform fit to the screen.
    if (isSmartScaler && workareaSize.x * c <= W && W < sourceSize.x * c &&
        workareaSize.y * c <= H && H < sourceSize.y * c)
        return c;
    return GetSimpleScaleCoefficient(isUniform, containerSize, sourceSize);
}

float Scaler::ReadGraphicCoefficient() const {
    const EntryPointBase* app = EntryPointBase::Current.Get();
    if (!app || !app->Assets) return 1;
    try {
        return GraphicCoefficient::GetCoefficient(*app->Assets, GetScene().GetLog());
    } catch (const std::invalid_argument& e) {
        // Unusable scaling rules are logged and leave the object scalable; other exception types
        // pass through.
        GetScene().GetLog().Error(std::string("Scaler: ") + e.what() + "; using 1", GetName());
        return 1;
    }
}

engine::Vector3 Scaler::ScaledSize() const {
    const engine::Vector2 screen = Stretch::ScreenSize(GetScene().GetScreen());
    const engine::UIPanel* container = Container.Get();
    const engine::Vector2 containerSize = container ? container->GetViewSize() : screen;
    // The resources are consulted only in smart mode; the 1 passed otherwise is not used.
    const float k =
        GetSmartScaleCoefficient(IsSmartScaler, IsUniform, containerSize, SourceSize, WorkareaSize,
                                 screen, IsSmartScaler ? ReadGraphicCoefficient() : 1.0f);
    return {k, k, k};
}

float Scaler::GetScale() const {
    // One axis is enough, as Scale writes the same factor to all three.
    return GetTransform().GetLocalScale().x;
}

void Scaler::Scale() {
    GetTransform().SetLocalScale(ScaledSize());
}

void Scaler::OnEnable() {
    // Scaled at once, so the first frame of a page shown in the middle of a frame is drawn (and
    // its pictures made) at the real scale, not at the design size before Start.
    Scale();
    // The new size in the arguments is ignored because ScaledSize reads the screen again.
    _screenResized = GetScene().GetScreen().SizeChanged.Subscribe([this](int, int) { Scale(); });
}

} // namespace orvanta
