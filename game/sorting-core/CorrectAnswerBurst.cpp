/*
 * Makes a prefab whose instances play one skeleton animation and then switch themselves off.
 * MakeTemplate puts the skeleton and the burst on the same root object, and Start relies on that
 * when it looks for its skeleton there.
 */
#include "game/sorting-core/CorrectAnswerBurst.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace game {

std::shared_ptr<engine::Prefab>
CorrectAnswerBurst::MakeTemplate(std::shared_ptr<const engine::SkeletonData> data,
                                 std::shared_ptr<engine::Atlas> atlas, int sortingOrder) {
    // The pointers are captured by copy, so the builder itself keeps the skeleton data and atlas
    // alive.
    return engine::Prefab::Create("Correct Answer", [data, atlas, sortingOrder](engine::SceneObject& root) {
        auto& skeleton = root.AddComponent<engine::SkeletonAnimation>();
        skeleton.SetSkeletonData(data);
        skeleton.SetAtlas(atlas);
        skeleton.SetSortingOrder(sortingOrder);
        root.AddComponent<CorrectAnswerBurst>();
    });
}

void CorrectAnswerBurst::Start() {
    auto* skeleton = GetComponent<engine::SkeletonAnimation>();
    if (!skeleton || !skeleton->SetAnimation(0, AnimationName, false)) {
        GetScene().GetLog().Warning("Correct-answer burst has no animation to play; hidden",
                                    GetName());
        // With no animation there is no Completed event to hide the burst, so it is hidden at
        // once.
        GetSceneObject().SetActive(false);
        return;
    }
    _completed = skeleton->Completed.Subscribe(
        [this](engine::TrackEntry&) { GetSceneObject().SetActive(false); });
}

} // namespace game
