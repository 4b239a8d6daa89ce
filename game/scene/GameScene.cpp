/*
 * Builds the whole game scene. Shared things come first: audio, pictures, workers, atlases and
 * popup templates, gathered in one SceneArt that the later builders take. Then come the UI root
 * and the application object, which receives the templates as prefabs to be instantiated when
 * needed. Only the start menu is built on the spot; the mini-games, the map, the mascot shop and
 * the grown-ups' page are queued as DeferredPages steps, each with its own copy of the art.
 * Setting up the art must therefore be finished before the steps are queued.
 */
#include "game/scene/GameScene.h"

#include "game/sorting-core/CorrectAnswerBurst.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/WorkerPool.h"
#include "engine/render/Atlas.h"
#include "engine/render/DiskFileSource.h"
#include "engine/render/Font.h"
#include "engine/render/TextAlignment.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/anim/FieldRegistry.h"
#include "engine/platform/SystemLanguage.h"
#include "framework/child-lock/UIChildLockBannerBalloon.h"
#include "framework/localizer/AppLocalizer.h"
#include "framework/localizer/ComponentLockalizer.h"
#include "framework/layout/Scaler.h"
#include "framework/layout/UICornerLayout.h"
#include "framework/loading/LoadingPageSplashScreen.h"
#include "framework/pages/UIButtonGoBack.h"
#include "framework/pages/UIButtonGoHome.h"
#include "framework/pages/UIButtonLockable.h"
#include "framework/pages/UIButtonNavigateTo.h"
#include "framework/splash-screen/SplashScreenPage.h"
#include "game/application/Application.h"
#include "game/media/ButtonSound.h"
#include "game/scene/ActivityFinishScene.h"
#include "game/scene/DeferredPages.h"
#include "game/levels-map/LevelSelectionPage.h"
#include "game/levels-map/LevelMapScene.h"
#include "game/levels-map/HatsPopupScene.h"
#include "game/scene/PopupShowcase.h"
#include "game/levels-map/RewardPopupScene.h"
#include "game/scene/PopUpTemplates.h"
#include "game/scene/SceneArt.h"
#include "game/scene/SceneKit.h"
#include "game/start-menu/StartMenuScene.h"
#include "game/pages/toys/ToysPageScene.h"
#include "game/grown-ups/GrownUpsScene.h"
#include "game/pages/angles/AnglesPageScene.h"
#include "game/pages/animals/AnimalsPageScene.h"
#include "game/pages/boats/BoatsPageScene.h"
#include "game/pages/robots/RobotsPageScene.h"
#include "game/pages/fiord/FiordPageScene.h"
#include "game/pages/tower/TowerPageScene.h"
#include "game/pages/submarine/SubmarinePageScene.h"
#include "game/pages/ufo/UfoPageScene.h"
#include "game/pages/wardrobe/WardrobePageScene.h"
#include "game/pages/shop/ShopPageScene.h"
#include "game/pages/monkey/MonkeyPageScene.h"
#include "game/pages/sandpit/SandpitPageScene.h"
#include "game/pages/circus/CircusPageScene.h"
#include "game/pages/professions/ProfessionsPageScene.h"
#include "game/shop/PlimoShopPage.h"
#include "game/shop/PlimoShopScene.h"
#include "game/sorting-core/CoinsWidget.h"
#include "game/start-menu/StartMenuPage.h"

#include <algorithm>
#include <array>
#include <memory>
#include <thread>
#include <utility>
#include <tuple>
#include <vector>

namespace game {

namespace {
using namespace engine;

// The languages besides English whose words the game's pictures carry.
constexpr std::array<engine::SystemLanguage, 4> Translations{engine::SystemLanguage::German, engine::SystemLanguage::French,
                                                            engine::SystemLanguage::Spanish, engine::SystemLanguage::Portuguese};

constexpr Color Ink{0x3a / 255.0f, 0x2a / 255.0f, 0x22 / 255.0f, 1};
struct PageArt {
    const char* name;
    const char* background; // relative to the resources folder
    const char* title;
    const char* button; // sprite of the gallery atlas
    const char* buttonText;
};

// The countdown balloon of child-locked buttons. The tail's tip is the balloon's origin; the
// body lies below and to the right of it until the balloon turns toward the screen's centre.
std::shared_ptr<Prefab> MakeChildLockTemplate(const SceneArt& art) {
    // Held by a shared pointer because the prefab's recipe runs after this function has returned,
    // and both localizers of every balloon use the same registry. The balloon's fields are
    // registered once, before any localizer looks one up by name.
    auto fields = std::make_shared<FieldRegistry>();
    orvanta::UIChildLockBannerBalloon::RegisterFields(*fields);
    return Prefab::Create("ChildLockBalloon", [atlas = art.childLock, fields](SceneObject& root) {
        Scene& scene = root.GetScene();
        root.AddComponent<UIPanel>();
        auto& balloon = root.AddComponent<orvanta::UIChildLockBannerBalloon>();
        SceneObject& background = scene.CreateObject("Background", &root.GetTransform());
        // The art is drawn at 3/4 of its size, so the balloon takes about a quarter of the screen's
        // width.
        background.GetTransform().SetLocalPosition({112.5f, -75, 0});
        // Text is a sibling of the background, not its child, so this scale does not reach the
        // words; they have their own.
        background.GetTransform().SetLocalScale({0.75f, 0.75f, 1});
        auto& picture = background.AddComponent<UISprite>();
        picture.SetAtlas(atlas);
        picture.SetSpriteName("balloon_background");
        picture.MakePixelPerfect();
        picture.SetDepth(0);
        SceneObject& text = scene.CreateObject("Text", &root.GetTransform());
        text.GetTransform().SetLocalPosition({112.5f, -92, 0});
        text.GetTransform().SetLocalScale({0.68f, 0.68f, 1});
        SceneObject& seconds = scene.CreateObject("Seconds", &text.GetTransform());
        // Measured in the units of Text, which is scaled by 0.68: -125 becomes -85, so the digit
        // sits at 112.5 - 85 = 27.5 to the right of the tail's tip.
        seconds.GetTransform().SetLocalPosition({-125, 0, 0});
        auto& digit = seconds.AddComponent<UISprite>();
        digit.SetAtlas(atlas);
        // No sprite name is set for the digit here; the balloon reaches this sprite through its
        // Seconds field.
        digit.SetDepth(1);
        SceneObject& suffix = scene.CreateObject("Suffix", &text.GetTransform());
        suffix.GetTransform().SetLocalPosition({-72, -10, 0});
        auto& word = suffix.AddComponent<UISprite>();
        word.SetAtlas(atlas);
        // Anchored at its left edge, so a longer word in another language grows away from the
        // digit instead of over it.
        word.SetPivot(UIPivot::Left);
        word.SetDepth(1);
        balloon.Background = &background.GetTransform();
        balloon.Text = &text.GetTransform();
        balloon.Seconds = &digit;
        balloon.Suffix = &word;
        // The word after the count in the current language; English where a language has none.
        for (const auto& [field, english] : {std::pair{"SingularSuffixName", balloon.SingularSuffixName},
                                              std::pair{"PluralSuffixName", balloon.PluralSuffixName}}) {
            // One localizer for each of the two name fields. TargetField must match a name
            // registered by RegisterFields above.
            auto& words = root.AddComponent<orvanta::ComponentLockalizer>();
            words.TargetComponent = &balloon;
            words.TargetType = "UIChildLockBannerBalloon";
            words.TargetField = field;
            words.Fields = fields;
            // The English name is the balloon's own default, read from the component, so it is
            // written in one place only.
            words.DefaultValue = orvanta::SerializableValue::OfString(english);
            for (const engine::SystemLanguage language : Translations) {
                // The two lists are read side by side: the value at an index belongs to the
                // language at the same index, so they must grow together. A name N and a language
                // code c give the sprite name N_c, and the child-lock atlas needs a picture under
                // that name for each entry of Translations.
                words.LanguageObjectPair.push_back(language);
                words.LocalizationValues.push_back(orvanta::SerializableValue::OfString(
                    english + "_" + std::string(engine::LanguageCode(language))));
            }
        }
    });
}

// The cover of page changes made behind the loading screen; stored hidden.
std::shared_ptr<Prefab> MakeLoadingTemplate(const SceneArt& art) {
    return Prefab::Create("Loading", [art](SceneObject& root) {
        Scene& scene = root.GetScene();
        // Below the splash screen's 100, so the splash stays on top if both are shown.
        root.AddComponent<UIPanel>().SetDepth(90);
        SceneObject& content = SceneKit::MakeScaledContent(scene, root, "Content");
        UITexture& cover = SceneKit::MakeFullPicture(scene, content, art, "Art/Loading/loading_cover.svg", 0);
        cover.GetSceneObject().AddComponent<orvanta::LoadingPageSplashScreen>();
        root.SetActive(false);
    });
}

// The start-up card. The loading caption is a texture of its own over the card, so the splash page
// can handle it apart from the background. The art is captured by copy, which keeps the texture
// cache within reach when the recipe runs later.
std::shared_ptr<Prefab> MakeSplashTemplate(const SceneArt& art) {
    return Prefab::Create("Splash", [art](SceneObject& root) {
        Scene& scene = root.GetScene();
        root.AddComponent<UIPanel>().SetDepth(100);
        auto& splash = root.AddComponent<orvanta::SplashScreenPage>();
        SceneObject& content = SceneKit::MakeScaledContent(scene, root, "Content");
        splash.Background = &SceneKit::MakeFullPicture(scene, content, art, "Art/Splash/splash_card.svg", 0);
        SceneObject& caption = scene.CreateObject("Loading", &content.GetTransform());
        caption.GetTransform().SetLocalPosition({0, -480, 0});
        auto& dots = caption.AddComponent<UITexture>();
        dots.SetSvg(art.textures, art.Path("Art/Splash/splash_loading.svg"));
        dots.SetDimensions(420, 60);
        dots.SetDepth(1);
        splash.LoadingTexture = &dots;
    });
}
} // namespace

// Returns with the start menu ready and the other pages still queued, so a caller that needs one
// of them at once has to go through DeferredPages::BuildNow. The resources path is the base for
// the art's relative paths; assets is moved into the application.
Application& GameScene::Build(Scene& scene, KeyValueStore& store, AudioDeviceKind audio,
                              const std::string& resources,
                              std::shared_ptr<AssetFileSystem> assets) {
    Log& log = scene.GetLog();
    scene.CreateObject("Audio").AddComponent<AudioSystem>(AudioDevice::Create(audio, log));
    auto files = std::make_shared<DiskFileSource>();
    SceneArt art;
    art.resources = resources;
    art.files = files;
    art.log = &log;
    art.textures = std::make_shared<TextureCache>(files, log);
    // Pictures are made beside the main thread: two workers, three where the cores allow.
    art.workers = std::make_shared<WorkerPool>(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 3, 4) - 1);
    // The pool above has two workers for up to three cores, and also when the core count is
    // unknown and reported as 0: the clamp gives 3, less one. With eight cores it gives 4, so
    // three workers. The pool is set before the first atlas is made, and the scene shares it with
    // the texture cache.
    art.textures->SetWorkers(art.workers);
    scene.SetWorkers(art.workers);
    art.gallery = art.MakeAtlas("Gallery");
    art.buttons = art.MakeAtlas(Application::ButtonsAtlasPath);
    art.childLock = art.MakeAtlas("Art/ChildLock");
    art.popups = art.MakeAtlas("Art/Popups");
    art.particles = art.MakeAtlas(CorrectAnswerBurst::AtlasFolder);
    // Fills two fields of the art: the template as the result and its atlas through the pointer,
    // so the atlas can be packed before a level is finished.
    art.activityFinish = ActivityFinishScene::Build(art, &art.activityFinishAtlas);
    art.hatsPopup = HatsPopupScene::Build(art);
    art.rewardPopup = RewardPopupScene::Build(art);

    // The default font and the camera live on the root, and everything the player sees is built
    // below it, through the application object.
    SceneObject& rootObject = scene.CreateObject("UI Root");
    rootObject.AddComponent<UIRoot>().SetDefaultFont(Font::OpenDefault(log));
    rootObject.AddComponent<UICamera>();

    SceneObject& appObject = scene.CreateObject("Application", &rootObject.GetTransform());
    auto& app = appObject.AddComponent<Application>(store);
    auto& localizer = appObject.AddComponent<orvanta::AppLocalizer>();
    localizer.SupportedLanguages = {engine::SystemLanguage::English};
    // English stands first and is the fallback of the balloon's words; with the four translations
    // the list has five languages. A language added to Translations is offered here and expected
    // by the balloon at the same time.
    localizer.SupportedLanguages.insert(localizer.SupportedLanguages.end(), Translations.begin(), Translations.end());
    app.Assets = std::move(assets);
    app.ButtonsAtlas = art.buttons;
    app.ParticlesAtlas = art.particles;
    app.ChildLockTemplate = MakeChildLockTemplate(art);
    app.LoadingSplashScreenTemplate = MakeLoadingTemplate(art);
    app.SplashScreenTemplate = MakeSplashTemplate(art);
    app.PopUpTemplate = PopUpTemplates::Text(art.popups, art.gallery, art.buttons);
    app.ImagePopUpTemplate = PopUpTemplates::Image(art.popups, art.gallery, art.buttons);
    app.InputPopUpTemplate = PopUpTemplates::Input(art.popups, art.gallery, art.buttons);
    // The promotion atlas is used by this template alone, so it is not kept in the art like the
    // others.
    app.CorvilloPopUpTemplate = PopUpTemplates::Corvillo(art.MakeAtlas("Art/Promotion"), art.buttons);
    PopupShowcase& showcase = appObject.AddComponent<PopupShowcase>();
    showcase.HatsTemplate = art.hatsPopup;
    showcase.RewardTemplate = art.rewardPopup;
    showcase.Textures = art.textures;
    showcase.ImagePicture = art.Path("Art/Splash/splash_card.svg");
    showcase.NewsPicture = art.Path("Promotion/tobbar.svg");

    // Only the start menu is built before the first frame; its play button finds the map
    // once the map is built.
    StartMenuPage& startMenu = StartMenuScene::Build(scene, appObject, art, nullptr);
    // Borrowed from the start menu, so this has to follow StartMenuScene::Build.
    app.RateUsTemplate = startMenu.RateUsTemplate;
    app.StartPage = &startMenu;
    // The search includes inactive objects, as true asks, and may find nothing; the step that sets
    // the button's target tests for that.
    auto* play = startMenu.GetSceneObject().GetComponentInChildren<orvanta::UIButtonNavigateTo>(true);
    // One line per page; each is built in a frame of its own after the first (see
    // DeferredPages), under a parent that stands in for the application's object.
    auto& deferred = appObject.AddComponent<DeferredPages>();
    // The parameter is auto because the Build functions return different page types; the step
    // drops the result. The art is copied into each step, since the steps run after this function
    // has returned and its local art is gone. A field of the art set below this line would not
    // reach the pages.
    auto page = [&deferred, art](auto build) {
        deferred.Steps.push_back([art, build](SceneObject& appObject) { build(appObject, art); });
    };
    // The order of these lines is the order of building. There are fifteen mini-games, then the
    // map with the shop, then the grown-ups' page: seventeen steps. The first update builds
    // nothing, so without any touch the pages are complete on the eighteenth.
    page(&ToysPageScene::Build);
    page(&BoatsPageScene::Build);
    page(&tower::TowerPageScene::Build);
    page(&submarine::SubmarinePageScene::Build);
    page(&UfoPageScene::Build);
    page(&WardrobePageScene::Build);
    page(&AnimalsPageScene::Build);
    page(&shop::ShopPageScene::Build);
    page(&RobotsPageScene::Build);
    page(&monkey::MonkeyPageScene::Build);
    page(&angles::AnglesPageScene::Build);
    page(&SandpitPageScene::Build);
    page(&FiordPageScene::Build);
    page(&circus::CircusPageScene::Build);
    page(&professions::ProfessionsPageScene::Build);
    // The map finds the mini-game pages built above by their game names.
    deferred.Steps.push_back([&scene, art, play = Ref<orvanta::UIButtonNavigateTo>(play)](SceneObject& appObject) {
        // The scene is captured by reference and must outlive the queued steps. This step has to
        // stay below the mini-games, because the map looks for pages that already exist.
        LevelSelectionPage& map = LevelMapScene::Build(scene, appObject, art);
        // Until this line the play button leads nowhere. A tap cannot come too early:
        // DeferredPages updates ahead of the components that handle taps and builds everything
        // left as soon as a finger goes down.
        if (play) play->TargetPanel = &map.GetSceneObject();
        PlimoShopPage& shop = PlimoShopScene::Build(scene, appObject, art);
        // The shop is built in the same step as the map because the map's coins widget needs it as
        // the page to open.
        if (map.CoinsWidget) map.CoinsWidget->TargetPage = &shop;
    });
    // Last in the queue, so finishing this step also hides each built page and then switches on
    // their common parent.
    page(&GrownUpsScene::Build);
    return app;
}

} // namespace game
