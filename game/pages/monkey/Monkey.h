#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/pages/monkey/MonkeyPage.h"

#include <string>

namespace engine {
class SkeletonAnimation;
class TrackEntry;
class Transform;
} // namespace engine

namespace game::monkey {

class MonkeyItem;

// A monkey of the clearing, busy with its kind of things: it takes the objects of its kind
// let go near it and keeps them, the Movable ones in the bone that moves with its work.
class Monkey : public engine::Component {
public:
    static constexpr float ReachX = 300;
    static constexpr float ReachY = 200;
    static constexpr float SnapSeconds = 0.2f;
    // A dish whose picture name holds this shows its look in use, this suffix added.
    static constexpr char InUseMark = '2';
    static constexpr const char* InUseSuffix = "_1";
    // Played once when an object of its kind arrives, and at the end of the level.
    static constexpr const char* TakeAnimation = "take";
    static constexpr const char* CheerAnimation = "cheer";
    // Looped while the child carries an object: hands held out, waiting.
    static constexpr const char* WatchAnimation = "watch";

    MonkeyPage::MonkeyType Type = MonkeyPage::MonkeyType::Dishes;
    engine::Ref<engine::SkeletonAnimation> Skeleton;
    // Follows the bone of the skeleton that carries the Movable objects.
    engine::Ref<engine::Transform> Bone;
    // The loop that shows the monkey's work.
    std::string IdleAnimation;

    // Starts the work loop at a random moment of it, so the monkeys move out of step.
    void Init();
    // Whether the object, let go where it lies (the items' frame), is this monkey's; the
    // reach is strict on every side.
    bool Check(const MonkeyItem& item) const;
    // Takes the object: onto the monkey at its place, into the moving bone when Movable.
    void Snap(MonkeyItem& item);
    void Watch();
    void Work();
    void Cheer();
    engine::Vector2 GetPosition() const { return _position; }

protected:
    void OnEnable() override;

private:
    void PlayOnce(const char* animation);
    // The work loop from a random moment of it.
    void PlayWork();

    engine::Vector2 _position{};
    bool _cheering = false;
    engine::Subscription _done;
};

} // namespace game::monkey
