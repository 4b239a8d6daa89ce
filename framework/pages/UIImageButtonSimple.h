#pragma once

#include "engine/core/Ref.h"
#include "framework/pages/UIImageButtonSimpleBase.h"

#include <memory>

namespace engine {
class Atlas;
class UISprite;
} // namespace engine

namespace orvanta {

// The toolkit flavour: changes the sprite on its own object.
class UIImageButtonSimple : public UIImageButtonSimpleBase {
public:
    std::shared_ptr<engine::Atlas> Atlas;
    engine::Ref<engine::UISprite> TargetUiSprite;

    void OnPress(bool pressed) override;

protected:
    void Start() override;
};

} // namespace orvanta
