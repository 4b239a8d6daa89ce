/*
 * Shows whether a level is open through its picture's alpha and a star, and opens the level's
 * page. Init sets the look at once while Unlock fades to it; both stop the running storyboard
 * first, so an older fade cannot overwrite the new alpha.
 */
#include "game/levels-map/LevelIcon.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIWidget.h"
#include "framework/animations/DoubleAnimation.h"
#include "framework/animations/Storyboard.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/pages/PageBase.h"

#include <any>
#include <string>

namespace game {

void LevelIcon::Navigate(int levelNumber) {
    auto& controller = orvanta::EntryPointBase::NavigationController;
    if (!TargetGamePage || !controller) {
        GetScene().GetLog().Error("Level " + std::to_string(levelNumber) +
                                      " has no page to open; staying on the map",
                                  GetName());
        return;
    }
    // The page gets one string with a space between the numbers: level 7 at difficulty 2 is sent
    // as "7 2".
    controller->NavigateTo(*TargetGamePage, std::any(std::to_string(levelNumber) + " " +
                                                     std::to_string(DifficultyLevel)));
}

void LevelIcon::SetAlpha(float alpha) {
    if (IconView) IconView->SetAlpha(alpha);
}

void LevelIcon::Init(bool enable, bool showStar) {
    if (_storyboard) _storyboard->Stop();
    SetAlpha(enable ? DefaultAlpha : DisabledAlpha);
    if (StarView) StarView->SetActive(showStar);
}

void LevelIcon::Unlock() {
    if (_storyboard) _storyboard->Stop();
    auto& storyboard = GetSceneObject().AddComponent<orvanta::Storyboard>();
    auto& fade = storyboard.Add<orvanta::DoubleAnimation>();
    // Starts from the alpha shown now, so the picture does not jump when an earlier fade was cut
    // short.
    fade.From = IconView ? IconView->GetAlpha() : DisabledAlpha;
    fade.To = 1;
    fade.Duration = engine::Seconds(UnlockSeconds);
    // Kept in a member, so a new Unlock replaces the subscription to the previous fade.
    _tick = fade.Tick.Subscribe([this](const orvanta::SimpleAnimationBase::Value& v) {
        SetAlpha(std::get<float>(v));
    });
    _storyboard = storyboard;
    storyboard.Begin();
}

// The animation is optional: without it the star just appears.
void LevelIcon::ShowStar() {
    if (!StarView) return;
    StarView->SetActive(true);
    if (StarAnimation) StarAnimation->Play();
}

} // namespace game
