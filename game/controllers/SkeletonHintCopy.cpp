/*
 * Makes the frozen copy of a skeleton item that a hint carries, and later fades it away. Make
 * builds the copy from the item's prefab and hands it to the caller, who ends it with FadeOut.
 * FadeOut puts a SkeletonHintCopy on the copy itself; that component holds the fade's
 * subscriptions and also marks the fade as started, so all of it goes when the copy is destroyed.
 */
#include "game/controllers/SkeletonHintCopy.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/animations/DoubleAnimation.h"
#include "framework/animations/Storyboard.h"
#include "game/sorting-core/SkeletonItemBase.h"

namespace game {

SkeletonItemBase* SkeletonHintCopy::Make(const SkeletonItemBase& item, engine::Transform& parent,
                                         int sortingOrder) {
    const engine::Prefab* prefab = item.GetSceneObject().GetPrefab();
    if (!prefab) return nullptr;
    engine::SceneObject& object = prefab->Instantiate(item.GetScene(), &parent);
    auto* copy = object.GetComponent<SkeletonItemBase>();
    if (!copy) {
        // The caller gets null and could not remove this instance, so it is destroyed here.
        item.GetScene().Destroy(object);
        return nullptr;
    }
    // The copy only shows the way: it never reacts to being carried.
    copy->OnDepthChange = nullptr;
    object.SetActive(true);
    const engine::Vector2 start = item.GetStartPosition();
    copy->GetTransform().SetLocalPosition({start.x, start.y, 0});
    copy->GetTransform().SetLocalScale({1, 1, 1});
    if (copy->Skeleton) {
        copy->Skeleton->SetAlpha(Alpha);
        copy->Skeleton->SetSortingOrder(sortingOrder);
        copy->Skeleton->TimeScale = 0;
    }
    return copy;
}

// A second call returns at once, so two storyboards never drive the same alpha.
void SkeletonHintCopy::FadeOut(SkeletonItemBase& copy) {
    engine::SceneObject& object = copy.GetSceneObject();
    auto* fader = object.GetComponent<SkeletonHintCopy>();
    if (fader) return; // already fading
    fader = &object.AddComponent<SkeletonHintCopy>();
    auto& storyboard = object.AddComponent<orvanta::Storyboard>();
    auto& fade = storyboard.Add<orvanta::DoubleAnimation>();
    engine::Ref<engine::SkeletonAnimation> skeleton = copy.Skeleton;
    // Without a skeleton the fade runs from 0 to 0, and the copy is still destroyed when the
    // storyboard completes.
    fade.From = skeleton ? skeleton->GetAlpha() : 0.0f;
    fade.To = 0;
    fade.Duration = engine::Milliseconds(FadeMilliseconds);
    fader->_tick = fade.Tick.Subscribe([skeleton](const orvanta::SimpleAnimationBase::Value& v) {
        if (skeleton) skeleton->SetAlpha(std::get<float>(v));
    });
    engine::Ref<engine::SceneObject> ref(object);
    fader->_done = storyboard.Completed.Subscribe(
        [ref](orvanta::Storyboard* board, const engine::EventArgs&) {
            if (ref && board) board->GetScene().Destroy(*ref);
        });
    storyboard.Begin();
}

} // namespace game
