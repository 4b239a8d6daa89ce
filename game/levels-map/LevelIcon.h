#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/levels-map/PlimoData.h"

namespace engine {
class ClipPlayer;
class SceneObject;
class UIWidget;
} // namespace engine

namespace orvanta {
class PageBase;
class Storyboard;
class UIButtonSimple;
} // namespace orvanta

namespace game {

// One level on the map: its button, its picture (faded while closed), its star, where the
// mascot stands at it, and the mini-game page and difficulty it opens.
class LevelIcon final : public engine::Component {
public:
    static constexpr double UnlockSeconds = 0.5;

    engine::Ref<orvanta::UIButtonSimple> Button;
    engine::Ref<engine::UIWidget> IconView;
    engine::Ref<engine::SceneObject> StarView;
    engine::Ref<engine::ClipPlayer> StarAnimation;
    PlimoData PlimoSettings;
    int DifficultyLevel = 1;
    engine::Ref<orvanta::PageBase> TargetGamePage;
    float DefaultAlpha = 1;
    float DisabledAlpha = 0.4f;

    // Opens the mini-game with the argument "level difficulty".
    void Navigate(int levelNumber);
    void Init(bool enable, bool showStar);
    void Unlock();
    void ShowStar();

private:
    void SetAlpha(float alpha);

    engine::Ref<orvanta::Storyboard> _storyboard;
    engine::Subscription _tick;
};

} // namespace game
