/*
 * Opens and closes the panel by moving it between two fixed places, and passes taps on the app
 * buttons to the native bridge. SetButton is where both ways of opening meet: a direct call, and
 * the delayed one, whose timer ends in the same method. It records the new state at once, then
 * lets a storyboard move the panel. Disabling the component puts everything back without
 * animation, so the next enable starts closed.
 */
#include "game/start-menu/MoreGamesWidget.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/BoxCollider.h"
#include "framework/animations/BackEase.h"
#include "framework/animations/Storyboard.h"
#include "framework/animations/Vector2Animation.h"
#include "framework/application/EntryPointBase.h"
#include "framework/more-games/AppCatalogue.h"
#include "framework/native-plugins/INativePlugin.h"
#include "framework/native-plugins/NativePluginFactory.h"
#include "framework/pages/DispatcherTimer.h"
#include "framework/pages/UIButtonLockable.h"
#include "framework/pages/UIButtonSimple.h"

namespace game {

void MoreGamesWidget::Start() {
    const orvanta::EntryPointBase* app = orvanta::EntryPointBase::Current.Get();
    const std::string build = app ? app->BuildName : std::string();
    // The list must be final before the subscriptions below: a button's handler carries only an
    // index, and OpenApp looks the name up when the tap comes.
    _amazon = build == "amazonFull" || build == "amazonFree";
    if (_amazon) _appsShortNames = {"quellin", "tobbar", "mirrow2", "plovet"};
    _appClicks.clear();
    // Stopping at the shorter list keeps each subscribed index valid in _appsShortNames; surplus
    // buttons get no handler.
    for (std::size_t i = 0; i < _appsShortNames.size() && i < AppsButtonsList.size(); ++i)
        if (orvanta::UIButtonLockable* button = AppsButtonsList[i].Get())
            _appClicks.push_back(button->Click.Subscribe(
                [this, i](orvanta::UIButtonSimpleBase*, const engine::EventArgs&) { OpenApp(i); }));
}

MoreGamesWidget::MoreGamesWidget() = default;
MoreGamesWidget::~MoreGamesWidget() = default;

void MoreGamesWidget::OpenApp(std::size_t index) {
    if (!_nativePluginFactory)
        _nativePluginFactory = std::make_unique<orvanta::NativePluginFactory>();
    const std::shared_ptr<orvanta::INativePlugin> plugin = _nativePluginFactory->GetNativePlugin();
    if (!plugin) return;
    const std::string& name = _appsShortNames[index];
    if (name == "moreGames") {
        plugin->ShowPublisherApps();
        return;
    }
    std::string id;
    if (_amazon) {
        // Matched by position, so the identifiers must keep the order of the Amazon list set in
        // Start: index 2 is "mirrow2" and takes the third one. An index past the end leaves id
        // empty and ends in the warning below.
        if (index < AmazonUndergroundIds.size()) id = AmazonUndergroundIds[index];
    } else if (std::shared_ptr<orvanta::AppCatalogue> catalogue =
                   orvanta::AppCatalogue::FromRegistry()) {
        id = catalogue->GetAnyVersionId(name);
    }
    // An app the current store does not have opens nothing.
    if (id.empty()) {
        GetScene().GetLog().Warning("more games: no store identifier for " + name, GetName());
        return;
    }
    plugin->ShowOtherApp(id);
}

void MoreGamesWidget::SetShowed(bool showed) {
    _showed = showed;
    if (orvanta::UIButtonSimple* screen = ScreenButton.Get())
        screen->GetSceneObject().SetActive(showed);
}

void MoreGamesWidget::DropTimer() {
    // The handler is released before its timer is destroyed, and the emptied Ref makes a second
    // call do nothing.
    _timerTick.Release();
    if (orvanta::DispatcherTimer* timer = _timer.Get()) {
        timer->Stop();
        GetScene().Destroy(*timer);
    }
    _timer.Reset();
}

void MoreGamesWidget::ShowMoreGamesWidget(float delay, std::function<void()> callback) {
    DropTimer();
    auto& timer = GetSceneObject().AddComponent<orvanta::DispatcherTimer>();
    timer.Interval = engine::Seconds(delay);
    _timer = timer;
    _timerTick = timer.Tick.Subscribe([this, callback = std::move(callback)](
                                          orvanta::DispatcherTimer*, const engine::EventArgs&) {
        // The tab may have opened the panel during the delay. Returning here also skips the
        // callback, so the caller does not count that opening twice.
        if (_showed) return;
        SetButton(true);
        if (callback) callback();
    });
    timer.Begin();
}

void MoreGamesWidget::SetButton(bool show) {
    // Set before the slide begins, so Showed() tells where the panel is heading, not where it is.
    SetShowed(show);
    if (engine::BoxCollider* collider = TapCollider.Get()) collider->SetEnabled(false);
    // Two storyboards running together would both write the same position.
    if (orvanta::Storyboard* running = _storyboard.Get()) running->Stop();
    auto& storyboard = GetSceneObject().AddComponent<orvanta::Storyboard>();
    auto& slide = storyboard.Add<orvanta::Vector2Animation>();
    // The slide starts from an end place, not from the current one, so a call in mid-slide jumps
    // to that end first.
    slide.From = show ? StartPosition : engine::Vector2{0, 0};
    slide.To = show ? engine::Vector2{0, 0} : StartPosition;
    slide.Duration = engine::Seconds(SlideSeconds);
    auto ease = std::make_unique<orvanta::BackEase>();
    ease->SetEasingMode(orvanta::EasingMode::EaseInOut);
    slide.SetEasingFunction(std::move(ease));
    engine::Ref<engine::Transform> transform(GetTransform());
    _slideTick = slide.Tick.Subscribe([transform](const orvanta::SimpleAnimationBase::Value& v) {
        const engine::Vector2 p = std::get<engine::Vector2>(v);
        if (transform) transform->SetLocalPosition({p.x, p.y, 0});
    });
    _slideDone =
        storyboard.Completed.Subscribe([this](orvanta::Storyboard*, const engine::EventArgs&) {
            if (engine::BoxCollider* collider = TapCollider.Get()) collider->SetEnabled(true);
        });
    _storyboard = storyboard;
    storyboard.Begin();
}

void MoreGamesWidget::OnDisable() {
    if (engine::Transform* t = ButtonTransform.Get())
        t->SetLocalPosition({StartPosition.x, StartPosition.y, 0});
    if (orvanta::Storyboard* running = _storyboard.Get()) running->Stop();
    _storyboard.Reset();
    DropTimer();
    // A slide stopped above may have left the collider off.
    if (engine::BoxCollider* collider = TapCollider.Get()) collider->SetEnabled(true);
    SetShowed(false);
}

} // namespace game
