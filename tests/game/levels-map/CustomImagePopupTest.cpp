/*
 * Steps the reward popup through opening, closing and early destruction, to check the behaviour it
 * has as a CustomImagePopup. Opening waits a tenth of a second, then the card pops in elastically
 * with a sound, while closing shrinks it in a straight line. During the wait the static slide
 * switch of PopUpBase is off. It is shared by all popups, so each way out of the wait has to
 * switch it on again, or later popups would no longer slide.
 */
#include "engine/core/Transform.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIWidget.h"
#include "framework/pages/UIButtonSimpleBase.h"
#include "framework/popup/PopUpBase.h"
#include "game/levels-map/RewardPopup.h"
#include "tests/game/levels-map/MapPopupWorld.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using mappopuptest::MapPopupWorld;

// Reads x alone, which stands for the whole scale only while the card grows evenly. The first test
// checks that y and z agree.
float CardScale(game::CustomImagePopup& popup) {
    return popup.PopUpWidget->GetTransform().GetLocalScale().x;
}
// Asks for activity in the hierarchy, so a card under an inactive parent counts as hidden too.
bool CardShown(game::CustomImagePopup& popup) {
    return popup.PopUpWidget->GetSceneObject().IsActiveInHierarchy();
}

TEST(CustomImagePopup, PopsInElasticallyAfterATenthOfASecondWithItsSoundAndTheVeilStill) {
    MapPopupWorld w;
    game::RewardPopup& popup = w.OpenReward();
    EXPECT_FALSE(orvanta::PopUpBase::AnimateOpenClose()) << "no slide while it waits";
    // Half of the wait has passed. The next step brings the total to 0.13 s, just beyond the
    // tenth.
    w.world.StepSeconds(0.05);
    EXPECT_FALSE(CardShown(popup));
    EXPECT_EQ(w.Started("pop_up_in"), 0u);

    w.world.StepSeconds(0.08);
    ASSERT_TRUE(CardShown(popup));
    EXPECT_EQ(w.Started("pop_up_in"), 1u);
    EXPECT_TRUE(orvanta::PopUpBase::AnimateOpenClose()) << "switched on again as the pop starts";
    EXPECT_LT(CardScale(popup), MapPopupWorld::CardScale * 0.9f) << "it starts small";
    EXPECT_FLOAT_EQ(popup.PopUpWidget->GetTransform().GetLocalPosition().y, 0) << "no slide";

    float largest = 0;
    // Goes frame by frame because the overshoot is a brief peak that a single long step would jump
    // over.
    for (int frame = 0; frame < 60; ++frame) {
        w.world.StepFrames(1);
        largest = std::max(largest, CardScale(popup));
        EXPECT_FLOAT_EQ(popup.Background->GetAlpha(), 0.5f) << "the veil is not animated";
    }
    EXPECT_GT(largest, MapPopupWorld::CardScale * 1.02f) << "the elastic pop overshoots";
    EXPECT_NEAR(CardScale(popup), MapPopupWorld::CardScale, 1e-4f) << "1 s after opening";
    const engine::Vector3 s = popup.PopUpWidget->GetTransform().GetLocalScale();
    EXPECT_FLOAT_EQ(s.y, s.x);
    EXPECT_FLOAT_EQ(s.z, s.x);
}

TEST(CustomImagePopup, ClosingDisablesTheButtonsAndShrinksTheCardInAQuarterSecond) {
    MapPopupWorld w;
    game::RewardPopup& popup = w.OpenReward();
    // Lets the pop finish, so that the shrink starts from the full card scale.
    w.world.StepSeconds(1.2);
    int closed = 0;
    popup.Close([&] { ++closed; });
    EXPECT_FALSE(popup.CancelButton->GetSceneObject().GetComponent<engine::BoxCollider>()->IsEnabled());
    // 0.13 s of the 0.25 s is just over half, hence the tolerance around half the scale. The later
    // 0.17 s makes 0.30 s, past the end.
    w.world.StepSeconds(0.13);
    EXPECT_NEAR(CardScale(popup), MapPopupWorld::CardScale / 2, 0.03f) << "linear, halfway";
    EXPECT_EQ(closed, 0);
    w.world.StepSeconds(0.17);
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(CardScale(popup), 0);
}

TEST(CustomImagePopup, TheCancelButtonClosesItThroughGoingBackAndItIsDestroyed) {
    MapPopupWorld w;
    game::RewardPopup& popup = w.OpenReward();
    // A weak reference turns false once the popup is destroyed, which the plain reference could
    // not tell.
    engine::Ref<game::RewardPopup> ref(popup);
    w.world.StepSeconds(1.2);
    // The button's offset from the screen centre is given in card units, so it is multiplied by
    // the card's scale to find the point on screen.
    w.world.Tap({960 + 450 * MapPopupWorld::CardScale, 540 + 350 * MapPopupWorld::CardScale});
    w.world.StepSeconds(0.5);
    EXPECT_FALSE(ref) << "closed and destroyed";
    EXPECT_TRUE(w.page->PopUps.empty());
}

TEST(CustomImagePopup, OneClosedBeforeItPoppedInNeverShowsAndOtherPopupsStillSlide) {
    MapPopupWorld w;
    game::RewardPopup& popup = w.OpenReward();
    engine::Ref<game::RewardPopup> ref(popup);
    int closed = 0;
    // Closed with no time stepped, so the callback has to run inside the call itself.
    popup.Close([&] { ++closed; });
    EXPECT_EQ(closed, 1) << "nothing to shrink";
    EXPECT_TRUE(orvanta::PopUpBase::AnimateOpenClose());
    // Goes well past the tenth of a second, so a pop-in that was still pending would show the card
    // and play its sound.
    w.world.StepSeconds(0.5);
    EXPECT_FALSE(CardShown(popup));
    EXPECT_EQ(w.Started("pop_up_in"), 0u);

    // Destroyed while it waits (the page went away): the switch comes back too.
    game::RewardPopup& second = w.OpenReward();
    EXPECT_FALSE(orvanta::PopUpBase::AnimateOpenClose());
    // Close is not called here, so the switch has to be restored by the destruction itself.
    w.world.Scene().Destroy(second.GetSceneObject());
    w.world.StepFrames(1);
    EXPECT_TRUE(orvanta::PopUpBase::AnimateOpenClose());
}

} // namespace
