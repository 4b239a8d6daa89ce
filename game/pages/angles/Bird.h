#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/pages/angles/AnglesPage.h"

#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
class SkeletonAnimation;
class Transform;
class UIRendererSort;
class UISprite;
class UIWidget;
} // namespace engine

namespace game::angles {

class BirdItem;

// A bird of the angles page: it stands for one angle and wears a row of pockets, one per
// wave; it takes the things of its angle dropped near it, and a pocket closes for each.
class Bird : public engine::Component {
public:
    static constexpr float ZoneHalfSize = 300;
    static constexpr const char* ClosedPocketSprite = "angles_pocket_closed";
    static constexpr const char* IdleAnimation = "idle";
    static constexpr const char* HappyAnimation = "happy";
    static constexpr const char* CelebrateAnimation = "celebrate";

    AnglesPage::Angle Angle = AnglesPage::Angle::Zero;
    // The pocket rows of difficulty 1, 2 and 3; one is shown.
    std::vector<engine::Ref<engine::SceneObject>> PocketsContainers;
    std::vector<engine::Ref<engine::UISprite>> Pockets1;
    std::vector<engine::Ref<engine::UISprite>> Pockets2;
    std::vector<engine::Ref<engine::UISprite>> Pockets3;
    // Keeps the bird's skeleton drawn just behind the page's foreground strip.
    engine::Ref<engine::UIRendererSort> SortBehavior;
    engine::Ref<engine::SkeletonAnimation> Skeleton;
    // Where stowed things go (a child of the bird).
    engine::Ref<engine::Transform> Target;

    void Init(int difficultyLevel, engine::Vector2 position, engine::UIWidget* layer);
    // Whether the thing, let go where it is now (the items' frame), belongs to this bird.
    bool Check(const BirdItem& birdItem) const;
    // Whether a thing of this bird's angle let go at `position` would be taken.
    bool Reaches(engine::Vector2 position) const;
    void ClosePocket();
    // The whole level is stowed: the bird cheers until the page is left.
    void Celebrate();

    engine::Vector2 GetPosition() const { return _position; }
    int GetPocketsClosed() const { return _pocketsCounter; }

private:
    const std::vector<engine::Ref<engine::UISprite>>& GetCurrentPockets(int index) const;
    void Play(std::string_view animation, bool loop);

    engine::Vector2 _position{};
    int _pocketsCounter = 0;
    int _difficultyLevel = 0;
    bool _celebrating = false; // the level is done: no pocket's hop takes over
};

} // namespace game::angles
