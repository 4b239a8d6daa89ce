#pragma once

#include "engine/core/Component.h"

namespace game {

// A toolkit sprite whose picture carries words: sized by its atlas sprite over the build's
// scale coefficient, then, away from English, showing the localized sprite at that size (the
// English one, with one log line, where the atlas lacks it).
class SpriteLocalizer final : public engine::Component {
protected:
    void Start() override;
};

} // namespace game
