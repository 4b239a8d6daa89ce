#pragma once

#include "engine/core/Ref.h"
#include "framework/child-lock/UIChildLockBannerBalloonBase.h"

#include <functional>
#include <string>

namespace engine {
class FieldRegistry;
class UIPanel;
class UISprite;
class UIWidget;
} // namespace engine

namespace orvanta {

// The toolkit balloon: its own panel (drawn above every other), a digit sprite and a word
// sprite, placed beside the button by the screen quadrant the button is in, the tail
// pointing at the button and the text kept upright.
class UIChildLockBannerBalloon : public UIChildLockBannerBalloonBase {
public:
    engine::Ref<engine::UISprite> Seconds;
    engine::Ref<engine::UISprite> Suffix;
    // The word after the count, as sprites of the suffix's atlas (localizers set these by name).
    std::string SingularSuffixName = "singular_suffix";
    std::string PluralSuffixName = "plural_suffix";

    // Makes the suffix names settable by name under "UIChildLockBannerBalloon".
    static void RegisterFields(engine::FieldRegistry& fields);

protected:
    void Init() override;
    void DrawBanner(UIButtonLockableBase& button) override;
    void SetSeconds(unsigned seconds) override;
    void SetSuffix(unsigned seconds) override;
    void MakeRightBottom() override;
    void MakeLeftBottom() override;
    void MakeLeftTop() override;
    void MakeRightTop() override;
    void CreateHideAnimation() override;

private:
    void Orient(engine::Vector3 rotation, bool anchorAtTop);
    engine::Ref<engine::UIPanel> _panel;
    // The y the balloon is anchored at, from the button's widget: its top or its bottom edge.
    std::function<float(const engine::UIWidget&)> _getYPosition;
    engine::Subscription _beforeHideTick;
};

} // namespace orvanta
