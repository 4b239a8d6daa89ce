#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/pages/sandpit/SandpitPage.h"
#include "game/sorting-core/SkeletonItemBase.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Atlas;
class SpriteRenderer;
} // namespace engine

namespace game {

// A little hippo of the sandpit page: the sign it carries picks its sandbox; its figure (what
// it holds) and its colour only vary the picture. Its skeleton plays its look's idle loop on
// track 0 and what happens to it on track 1: carried, put down, landing in its sandbox,
// cheering.
class Hippo : public SkeletonItemBase {
public:
    static constexpr const char* AnimationPrefix = "act_5_hippo_";
    static constexpr const char* PickedAnimationName = "picked";
    static constexpr const char* DropAnimationName = "drop";
    static constexpr const char* PlacedAnimationName = "placed";
    static constexpr const char* CheerAnimationName = "cheer";
    static constexpr int MoodTrack = 1;

    SandpitPage::ShapeType Shape = SandpitPage::ShapeType::Circle;
    // The sign over the hippo's belly; it follows the skeleton's sign bone.
    engine::Ref<engine::SpriteRenderer> ShapeView;
    // The sign picture of shape s is entry s - 1, in ShapesAtlas.
    std::vector<std::string> ShapesList;
    std::shared_ptr<engine::Atlas> ShapesAtlas;

    Hippo();

    // Hidden, carrying the shape's sign, looping the look of figure `type` in colour `color`.
    void Init(SandpitPage::ShapeType shapeType, int type, int color);
    int GetFigure() const { return _type; }
    int GetColor() const { return _color; }
    // "act_5_hippo_<figure>_<colour>".
    std::string GetAnimationName() const;
    // Shows the shape's sign (false, with a log line, for a shape without one).
    bool ShowSign(SandpitPage::ShapeType shape);
    // The sign keeps just above the hippo, whatever its order.
    void KeepSignOnTop();
    // Plays a mood on track 1; once-only moods give the track back to the idle loop.
    void PlayMood(std::string_view name, bool loop);
    // The mood playing now ("" for none).
    std::string GetMood() const;

private:
    void OnDepthChanged();

    int _type = 1;
    int _color = 1;
    engine::Subscription _moodDone;
};

} // namespace game
