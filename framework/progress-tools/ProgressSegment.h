#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/progress-tools/ProgressSegmentBase.h"

namespace engine {
class UISprite;
} // namespace engine

namespace orvanta {

class Storyboard;

// A segment drawn with two toolkit sprites: the whole bar, and its coloured part growing from
// the bar's left end.
class ProgressSegment : public ProgressSegmentBase {
public:
    static constexpr double FillSeconds = 0.5;

    engine::Ref<engine::UISprite> Marked;
    engine::Ref<engine::UISprite> Unmarked;

    void SetDepth(int depth);
    void SetEmpty() override;
    void FillProgress(float progress, std::function<void()> callback, bool animate) override;
    void SetWidth(int width) override;

protected:
    void Start() override;

private:
    engine::Ref<Storyboard> _storyboard;
    engine::Subscription _tick;
    engine::Subscription _completed;
};

} // namespace orvanta
