/*
 * Turns the screen size into layout units, tests whether the open panel would overlap Clear, and
 * sets the column's height from that.
 */
#include "game/start-menu/MoreGamesPlacement.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "framework/layout/Scaler.h"
#include "framework/layout/Stretch.h"

#include <algorithm>

namespace game {

void MoreGamesPlacement::OnEnable() {
    _resized = GetScene().GetScreen().SizeChanged.Subscribe([this](int, int) { Place(); });
}

void MoreGamesPlacement::Place() {
    engine::Transform* column = Column.Get();
    if (!column || !Scaler) return;
    // From the screen, not the scaler's transform: its own resize may come after this one.
    const float k = Scaler->ScaledSize().x;
    if (k <= 0) return;
    const engine::Vector2 screen = orvanta::Stretch::ScreenSize(GetScene().GetScreen());
    const float edge = screen.x / 2 / k;
    const float top = screen.y / 2 / k;
    float y = 0;
    const bool over = edge - PanelWidth < Clear.XMax() && edge > Clear.x;
    if (over && -PanelHalfHeight < Clear.YMax() + Gap) y = Clear.YMax() + Gap + PanelHalfHeight;
    // With Clear spanning x 580 to 1000 and ending at y -180, edge 1024 and top 768, the lift is
    // -180 + 15 + 360 = 195, capped at 768 - 215 - 360 = 193. A negative cap gives 0.
    y = std::max(0.0f, std::min(y, top - CornerZone - PanelHalfHeight));
    column->SetLocalPosition({0, y, 0});
}

} // namespace game
