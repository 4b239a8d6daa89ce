#pragma once

#include "engine/math/Vector2.h"
#include "framework/progress-tools/ProgressBarLayout.h"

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
    // Where a page's progress stars go: along the bottom edge's middle unless the page says
    // otherwise.
    struct ProgressBarPlace {
        orvanta::ProgressBarLayout Layout = orvanta::ProgressBarLayout::BottomOfScreen;
        float XScreenAnchor = 0.5f; // along the edge: 0 the left end, 1 the right end
        float Scale = 1;            // of the stars and segments
        engine::Vector2 Position{}; // the line's middle in layout units, for InPlace
        int Depth = 36;             // below a character that walks across the stars' edge
    };

    // The hand hint is drawn above everything on the page.
    static constexpr int HandDepth = 60;

    // Equips the page on `pageObject` (which carries the page's UIPanel) and answers the
    // scaled content, in layout units, for the game's own objects.
    // For a page with no room anywhere for the stars (prefer PlaceProgressBar).
    static void LeaveOutProgressBar(SortingPageBase& page);
    // For a page whose bottom edge's middle is taken.
    static void PlaceProgressBar(SortingPageBase& page, const ProgressBarPlace& place);
    static engine::SceneObject& Equip(engine::Scene& scene, engine::SceneObject& pageObject,
                                      SortingPageBase& page, const SceneArt& art);
};

} // namespace game
