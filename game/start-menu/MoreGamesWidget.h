#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class BoxCollider;
class Transform;
} // namespace engine

namespace orvanta {
class DispatcherTimer;
class NativePluginFactory;
class Storyboard;
class UIButtonLockable;
class UIButtonSimple;
} // namespace orvanta

namespace game {

// The panel of the maker's other apps: it slides in from the right edge, its tab opens and
// closes it, and while it is open a full-screen catcher closes it. Each app button opens that
// app's store page through the native bridge (the buttons are child-locked in the scene).
class MoreGamesWidget final : public engine::Component {
public:
    static constexpr float SlideSeconds = 0.5f;

    engine::Ref<orvanta::UIButtonSimple> Button;       // the tab
    engine::Ref<orvanta::UIButtonSimple> ScreenButton; // active only while the panel is open
    engine::Ref<engine::BoxCollider> TapCollider;      // off while the panel slides
    engine::Ref<engine::Transform> ButtonTransform;    // back at the closed place when disabled
    std::vector<engine::Ref<orvanta::UIButtonLockable>> AppsButtonsList; // in the app list's order
    // The store identifiers of "quellin", "tobbar", "mirrow2" and "plovet" in the Amazon store.
    std::vector<std::string> AmazonUndergroundIds{"B0ORVQLN01", "B0ORVTOB01", "B0ORVMIR02",
                                                  "B0ORVPLV01"};

    bool Showed() const { return _showed; }
    // After `delay` seconds opens the panel, unless it is open by then, and calls back.
    void ShowMoreGamesWidget(float delay, std::function<void()> callback);
    // Slides the panel open (true) or closed.
    void SetButton(bool show);

    // The closed place (local); open is (0, 0).
    static constexpr engine::Vector2 StartPosition{230, 0};
    const std::vector<std::string>& AppsShortNames() const { return _appsShortNames; }

    MoreGamesWidget();
    ~MoreGamesWidget() override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void SetShowed(bool showed);
    void OpenApp(std::size_t index);
    void DropTimer();

    bool _showed = false;
    engine::Ref<orvanta::DispatcherTimer> _timer;
    engine::Ref<orvanta::Storyboard> _storyboard;
    std::vector<std::string> _appsShortNames{"tobbar", "mirrow2", "plovet", "corvillo"};
    bool _amazon = false;
    engine::Subscription _timerTick;
    engine::Subscription _slideTick;
    engine::Subscription _slideDone;
    std::vector<engine::Subscription> _appClicks;
    std::unique_ptr<orvanta::NativePluginFactory>
        _nativePluginFactory; // the bridge, made on first use
};

} // namespace game
