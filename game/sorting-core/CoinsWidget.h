#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <memory>

namespace engine {
class BoxCollider;
class ClipPlayer;
class Prefab;
class SceneObject;
class UILabel;
} // namespace engine

namespace orvanta {
class PageBase;
class Storyboard;
} // namespace orvanta

namespace game {

// The player's coins: a label, a coin that flies into the widget, a bounce when it arrives and
// a shake when there are not enough coins. A tap opens TargetPage (the mascot shop) when the
// widget is clickable and there is one.
class CoinsWidget final : public engine::Component {
public:
    static constexpr double CoinFlightSeconds = 0.5;
    static constexpr const char* AddCoinClip = "widget_add_coin_anim";
    static constexpr const char* NotEnoughClip = "widget_anim";

    engine::Ref<engine::BoxCollider> TapCollider;
    engine::Ref<engine::UILabel> Label;
    engine::Ref<engine::ClipPlayer> Animation;
    std::shared_ptr<const engine::Prefab> CoinTemplate;
    engine::Ref<orvanta::PageBase> TargetPage;

    void Init(bool clickable);
    void Show(bool show);
    void SetCurrency(int count);
    // A coin flies from a world position into the widget; then the label shows the count.
    void AddCurrency(engine::Vector2 from, int currencyCount, std::function<void()> completeAction);
    void PlayNotEnoughCoinsAnimation();

private:
    void Arrive(int currencyCount, const std::function<void()>& completeAction);

    engine::Ref<orvanta::Storyboard> _coinStoryboard;
    engine::Ref<engine::SceneObject> _coin;
    engine::Subscription _coinTick;
    engine::Subscription _coinDone;
};

} // namespace game
