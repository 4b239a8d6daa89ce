#pragma once

#include "engine/math/Vector2.h"

#include <memory>

namespace engine {
class Atlas;
class Scene;
class Transform;
} // namespace engine

namespace game {

class CoinsWidget;
struct SceneArt;

// The coins widget as the map and the mascot shop show it: the plate, the coin, the count, the
// clips for a coin arriving and for too few coins, its tap area and the flying coin. The atlas
// holds the sprites "coins_plate" and "coin".
class CoinsWidgetScene {
public:
    static CoinsWidget& Build(engine::Scene& scene, engine::Transform& parent, const SceneArt& art,
                              const std::shared_ptr<engine::Atlas>& atlas, engine::Vector2 position, int depth);
};

} // namespace game
