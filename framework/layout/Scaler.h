#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class UIPanel;
}

namespace orvanta {

// Scales its object so that artwork of SourceSize fits (IsUniform) or fills the container,
// at start and whenever the screen is resized.
class Scaler : public engine::Component {
public:
    engine::Ref<engine::UIPanel> Container; // empty: the screen
    bool IsSmartScaler = false;
    bool IsUniform = true;
    engine::Vector2 SourceSize{2560, 1536};
    engine::Vector2 WorkareaSize{2048, 1152}; // must stay visible

    void Scale();
    engine::Vector3 ScaledSize() const;
    float GetScale() const;

    // With the smart scaler, the graphic coefficient c itself wherever the screen lies between
    // the work area and the source size drawn at c; otherwise the simple coefficient.
    static float GetSmartScaleCoefficient(bool isSmartScaler, bool isUniform,
                                          engine::Vector2 containerSize, engine::Vector2 sourceSize,
                                          engine::Vector2 workareaSize, engine::Vector2 screenSize,
                                          float graphicCoefficient);
    static float GetSimpleScaleCoefficient(bool isUniform, engine::Vector2 containerSize,
                                           engine::Vector2 sourceSize);

protected:
    void OnEnable() override;
    void OnDisable() override { _screenResized.Release(); }
    void Start() override { Scale(); }

private:
    // The build's graphic coefficient from the scaling rules among the resources; 1 without them.
    float ReadGraphicCoefficient() const;
    engine::Subscription _screenResized;
};

} // namespace orvanta
