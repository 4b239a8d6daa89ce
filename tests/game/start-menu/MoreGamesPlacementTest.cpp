// The more-games column at the right edge: off the hippo on narrow screens, centred on wide
// ones, never in the corner of the rate button, also after the screen changes size.
#include "engine/core/Scene.h"
#include "engine/input/InputEvent.h"
#include "framework/layout/Scaler.h"
#include "game/start-menu/MoreGamesPlacement.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(MoreGamesPlacement, TheOpenPanelClearsTheHippoWhereItCouldCoverItAndStaysCentredElsewhere) {
    test::TestWorld world;
    world.Scene().GetScreen().SetSize(1920, 1080);
    engine::SceneObject& side = world.Scene().CreateObject("Right Side");
    auto& scaler = side.AddComponent<orvanta::Scaler>();
    scaler.IsUniform = false;
    engine::SceneObject& column = world.Scene().CreateObject("Column", &side.GetTransform());
    auto& placement = side.AddComponent<game::MoreGamesPlacement>();
    placement.Scaler = &scaler;
    placement.Column = &column.GetTransform();
    // The values are x, y, width and height, so the box spans x from 580 to 1000 and y from -560
    // to -180.
    placement.Clear = {580, -560, 420, 380}; // the hippo's tap box on the start menu
    world.StepFrames(1);

    struct Case {
        int width, height;
        bool raised;
    };
    // The first size comes back at the end, after two wide ones, to show that the column is raised
    // again and that the result doesn't depend on the sizes before it.
    for (const Case c : {Case{1024, 768, true}, Case{1280, 800, true}, Case{1920, 1080, false},
                         Case{2400, 1080, false}, Case{1024, 768, true}}) {
        // The size arrives as an input event, and the single frame after it must be enough for
        // both the scaler and the placement to follow.
        world.Events().push_back(engine::InputEvent::Size(c.width, c.height));
        world.StepFrames(1);
        // Pixels divided by the scale give the units the column is placed in, measured from the
        // screen's centre. With a scale of 1, 1920x1080 would put the right edge at 960 and the
        // top at 540.
        const float k = scaler.ScaledSize().x;
        const float edge = static_cast<float>(c.width) / 2 / k;
        const float top = static_cast<float>(c.height) / 2 / k;
        const float y = column.GetTransform().GetLocalPosition().y;
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(y > 0, c.raised) << size;
        // The panel is rebuilt here in its open state: its right side lies on the screen edge and
        // it reaches PanelHalfHeight above and below the column's y.
        const engine::Rect panel{edge - placement.PanelWidth, y - placement.PanelHalfHeight,
                                 placement.PanelWidth, 2 * placement.PanelHalfHeight};
        const engine::Rect& hippo = placement.Clear;
        // Strict comparisons mean that a panel just touching the hippo's box doesn't count as
        // covering it.
        const bool overlaps = panel.x < hippo.XMax() && hippo.x < panel.XMax() &&
                              panel.y < hippo.YMax() && hippo.y < panel.YMax();
        EXPECT_FALSE(overlaps) << size;
        EXPECT_LE(panel.YMax(), top - placement.CornerZone) << size << ": below the rate button";
    }
}

} // namespace
