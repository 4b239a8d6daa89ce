#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class SpriteRenderer;
}

namespace game {

// A sprite renderer whose picture carries words: loads its localized picture (see
// LocalizedPicture) and shows the first sprite the resource loader cuts from it.
class SpriteRendererLocalizer final : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> TargetRenderer;
    std::string SpritePath;

protected:
    void Start() override;
};

} // namespace game
