#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace orvanta {
class UIImageButtonSimple;
}

namespace game {

// An image button whose pictures carry words: away from English it shows the localized
// normal and pressed sprites (kept in English, with one log line, where the atlas lacks them).
class ImageButtonLocalizer final : public engine::Component {
public:
    engine::Ref<orvanta::UIImageButtonSimple> Button;

protected:
    void Start() override;
};

} // namespace game
