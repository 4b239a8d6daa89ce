#pragma once

#include "engine/core/Ref.h"
#include "framework/progress-tools/ProgressItemBase.h"

namespace engine {
class Animator;
class AudioSource;
class UISprite;
} // namespace engine

namespace orvanta {

// A star drawn with two toolkit sprites: the empty star behind, the lit one in front. Its
// animator and sound are on its own object.
class ProgressStar : public ProgressItemBase {
public:
    static constexpr const char* ZoomState = "ZoomInOutAnimation";
    static constexpr const char* EmptySprite = "unmarkedStar";
    static constexpr const char* EmptyLastSprite = "unmarkedStar_last";

    engine::Ref<engine::UISprite> Background;
    engine::Ref<engine::UISprite> Foreground;

    void SetDepth(int depth);
    void SetFill() override;
    void AnimateFill() override;
    void SetEmpty() override;
    int GetWidth() const override;
    int GetHeight() const override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::AudioSource> _appearingSound;
};

} // namespace orvanta
