#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class UILabel;
}

namespace orvanta {

// A section title row of the more-games screen.
class UIMoreGamesHeader : public engine::Component {
public:
    engine::Ref<engine::UILabel> Label;

    void SetLable(const std::string& text);
};

} // namespace orvanta
