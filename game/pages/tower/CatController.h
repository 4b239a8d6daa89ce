#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class SkeletonAnimation;
class TrackEntry;
} // namespace engine

namespace orvanta {
class UIButtonSimple;
} // namespace orvanta

namespace game {
class MediaPlayer;
}

namespace game::tower {

// The sleeping cat: it breathes, and a tap makes it stir and snore once; taps meanwhile do
// nothing.
class CatController : public engine::Component {
public:
    static constexpr const char* IdleAnimation = "cat_idle";
    static constexpr const char* TapAnimation = "cat_tap";
    static constexpr const char* SnoreSound = "tower_cat_snore";

    engine::Ref<engine::SkeletonAnimation> Cat;
    engine::Ref<orvanta::UIButtonSimple> Button;

    bool IsTapped() const { return _catTapped; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    void OnCatTap();
    void SetIdle();

    bool _catTapped = false;
    std::weak_ptr<MediaPlayer> _mediaPlayer;
    engine::Subscription _click;
    engine::Subscription _completed;
};

} // namespace game::tower
