#pragma once

#include "engine/core/Prefab.h"

#include <memory>

namespace test {

// Bare popup templates with the parts each kind expects (plain widgets, no art), for tests
// that open real popups: veil, sliding card, labels, buttons with anchors, stretches and
// colliders.
class PopUpTestTemplates {
public:
    static std::shared_ptr<engine::Prefab> Text();
    static std::shared_ptr<engine::Prefab> Input();
    static std::shared_ptr<engine::Prefab> Image();
    // An image popup template that lacks its UIPanel.
    static std::shared_ptr<engine::Prefab> ImageWithoutPanel();
    static std::shared_ptr<engine::Prefab> SimpleImage();
};

} // namespace test
