#pragma once

#include "engine/core/Component.h"

namespace engine {
class ClipPlayer;
}

namespace app::preview {

// Plays the player's default clip again whenever it has ended, or (for a clip that holds its
// last pose and so never ends) a second after its end.
class ClipLooper final : public engine::Component {
public:
    engine::Ref<engine::ClipPlayer> Player;

protected:
    void Update() override;

private:
    double _playing = 0;
};

} // namespace app::preview
