#pragma once

#include "engine/core/Component.h"

#include <string>

namespace game {

// Opens one mini-game page directly, by its game name, as soon as the app's first page is up.
class GameLauncher final : public engine::Component {
public:
    std::string GameName;
    int Level = 0;
    int Difficulty = 1;

protected:
    void Update() override;

private:
    bool _done = false;
};

} // namespace game
