/*
 * Checks that the reward popup turns a level number into a badge sprite's name and a gift number
 * into a picture loaded from the test's assets, and that a missing picture leaves the last one
 * showing.
 */
#include "engine/render/Texture.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/levels-map/RewardPopup.h"
#include "tests/game/levels-map/MapPopupWorld.h"

#include <gtest/gtest.h>

namespace {

using mappopuptest::MapPopupWorld;

TEST(RewardPopup, ShowsTheBadgeAndThePictureOfTheGiftByNumber) {
    MapPopupWorld w;
    // The widths, 40 and 50, differ so that the size also tells which file was loaded.
    w.assets.Write("Art/Popups/RewardPopup/popup_plimo_2.png", test::TempAssets::Png(40, 30, 0xff0000ffu));
    w.assets.Write("Art/Popups/RewardPopup/popup_plimo_5.png", test::TempAssets::Png(50, 20, 0x00ff00ffu));
    game::RewardPopup& popup = w.OpenReward();
    for (int level : {1, 3, 5}) {
        popup.SetLevelBadge(level);
        EXPECT_EQ(popup.Badge->GetSpriteName(), "popup_Badges_" + std::to_string(level));
    }
    popup.SetPlimoView(2);
    ASSERT_NE(popup.PlimoView->GetMainTexture(), nullptr);
    EXPECT_EQ(popup.PlimoView->GetMainTexture()->GetName(), "popup_plimo_2");
    EXPECT_EQ(popup.PlimoView->GetMainTexture()->Width(), 40);
    popup.SetPlimoView(5);
    EXPECT_EQ(popup.PlimoView->GetMainTexture()->GetName(), "popup_plimo_5");

    // No picture 9 was written, so the load fails.
    popup.SetPlimoView(9);
    EXPECT_TRUE(w.world.LogContains("RewardPopup: cannot show Art/Popups/RewardPopup/popup_plimo_9"));
    EXPECT_EQ(popup.PlimoView->GetMainTexture()->GetName(), "popup_plimo_5") << "kept";
}

} // namespace
