#include "game/scene/GameScene.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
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
#include "game/application/Application.h"
#include "game/scene/DemoPage.h"

#include <algorithm>
#include <memory>

namespace game {

namespace {
using namespace engine;

constexpr float PlayWidth = 2048;
constexpr float PlayHeight = 1152;
constexpr Color Ink{0x3a / 255.0f, 0x2a / 255.0f, 0x22 / 255.0f, 1};

float PlayAreaScale(const Screen& screen) {
    return std::min(static_cast<float>(screen.Width()) / PlayWidth, static_cast<float>(screen.Height()) / PlayHeight);
}

struct PageArt {
    const char* name;
    const char* background; // relative to the resources folder
    const char* title;
    const char* button;     // sprite of the gallery atlas
    const char* buttonText;
};

DemoPage& MakePage(Scene& scene, SceneObject& app, const PageArt& art, const std::string& resources,
                   TextureCache& textures, const std::shared_ptr<Atlas>& atlas) {
    SceneObject& pageObject = scene.CreateObject(art.name, &app.GetTransform());
    pageObject.AddComponent<UIPanel>();
    auto& page = pageObject.AddComponent<DemoPage>();

    const float scale = PlayAreaScale(scene.GetScreen());
    SceneObject& content = scene.CreateObject("Content", &pageObject.GetTransform());
    content.GetTransform().SetLocalScale({scale, scale, 1});

    auto& background = scene.CreateObject("Background", &content.GetTransform()).AddComponent<UITexture>();
    background.SetMainTexture(textures.LoadSvg(resources + "/" + art.background, scale));
    background.MakePixelPerfect();
    background.SetDepth(0);

    SceneObject& titleObject = scene.CreateObject("Title", &content.GetTransform());
    titleObject.GetTransform().SetLocalPosition({0, 330, 0});
    auto& title = titleObject.AddComponent<UILabel>();
    title.SetText(art.title);
    title.SetFontSize(110);
    title.SetDimensions(1600, 130);
    title.SetColor(Ink);
    title.SetAlignment(TextAlignment::Center);
    title.SetDepth(2);

    SceneObject& buttonObject = scene.CreateObject("Button", &content.GetTransform());
    buttonObject.GetTransform().SetLocalPosition({0, -180, 0});
    auto& plate = buttonObject.AddComponent<UISprite>();
    plate.SetAtlas(atlas);
    plate.SetSpriteName(art.button);
    plate.SetType(UISprite::Type::Sliced);
    plate.SetDimensions(460, 190);
    plate.SetDepth(3);
    buttonObject.AddComponent<BoxCollider>().ResizeToWidget();
    page.Button = &buttonObject.AddComponent<UIButton>();
    auto& text = scene.CreateObject("Text", &buttonObject.GetTransform()).AddComponent<UILabel>();
    text.SetText(art.buttonText);
    text.SetFontSize(80);
    text.SetDimensions(420, 100);
    text.SetColor({1, 1, 1, 1});
    text.SetAlignment(TextAlignment::Center);
    text.SetDepth(4);
    return page;
}
} // namespace

Application& GameScene::Build(Scene& scene, KeyValueStore& store, AudioDeviceKind audio, const std::string& resources,
                              std::shared_ptr<AssetFileSystem> assets) {
    Log& log = scene.GetLog();
    scene.CreateObject("Audio").AddComponent<AudioSystem>(AudioDevice::Create(audio, log));
    auto files = std::make_shared<DiskFileSource>();
    auto atlas = std::make_shared<Atlas>(resources + "/Gallery", files, log);
    // The cache only serves the build; the textures live on in the widgets.
    TextureCache textures(files, log);

    SceneObject& rootObject = scene.CreateObject("UI Root");
    rootObject.AddComponent<UIRoot>().SetDefaultFont(Font::OpenDefault(log));
    rootObject.AddComponent<UICamera>();

    SceneObject& appObject = scene.CreateObject("Application", &rootObject.GetTransform());
    auto& app = appObject.AddComponent<Application>(store);
    app.Assets = std::move(assets);

    DemoPage& home = MakePage(scene, appObject, {"Home", "Backgrounds/gallery_sky.svg", "Hello!", "button_green", "Play"},
                              resources, textures, atlas);
    DemoPage& meadow = MakePage(scene, appObject, {"Meadow", "Demo/meadow.svg", "The meadow", "button_orange", "Back"},
                                resources, textures, atlas);
    home.Next = &meadow;
    app.StartPage = &home;
    return app;
}

} // namespace game
