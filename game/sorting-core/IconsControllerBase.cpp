/*
 * Manages a row of wave icons: it names their sprites, tells where an icon stands and shrinks it
 * away. Asking for a position also stores the index, and Hide works on that stored index, so the
 * position has to be asked for before Hide. Disabling the component stops the shrink and brings
 * Icons back to full size for the next use.
 */
#include "game/sorting-core/IconsControllerBase.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UISprite.h"
#include "framework/animations/CubicEase.h"
#include "framework/animations/Storyboard.h"
#include "framework/animations/Vector3Animation.h"

#include <memory>
#include <string>

namespace game {

void IconsControllerBase::Init(int difficultyLevel, const std::vector<int>& itemsTypes) {
    // The difficulty comes in counted from 1 and is kept counted from 0, so 3 is stored as 2.
    DifficultyLevel = difficultyLevel - 1;
    NameIcons(Icons, itemsTypes);
}

void IconsControllerBase::NameIcons(const std::vector<engine::Ref<engine::UISprite>>& icons,
                                    const std::vector<int>& itemsTypes) {
    if (itemsTypes.size() > icons.size())
        GetScene().GetLog().Error("Only " + std::to_string(icons.size()) + " wave icons for " +
                                      std::to_string(itemsTypes.size()) + " waves",
                                  GetName());
    // Stops at the shorter list: five types on three icons name three, and icons beyond the types
    // keep the sprites they had.
    for (std::size_t i = 0; i < itemsTypes.size() && i < icons.size(); ++i)
        if (icons[i]) icons[i]->SetSpriteName(std::to_string(itemsTypes[i]));
}

engine::Vector3 IconsControllerBase::GetIconPosition(int index) {
    return IconPosition(Icons, index);
}

engine::Vector3
IconsControllerBase::IconPosition(const std::vector<engine::Ref<engine::UISprite>>& icons,
                                  int index) {
    // Stored before the range check, so a bad index is remembered too; Hide repeats the check and
    // then does nothing.
    Index = index;
    if (index < 0 || static_cast<std::size_t>(index) >= icons.size() || !icons[index]) {
        GetScene().GetLog().Error("No wave icon " + std::to_string(index) +
                                      "; the items come from the row's centre",
                                  GetName());
        return GetTransform().GetPosition();
    }
    return icons[index]->GetTransform().GetPosition();
}

const std::vector<engine::Ref<engine::UISprite>>& IconsControllerBase::GetLevelIcons() const {
    return Icons;
}

void IconsControllerBase::Hide() {
    const auto& icons = GetLevelIcons();
    if (Index < 0 || static_cast<std::size_t>(Index) >= icons.size() || !icons[Index]) return;
    // The tick handler holds its own reference and tests it, since the icon may be gone while the
    // storyboard runs.
    engine::Ref<engine::Transform> icon(icons[Index]->GetTransform());
    if (_storyboard) _storyboard->Stop();
    auto& storyboard = icon->GetSceneObject().AddComponent<orvanta::Storyboard>();
    auto& shrink = storyboard.Add<orvanta::Vector3Animation>();
    shrink.From = {1, 1, 1};
    shrink.To = {0, 0, 0};
    shrink.Duration = engine::Seconds(0.5);
    auto ease = std::make_unique<orvanta::CubicEase>();
    // Shrinks fast at first and slowly at the end: halfway through, at 0.25 seconds, a cubic
    // ease-out leaves a scale of 0.5 cubed, or 0.125.
    ease->SetEasingMode(orvanta::EasingMode::EaseOut);
    shrink.SetEasingFunction(std::move(ease));
    shrink.Tick.Add([icon](const orvanta::SimpleAnimationBase::Value& v) {
        if (icon) icon->SetLocalScale(std::get<engine::Vector3>(v));
    });
    _storyboard = storyboard;
    storyboard.Begin();
}

void IconsControllerBase::ResetScales(const std::vector<engine::Ref<engine::UISprite>>& icons) {
    for (const auto& icon : icons)
        if (icon) icon->GetTransform().SetLocalScale({1, 1, 1});
}

void IconsControllerBase::OnDisable() {
    // Stopped before the scales are reset, so that no later tick shrinks an icon again.
    if (_storyboard) _storyboard->Stop();
    _storyboard.Reset();
    ResetScales(Icons);
}

} // namespace game
