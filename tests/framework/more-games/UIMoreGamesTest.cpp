// The more-games screen filled from a test catalogue: its buttons in order (related apps, a
// gap in the numbering, other apps), their icons and links, and the companion app's button.
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UISprite.h"
#include "framework/more-games/AppCatalogue.h"
#include "framework/more-games/UIMoreGames.h"
#include "framework/more-games/UIMoreGamesItem.h"
#include "tests/support/TempAssets.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace orvanta;
using engine::SceneObject;

namespace {

// "home" relates three apps (one of them not in this store) and names two others; the
// companion is published here only when asked.
std::string Catalogue(bool companionHere) {
    // The text is cut inside the corvillo entry so that it can end in two ways: with a
    // googlePlayFull build, or closed at once with only its default data. The last piece closes
    // the list of apps and the whole object.
    return std::string(R"({
 "buldsRelations": [{"full": "googlePlayFull", "free": "googlePlayFree", "platform": "android", "storeName": "googlePlay"}],
 "apps": [
  {"shortName": "home", "default": {"name": "Home", "icon": "i_home",
     "relatedApps": ["alpha", "beta", "hidden", "gamma"], "otherApps": ["delta", "epsilon"]},
   "googlePlayFree": {"id": "com.t.home"}},
  {"shortName": "alpha", "default": {"name": "Alpha", "icon": "i_alpha"}, "googlePlayFree": {"id": "com.t.alpha"}},
  {"shortName": "beta", "default": {"name": "Beta", "icon": "i_beta"}, "googlePlayFull": {"id": "com.t.beta"}},
  {"shortName": "hidden", "default": {"name": "Hidden", "icon": "i_hidden"}, "amazonFull": {"id": "B0HID"}},
  {"shortName": "gamma", "default": {"name": "Gamma", "icon": "i_gamma"}, "googlePlayFree": {"id": "com.t.gamma"}},
  {"shortName": "delta", "default": {"name": "Delta", "icon": "i_delta"}, "googlePlayFree": {"id": "com.t.delta"}},
  {"shortName": "epsilon", "default": {"name": "Epsilon", "icon": "i_nothing"}, "googlePlayFree": {"id": "com.t.eps"}},
  {"shortName": "corvillo", "default": {"name": "Corvillo", "icon": "i_corvillo"})") +
           (companionHere ? R"(, "googlePlayFull": {"id": "com.t.corvillo"}})" : "}") + "]}";
}

// A scene with the screen, its list, an item template, a companion button and a spare event
// dispatcher, everything wired by hand. The catalogue has its own log, apart from the world's, so
// a test can tell the screen's messages from the catalogue's. That log is declared first because
// the assets are constructed with it.
struct Screen {
    engine::Log catalogueLog;
    test::TempAssets assets{catalogueLog};
    test::TestWorld world;
    UIMoreGames* screen = nullptr;
    UIMoreGamesItem* companion = nullptr;

    explicit Screen(bool companionHere) {
        catalogueLog.SetEcho(false);
        assets.Write("AppsData.json", Catalogue(companionHere));
        engine::Scene& scene = world.Scene();
        scene.CreateObject("UI Root").AddComponent<engine::UICamera>();
        SceneObject& o = scene.CreateObject("More Games");
        screen = &o.AddComponent<UIMoreGames>();
        // The identity is fixed: home in its free Google Play build. Apps are therefore looked up
        // through the one relation in the text.
        screen->Catalogue = std::make_shared<AppCatalogue>(
            assets.Shared(), catalogueLog, [] { return AppIdentity{"home", "googlePlayFree"}; });
        screen->ItemsList = &scene.CreateObject("Items", &o.GetTransform());
        // The builder captures nothing and makes the icon in the item's own scene, so it does not
        // depend on this constructor's locals. Icon must be set here, since Buttons reads through
        // it.
        screen->ItemTemplate = engine::Prefab::Create("Item", [](SceneObject& item) {
            SceneObject& icon = item.GetScene().CreateObject("Icon", &item.GetTransform());
            item.AddComponent<UIMoreGamesItem>().Icon = &icon.AddComponent<engine::UISprite>();
        });
        // Maps an icon name to a sprite name, such as i_alpha to sprite_i_alpha. Epsilon's
        // i_nothing has no entry, which is why Item 6 is expected with an empty sprite.
        for (const char* name : {"i_alpha", "i_beta", "i_gamma", "i_delta", "i_corvillo"})
            screen->Icons.push_back({nullptr, name, std::string("sprite_") + name});
        SceneObject& button = scene.CreateObject("Companion", &o.GetTransform());
        SceneObject& icon = scene.CreateObject("Icon", &button.GetTransform());
        auto& sceneIcon = icon.AddComponent<engine::UISprite>();
        // This sprite name and the link below differ from anything in the catalogue, so a test can
        // see whether the button was touched.
        sceneIcon.SetSpriteName("placed_in_scene");
        companion = &button.AddComponent<UIMoreGamesItem>();
        companion->Icon = &sceneIcon;
        companion->SetLink("scene.link");
        screen->CompanionAppButton = companion;
        SceneObject& reserve = scene.CreateObject("Reserve", &o.GetTransform());
        // A second dispatcher beside the one on the UI root. With both in the scene, the screen is
        // expected to leave this one inactive.
        reserve.AddComponent<engine::UICamera>();
        screen->ReserveEventSystem = &reserve;
    }
    // Each button's name, icon sprite and link, in the list's order.
    std::vector<std::string> Buttons() const {
        std::vector<std::string> out;
        const engine::Transform& list = screen->ItemsList->GetTransform();
        for (int i = 0; i < list.GetChildCount(); ++i) {
            SceneObject& item = list.GetChild(i)->GetSceneObject();
            auto* button = item.GetComponent<UIMoreGamesItem>();
            // The component and its icon are used without a null check, so each child of the list
            // has to come from the item template.
            out.push_back(item.GetName() + "|" + button->Icon->GetSpriteName() + "|" + button->GetLink());
        }
        return out;
    }
};

TEST(UIMoreGames, RelatedAppsThenOtherAppsThenTheCompanionButton) {
    Screen s(true);
    s.screen->EnableForCustomLoading();
    s.screen->Init();
    // "hidden" is not in this store and gives no button; an icon without a sprite stays empty.
    EXPECT_EQ(s.Buttons(), (std::vector<std::string>{
                               "Item 1|sprite_i_alpha|com.t.alpha", "Item 2|sprite_i_beta|com.t.beta",
                               "Item 3|sprite_i_gamma|com.t.gamma", "Item 5|sprite_i_delta|com.t.delta",
                               "Item 6||com.t.eps"}));
    // Both values set in the scene must be replaced. Corvillo too has only a full edition here,
    // and its id becomes the link.
    EXPECT_EQ(s.companion->Icon->GetSpriteName(), "sprite_i_corvillo");
    EXPECT_EQ(s.companion->GetLink(), "com.t.corvillo");
    EXPECT_TRUE(s.world.LogContains("Showing corvillo"));
    EXPECT_FALSE(s.screen->ReserveEventSystem->IsActiveSelf()) << "the scene has its own dispatcher";
}

TEST(UIMoreGames, WithoutTheCompanionInThisStoreItsButtonKeepsTheScenesState) {
    Screen s(false);
    // Init alone is called here, so the buttons counted below do not depend on
    // EnableForCustomLoading.
    s.screen->Init();
    EXPECT_EQ(s.companion->Icon->GetSpriteName(), "placed_in_scene");
    EXPECT_EQ(s.companion->GetLink(), "scene.link");
    // Looks at the world's log only; lines from the catalogue go to catalogueLog and would not
    // show here.
    EXPECT_FALSE(s.world.LogContains("corvillo")) << "the screen itself says nothing";
    // Three related and two other apps: the missing companion does not change the list.
    EXPECT_EQ(s.Buttons().size(), 5u);
}

} // namespace
