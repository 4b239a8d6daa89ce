// The mascot shop as the game builds it (its art, its gifts, the real reward popup), tapped as
// a child taps it, with the options in the store afterwards.
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DiskFileSource.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/NavigationControllerBase.h"
#include "game/application/Application.h"
#include "game/levels-map/RewardPopup.h"
#include "game/levels-map/RewardPopupScene.h"
#include "game/options/OptionsProvider.h"
#include "game/scene/SceneArt.h"
#include "game/shop/PlimoShopItem.h"
#include "game/shop/PlimoShopPage.h"
#include "game/shop/PlimoShopScene.h"
#include "game/sorting-core/CoinsWidget.h"
#include "tests/game/support/GameWorld.h"

#include <any>
#include <gtest/gtest.h>
#include <string>

namespace {

// An empty page for the app to start on, so that the shop is reached by navigation and can be left
// again with GoBack.
class StartPage final : public orvanta::PageBase {};

// A 2560 x 1536 screen, where one layout unit is one pixel: layout (x, y) is screen
// (x + 1280, y + 768).
struct ShopWorld : gametest::GameWorld {
    game::PlimoShopPage* shop = nullptr;

    // The order matters: the screen has its size and the app its start page before anything loads,
    // and the art is complete before the shop is built from it. The second at the end lets the app
    // settle on its start page before a test navigates.
    ShopWorld() : GameWorld({"item_back", "congratulations", "menu_music", "pop_up_in", "button_click_1"}, Root::Ui) {
        world.Scene().GetScreen().SetSize(2560, 1536);
        engine::SceneObject& appObject = app->GetSceneObject();
        app->StartPage = &world.Scene().CreateObject("Start", &appObject.GetTransform()).AddComponent<StartPage>();
        game::SceneArt art;
        art.resources = SORTING_GAME_RESOURCES;
        art.files = std::make_shared<engine::DiskFileSource>();
        art.log = &world.Log();
        art.textures = std::make_shared<engine::TextureCache>(art.files, world.Log());
        art.buttons = art.MakeAtlas("Art/Buttons/ButtonsAtlas");
        // The popup is built from the same art it is then stored in, so this comes after the
        // files, textures and buttons are set and before the shop receives the art.
        art.rewardPopup = game::RewardPopupScene::Build(art);
        shop = &game::PlimoShopScene::Build(world.Scene(), appObject, art);
        world.Scene().Load();
        world.StepSeconds(1);
    }

    game::OptionsProvider& Options() { return *app->AppOptions; }
    void Open() {
        orvanta::EntryPointBase::NavigationController->NavigateTo(*shop, std::any());
        world.StepSeconds(1);
    }
    // Gifts are counted from 0, and at() throws on a wrong index where [] would be undefined.
    game::PlimoShopItem& Gift(int i) { return *shop->ShopItems.at(static_cast<std::size_t>(i)); }
    void TapGift(int i) {
        // The gift's position is read at the moment of the tap and moved from the centred layout
        // to the screen: a gift at (-300, 100) is tapped at (980, 868).
        const engine::Vector3 p = Gift(i).GetTransform().GetPosition();
        world.Tap({p.x + 1280, p.y + 768});
    }
    // Looks at the whole chain of parents, so it also answers false while the shop itself is
    // hidden. Ask it just while the shop is open.
    bool TagShown(int i) { return Gift(i).PriceContainer->IsActiveInHierarchy(); }
    // Finds the popup by its type among those the shop has open. Null means that no reward popup
    // is showing, which the tests use as the sign that nothing was bought or that it was closed.
    game::RewardPopup* OpenPopup() {
        for (const auto& p : shop->PopUps)
            if (auto* reward = dynamic_cast<game::RewardPopup*>(p.Get())) return reward;
        return nullptr;
    }
    std::string CoinsLabel() { return shop->CoinsWidget->Label->GetText(); }
};

TEST(PlimoShop, AGiftIsBoughtOnlyWithEnoughCoinsAndThenLosesItsTagAndShowsItsPopup) {
    struct Case {
        int coins;
        bool bought;
    };
    // The price is 35, so the cases are one coin short, the exact sum, which leaves 0, and more
    // than enough, which leaves 45.
    for (const Case c : {Case{34, false}, Case{35, true}, Case{80, true}}) {
        SCOPED_TRACE(c.coins);
        ShopWorld w;
        // The coins are stored before the shop opens, because its label takes them over on
        // opening.
        w.Options().SetCurrency(c.coins);
        w.Open();
        EXPECT_EQ(w.CoinsLabel(), std::to_string(c.coins));
        EXPECT_EQ(w.Gift(2).PriceLabel->GetText(), "35");
        w.TapGift(2);
        // Covers the flight of the coins and the opening of the popup; the store, label, tag and
        // sounds are compared after both.
        w.world.StepSeconds(2);
        EXPECT_EQ(w.Options().GetGift(2), c.bought);
        EXPECT_EQ(w.Options().GetCurrency(), c.bought ? c.coins - 35 : c.coins);
        EXPECT_EQ(w.CoinsLabel(), std::to_string(w.Options().GetCurrency()));
        EXPECT_EQ(w.TagShown(2), !c.bought);
        EXPECT_EQ(w.Started("congratulations"), c.bought ? 1u : 0u);
        EXPECT_EQ(w.Started("item_back"), c.bought ? 0u : 1u) << "the gentle no";
        game::RewardPopup* popup = w.OpenPopup();
        ASSERT_EQ(popup != nullptr, c.bought);
        if (popup) {
            EXPECT_EQ(popup->Badge->GetSpriteName(), "popup_Badges_1") << "the first gift bought";
            EXPECT_EQ(w.Options().GetSortMasterLevel(), 1);
        }
        // The remaining four gifts keep their tags, so a purchase touches just the gift that was
        // tapped.
        for (int other : {0, 1, 3, 4})
            EXPECT_TRUE(w.TagShown(other));
    }
}

TEST(PlimoShop, BadgesCountThePurchasesAndABoughtGiftReopensItsPopupForFree) {
    ShopWorld w;
    // Exactly two gifts' worth: the store is at 0 after the second purchase, so the third tap
    // below could not pay for anything.
    w.Options().SetCurrency(70);
    w.Open();
    w.TapGift(3);
    w.world.StepSeconds(2);
    ASSERT_NE(w.OpenPopup(), nullptr);
    w.world.Tap({1280, 768}); // behind the card: the popup stays
    w.TapGift(0);             // a gift under the open popup is not bought
    w.world.StepSeconds(1);
    EXPECT_FALSE(w.Options().GetGift(0));
    orvanta::EntryPointBase::NavigationController->GoBack(); // the popup's cross
    w.world.StepSeconds(1);
    ASSERT_EQ(w.OpenPopup(), nullptr);
    w.TapGift(0);
    w.world.StepSeconds(2);
    // The badge belongs to the order of buying and not to the gift's place: gift 3 was bought
    // first and has 1, gift 0 second and has 2.
    EXPECT_EQ(w.Options().GetGiftBadge(3), 1);
    EXPECT_EQ(w.Options().GetGiftBadge(0), 2);
    ASSERT_NE(w.OpenPopup(), nullptr);
    EXPECT_EQ(w.OpenPopup()->Badge->GetSpriteName(), "popup_Badges_2");
    orvanta::EntryPointBase::NavigationController->GoBack();
    w.world.StepSeconds(1);

    w.TapGift(3);
    w.world.StepSeconds(1);
    ASSERT_NE(w.OpenPopup(), nullptr) << "the bought gift shows again";
    // The popup shows the badge kept for this gift. Had it counted purchases anew, it would show 2
    // or 3 here.
    EXPECT_EQ(w.OpenPopup()->Badge->GetSpriteName(), "popup_Badges_1");
    EXPECT_EQ(w.Options().GetCurrency(), 0);
    EXPECT_EQ(w.Started("congratulations"), 2u);
}

TEST(PlimoShop, TapsWhileTheCoinsFlyBuyNothingMore) {
    ShopWorld w;
    // Enough for all three gifts, so the second and third taps cannot fail for want of coins. What
    // stops them is that a purchase is still running, and 105 - 35 = 70 shows that one was paid.
    w.Options().SetCurrency(105);
    w.Open();
    w.TapGift(1);
    w.TapGift(2); // the coins of the first are still in the air
    w.TapGift(4);
    EXPECT_TRUE(w.shop->IsBuying());
    w.world.StepSeconds(2);
    EXPECT_TRUE(w.Options().GetGift(1));
    EXPECT_FALSE(w.Options().GetGift(2));
    EXPECT_FALSE(w.Options().GetGift(4));
    EXPECT_EQ(w.Options().GetCurrency(), 70);
    EXPECT_EQ(w.Started("congratulations"), 1u);
}

TEST(PlimoShop, TheMapStartsOverWhenEveryLevelIsOpenAndGiftsRemain) {
    struct Case {
        const char* name;
        int openLevels;
        int bought; // gifts bought before
        bool reset;
    };
    // Three cases hold the two conditions apart: levels still closed, all 35 levels open with
    // gifts left, and all open while the last gift is being bought. The map starts over in the
    // second one alone.
    for (const Case c : {Case{"levels remain", 20, 0, false}, Case{"every level open", 35, 0, true},
                         Case{"every level open, last gift", 35, 4, false}}) {
        SCOPED_TRACE(c.name);
        ShopWorld w;
        game::OptionsProvider& o = w.Options();
        o.SetCurrency(35);
        o.SetOpenLevels(c.openLevels);
        for (int level = 0; level < c.openLevels; ++level)
            o.SaveLevelFlag(level, true);
        for (int g = 0; g < c.bought; ++g)
            o.SaveGift(g, true);
        // The earlier gifts are written straight into the store, past the shop, so the purchase
        // count has to be set to match. The next badge follows from it: 4 bought before makes this
        // one 5.
        o.SetSortMasterLevel(c.bought);
        w.Open();
        w.TapGift(4);
        w.world.StepSeconds(2);
        ASSERT_TRUE(o.GetGift(4));
        // Stays true after the map has started over, although the number of open levels is back at
        // 0 by then.
        EXPECT_EQ(o.GetAllLevelsOpen(), c.openLevels >= 35);
        EXPECT_EQ(o.GetOpenLevels(), c.reset ? 0 : c.openLevels);
        EXPECT_EQ(o.GetLevelFlag(0), !c.reset && c.openLevels > 0);
        // The first and the last opened level are both looked at: after a restart flags 0 and 34
        // must be cleared, otherwise both must still stand.
        EXPECT_EQ(o.GetLevelFlag(c.openLevels - 1), !c.reset);
        const bool all = c.bought == 4;
        EXPECT_EQ(o.GetAllGiftsBought(), all);
        EXPECT_EQ(o.GetGiftBadge(4), c.bought + 1);
        EXPECT_EQ(w.shop->CoinsWidget->GetSceneObject().IsActiveInHierarchy(), !all)
            << "the coins go once every gift is bought";
    }
}

TEST(PlimoShop, ComingBackShowsWhatIsStored) {
    ShopWorld w;
    w.Options().SetCurrency(12);
    // Saved without a purchase, so the missing tag can come just from what the shop reads when it
    // opens.
    w.Options().SaveGift(1, true);
    w.Open();
    EXPECT_FALSE(w.TagShown(1));
    EXPECT_TRUE(w.TagShown(0));
    EXPECT_EQ(w.CoinsLabel(), "12");
    EXPECT_EQ(w.Started("menu_music"), 1u);
    orvanta::EntryPointBase::NavigationController->GoBack();
    w.world.StepSeconds(1);
    w.Options().SetCurrency(40);
    // Gift 1 is the single gift saved as bought, yet the coins disappear: the shop goes by this
    // flag and does not count the gifts itself. The label underneath is brought up to date all the
    // same.
    w.Options().SetAllGiftsBought(true);
    w.Open();
    EXPECT_EQ(w.CoinsLabel(), "40");
    EXPECT_FALSE(w.shop->CoinsWidget->GetSceneObject().IsActiveInHierarchy());
}

} // namespace
