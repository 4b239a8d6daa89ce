/*
 * Sizes a widget in proportion to the screen, puts it in a corner of the measured area and fits
 * its box collider to match. Redraw does this in one pass: the coefficient k first, then the area
 * P, the position, the dimensions and last the collider. Since everything is derived afresh from
 * the design sizes, it can run repeatedly without drifting.
 */
#include "framework/layout/UICornerLayout.h"

#include "engine/core/Scene.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <string>

namespace orvanta {

void UICornerLayout::Awake() {
    _widget = GetComponent<engine::UIWidget>();
    if (!_widget) GetScene().GetLog().Error("UICornerLayout: I can not find widget", GetName());
}

void UICornerLayout::Redraw() {
    engine::UIWidget* widget = _widget.Get();
    if (!widget) return;
    // The side middles are logged and leave the widget untouched.
    if (PositionLayout == Position::LeftMiddle || PositionLayout == Position::RightMiddle) {
        GetScene().GetLog().Error("UICornerLayout: no placement rule for position " +
                                      std::to_string(static_cast<int>(PositionLayout)),
                                  GetName());
        return;
    }
    const engine::Screen& screen = GetScene().GetScreen();
    const float W = static_cast<float>(screen.Width()), H = static_cast<float>(screen.Height());
    const engine::Vector2 S = StandardScreenSizes;
    // The last coefficient stays in use when the mode needs BaseWidget and none is set; it is 0
    // before the first redraw.
    float k = _scaleCoeff;
    switch (ScaleMode) {
    case ScaleMode::ScreenWidth:
        k = W / S.x;
        break;
    case ScaleMode::ScreenHeight:
        k = H / S.y;
        break;
    case ScaleMode::MinOfWidthAndHeight:
        k = std::min(W / S.x, H / S.y);
        break;
    case ScaleMode::MaxOfWidthAndHeight:
        k = std::max(W / S.x, H / S.y);
        break;
    case ScaleMode::BasedOnOtherWidgetKeepingRatio:
        if (const engine::UIWidget* base = BaseWidget.Get())
            k = static_cast<float>(base->GetWidth()) / S.x;
        break;
    }
    _scaleCoeff = k;

    // The area for placement: ParentWidget wins over ParentPanel, and the screen serves when both
    // are empty. It does not affect k.
    engine::Vector2 P{W, H};
    if (const engine::UIWidget* pw = ParentWidget.Get())
        P = {static_cast<float>(pw->GetWidth()), static_cast<float>(pw->GetHeight())};
    else if (const engine::UIPanel* pp = ParentPanel.Get())
        P = {pp->GetWidth(), pp->GetHeight()};

    const engine::Vector2 M = DefaultMarginSize, D = DefaultSize;
    // Distance of the widget's centre from the corner: scaled margin plus half the scaled size. On
    // a 1296 x 776 screen with the defaults, k = 2 and q = (66, 66).
    const engine::Vector2 q{k * M.x + D.x * k * 0.5f, D.y * k * 0.5f + k * M.y};
    engine::Vector2 c = q;
    switch (PositionLayout) {
    case Position::LeftTop:
        c = {q.x, P.y - q.y};
        break;
    case Position::RightBottom:
        c = {P.x - q.x, q.y};
        break;
    case Position::RightTop:
        c = {P.x - q.x, P.y - q.y};
        break;
    default:
        break;
    }
    // Turns corner-based coordinates into centre-based ones. In that example LeftTop gives c =
    // (66, 710) and a local position of (-582, 322).
    GetTransform().SetLocalPosition({c.x - P.x / 2, c.y - P.y / 2, 0});
    // Dimensions are cut to whole units, while the position above uses the exact size.
    widget->SetDimensions(static_cast<float>(static_cast<int>(D.x * k)),
                          static_cast<float>(static_cast<int>(D.y * k)));

    auto* collider = GetComponent<engine::BoxCollider>();
    if (!collider) return;
    // Read after SetDimensions, so the collider follows the new size.
    const float w = static_cast<float>(widget->GetWidth()),
                h = static_cast<float>(widget->GetHeight());
    const engine::Vector2 m{k * M.x, k * M.y};
    switch (ColliderExtensionMode) {
    case BoxColliderExtension::None:
        // The collider's centre is left as it was in this mode.
        collider->SetSize({w, h, 0});
        break;
    case BoxColliderExtension::Equally: {
        // The part is added on both sides: 0.1 makes a 92 wide widget's collider 110.4 wide.
        const float d = 1 + 2 * BoxColliderExtensionPart;
        collider->SetSize({d * w, d * h, 0});
        collider->SetCenter({0, 0, 0});
        break;
    }
    // Grows only towards the corner. With margins of 20, a 92 wide LeftTop widget gets a 112 wide
    // collider shifted by -10, so its left side reaches the area's edge and its right side stays
    // on the widget's.
    case BoxColliderExtension::FillCorner: {
        collider->SetSize({w + m.x, h + m.y, 0});
        const float sx =
            PositionLayout == Position::LeftTop || PositionLayout == Position::LeftBottom ? -1.0f
                                                                                          : 1.0f;
        const float sy = PositionLayout == Position::LeftTop || PositionLayout == Position::RightTop
                             ? 1.0f
                             : -1.0f;
        collider->SetCenter({sx * m.x / 2, sy * m.y / 2, 0});
        break;
    }
    case BoxColliderExtension::EquallyAndFillCorner:
        // Covers the margin on the corner side and the same amount opposite, so the centre stays
        // at 0.
        collider->SetSize({w + 2 * m.x, h + 2 * m.y, 0});
        collider->SetCenter({0, 0, 0});
        break;
    }
}

} // namespace orvanta
