#pragma once

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace game {

class SortingPageBase;
struct SceneArt;

// What every sorting page carries besides its own game: the scaled content (the page's
// Scaler), the items container, the touch reporter over the whole screen, the drag hint with
// its hand, the correct-answer burst, the home button in the left-top corner, the stand-alone
// tasks manager and the level-finish template.
class SortingPageScene {
public:
    // The hand hint is drawn above everything on the page.
    static constexpr int HandDepth = 60;

    // Equips the page on `pageObject` (which carries the page's UIPanel) and answers the
    // scaled content, in layout units, for the game's own objects.
    // For a page whose pictures reach both screen edges: no progress stars until it has a
    // place for them.
    static void LeaveOutProgressBar(SortingPageBase& page);
    static engine::SceneObject& Equip(engine::Scene& scene, engine::SceneObject& pageObject,
                                      SortingPageBase& page, const SceneArt& art);
};

} // namespace game
