/*
 * Draws the countdown balloon with a panel and sprites and handles its disappearance. The base
 * class's Show calls DrawBanner, then the count setters, then CreateHideAnimation, which prepares
 * a fade without starting it. Finish later starts the timer set up in Init, whose tick begins that
 * fade, and the fade's completion destroys the balloon. With the default settings that is 2 s of
 * waiting plus 0.7 s of fading.
 */
#include "framework/child-lock/UIChildLockBannerBalloon.h"

#include "engine/anim/FieldRegistry.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "framework/animations/DoubleAnimation.h"
#include "framework/animations/Storyboard.h"
#include "framework/pages/DispatcherTimer.h"
#include "framework/pages/UIButtonLockableBase.h"

#include <string>

namespace orvanta {

void UIChildLockBannerBalloon::RegisterFields(engine::FieldRegistry& fields) {
    fields.Register<UIChildLockBannerBalloon>("UIChildLockBannerBalloon")
        .Field("SingularSuffixName", &UIChildLockBannerBalloon::SingularSuffixName)
        .Field("PluralSuffixName", &UIChildLockBannerBalloon::PluralSuffixName);
}

void UIChildLockBannerBalloon::Init() {
    _panel = GetComponent<engine::UIPanel>();
    if (!_panel) {
        GetScene().GetLog().Error("UIChildLockBannerBalloon: no UIPanel is attached to the balloon",
                                  GetName());
        return;
    }
    _panel->SetAlpha(1);
    DispatcherTimer* timer = GetComponent<DispatcherTimer>();
    if (!timer) timer = &GetSceneObject().AddComponent<DispatcherTimer>();
    timer->Interval = engine::Milliseconds(MillisecondsBeforeHide);
    // The same timer serves each Finish: its tick only switches it off, so it has to outlive that.
    timer->DestroyOnDisable = false;
    _timerBeforeHide = timer;
    _beforeHideTick = timer->Tick.Subscribe([this](DispatcherTimer* t, const engine::EventArgs&) {
        if (Storyboard* hide = _hideStoryboard.Get()) hide->Begin();
        t->IsEnabled = false;
    });
}

// Called at the end of every Show, so pressing again while the balloon waits or fades cancels the
// hiding: the old fade stops without Completed, the opacity returns and the timer is off until
// Finish.
void UIChildLockBannerBalloon::CreateHideAnimation() {
    if (Storyboard* old = _hideStoryboard.Get()) old->Stop();
    _hideStoryboard.Reset();
    engine::UIPanel* panel = _panel.Get();
    if (!panel) return;
    panel->SetAlpha(1);
    if (DispatcherTimer* t = _timerBeforeHide.Get()) t->IsEnabled = false;
    auto& storyboard = GetSceneObject().AddComponent<Storyboard>();
    auto& fade = storyboard.Add<DoubleAnimation>();
    fade.From = 1;
    fade.To = 0;
    fade.Duration = engine::Seconds(0.7);
    fade.Tick.Add([this](const SimpleAnimationBase::Value& v) {
        if (engine::UIPanel* p = _panel.Get()) p->SetAlpha(std::get<float>(v));
    });
    storyboard.Completed.Add([this](Storyboard*, const engine::EventArgs&) {
        if (Storyboard* s = _scalingStoryboard.Get()) s->Stop();
        _scalingStoryboard.Reset();
        // Another banner may have become current meanwhile, and its registration must survive the
        // end of this one.
        if (UIChildLockBannerBase* current = UIButtonLockableBase::CurrentBanner(); current == this)
            UIButtonLockableBase::ForgetBanner();
        GetSceneObject().SetActive(false);
        GetScene().Destroy(GetSceneObject());
    });
    _hideStoryboard = &storyboard;
}

void UIChildLockBannerBalloon::DrawBanner(UIButtonLockableBase& button) {
    engine::Transform& self = GetTransform();
    engine::Transform& parent = button.GetTransform();
    self.SetParent(&parent, false);

    const float screenWidth = static_cast<float>(GetScene().GetScreen().Width());
    const float parentScale = parent.GetLossyScale().x;
    const engine::UIRoot* root = GetComponentInParent<engine::UIRoot>();
    const float rootScale = root ? root->GetTransform().GetLocalScale().x : 1.0f;
    // Dividing by the parent's scale keeps the button's size out of the balloon's. A 1920 wide
    // screen with parent scale 2 and root scale 1 gives 1920 / 960 * 0.7 / 2 = 0.7. A zero parent
    // scale takes the plain default.
    const float s = parentScale != 0 ? screenWidth / DefaultScreenSize.x * DefaultLocalScale.x /
                                           parentScale * rootScale
                                     : DefaultLocalScale.x;
    self.SetLocalScale({s, s, s});

    if (engine::UIPanel* panel = _panel.Get()) {
        panel->SetDepth(engine::UIPanel::NextFreeDepth(GetScene()));
        panel->SetAlpha(1);
    }

    const engine::Vector3 at = parent.GetPosition();
    // Zero counts as right and top. A button at (-0.5, 0.3) is left and top, so the balloon is
    // anchored at its bottom edge. The chosen method also sets _getYPosition, which must not be
    // empty when it is called below.
    const bool right = at.x >= 0, top = at.y >= 0;
    if (right && !top)
        MakeRightBottom();
    else if (!right && !top)
        MakeLeftBottom();
    else if (!right && top)
        MakeLeftTop();
    else
        MakeRightTop();

    const engine::Vector2 shift = button.ChildLockBannerShift;
    if (const auto* widget = button.GetComponent<engine::UIWidget>()) {
        const auto corners = widget->GetWorldCorners();
        const float x =
            (corners[0].x + corners[2].x) / 2 + static_cast<float>(widget->GetWidth()) * shift.x;
        const float y = _getYPosition(*widget) + static_cast<float>(widget->GetHeight()) * shift.y;
        self.SetPosition({x, y, 0});
    } else {
        self.SetPosition({at.x, at.y, 0});
    }
}

void UIChildLockBannerBalloon::Orient(engine::Vector3 rotation, bool anchorAtTop) {
    GetTransform().SetLocalEulerAngles(rotation);
    if (engine::Transform* b = Background.Get()) b->SetLocalEulerAngles({0, 0, 0});
    // Turned once with the balloon and once by itself, the text reads upright.
    if (engine::Transform* t = Text.Get()) t->SetLocalEulerAngles(rotation);
    if (anchorAtTop)
        _getYPosition = [](const engine::UIWidget& w) { return w.GetWorldCorners()[2].y; };
    else
        _getYPosition = [](const engine::UIWidget& w) { return w.GetWorldCorners()[0].y; };
}

// The unrotated balloon suits the left top; the other three are half turns about one axis. About z
// both directions flip, about x only up and down, about y only left and right.
void UIChildLockBannerBalloon::MakeRightBottom() {
    Orient({0, 0, 180}, true);
}
void UIChildLockBannerBalloon::MakeLeftBottom() {
    Orient({180, 0, 0}, true);
}
void UIChildLockBannerBalloon::MakeLeftTop() {
    Orient({0, 0, 0}, false);
}
void UIChildLockBannerBalloon::MakeRightTop() {
    Orient({0, 180, 0}, false);
}

void UIChildLockBannerBalloon::SetSeconds(unsigned seconds) {
    if (engine::UISprite* sprite = Seconds.Get()) {
        // The count itself is the sprite name, so the atlas needs "1", "2" and "3". The size is
        // fitted after the switch because it depends on the new sprite.
        sprite->SetSpriteName(std::to_string(seconds));
        sprite->MakePixelPerfect();
    }
}

// The counts 3 and 2 take the plural word, 1 the singular.
void UIChildLockBannerBalloon::SetSuffix(unsigned seconds) {
    if (engine::UISprite* sprite = Suffix.Get()) {
        sprite->SetSpriteName(seconds == 1 ? SingularSuffixName : PluralSuffixName);
        sprite->MakePixelPerfect();
    }
}

} // namespace orvanta
