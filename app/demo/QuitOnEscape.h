#pragma once

#include "engine/core/Component.h"

namespace app::demo {

// Escape (or Android back) writes "quit" to the log and quits the application.
class QuitOnEscape final : public engine::Component {
protected:
    void Update() override;
};

} // namespace app::demo
