#pragma once

namespace engine {
class SceneObject;
} // namespace engine

namespace game {
struct SceneArt;
} // namespace game

namespace game::shop {

class ShopPage;

// The shop page: a shop with five shelves (each with the sign of its kind), the counter where
// articles wait and the fifteen article templates, laid out from Layouts/shop.json; drawn from
// the Art/Shop atlas.
class ShopPageScene {
public:
    static constexpr const char* AtlasFolder = "Art/Shop";
    static constexpr const char* Background = "Backgrounds/shop_store.svg";
    static constexpr const char* ShelfSpritePrefix = "shop_shelf_";
    static constexpr const char* SwayClip = "Clips/Shop/shop_article_sway.json";
    // The shop floor in front of the counter, above the lowest edge any screen shape shows
    // (-576); the counter is empty by the time the rides run.
    static constexpr float RideGroundY = -545;

    static ShopPage& Build(engine::SceneObject& applicationObject, const SceneArt& art);
};

} // namespace game::shop
