/*
 * Shows a progress star as lit or empty by activating one of its two sprites, with the animation
 * and sound laid over a state that SetFill has already set.
 */
#include "framework/progress-tools/ProgressStar.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UISprite.h"

namespace orvanta {

void ProgressStar::Awake() {
    _animator = GetComponent<engine::Animator>();
    _appearingSound = GetComponent<engine::AudioSource>();
}

void ProgressStar::SetDepth(int depth) {
    if (Background) Background->SetDepth(depth);
    // Three above the background, so depth 10 gives 10 and 13 and the lit star covers the empty
    // one.
    if (Foreground) Foreground->SetDepth(depth + 3);
}

void ProgressStar::SetFill() {
    if (Background) Background->GetSceneObject().SetActive(false);
    if (Foreground) Foreground->GetSceneObject().SetActive(true);
}

void ProgressStar::AnimateFill() {
    SetFill();
    if (_animator) _animator->Play(ZoomState);
    if (_appearingSound) _appearingSound->Play();
}

void ProgressStar::SetEmpty() {
    // With _isFirst set the star is never drawn empty: a request for empty lights it instead.
    if (_isFirst) {
        SetFill();
        return;
    }
    if (Background) {
        Background->GetSceneObject().SetActive(true);
        Background->SetSpriteName(_isLast ? EmptyLastSprite : EmptySprite);
    }
    if (Foreground) Foreground->GetSceneObject().SetActive(false);
}

int ProgressStar::GetWidth() const {
    return Background ? Background->GetWidth() : 0;
}

int ProgressStar::GetHeight() const {
    return Background ? Background->GetHeight() : 0;
}

} // namespace orvanta
