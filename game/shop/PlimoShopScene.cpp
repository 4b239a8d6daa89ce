/*
 * Builds the object tree of the shop page and returns its page component with the public
 * references filled in. One loop makes a gift slot and a price tag for each index and ties the two
 * together through one shop item, so the order of ShopItems follows the gift index. The coins
 * widget and the back button come after the gifts, and the page art is listed last, when the whole
 * tree stands.
 */
#include "game/shop/PlimoShopScene.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/FieldRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Atlas.h"
#include "engine/render/TextAlignment.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "framework/pages/UIButtonGoBack.h"
#include "framework/pages/UIButtonSimple.h"
#include "game/media/ButtonSound.h"
#include "game/scene/CoinsWidgetScene.h"
#include "game/scene/SceneArt.h"
#include "game/scene/SceneKit.h"
#include "game/shop/PlimoShopItem.h"
#include "game/shop/PlimoShopPage.h"
#include "game/sorting-core/CoinsWidget.h"

#include <string>

namespace game {

using namespace engine;

namespace {
constexpr const char* AtlasFolder = "Art/PlimoShop";
constexpr const char* Background = "Backgrounds/plimo_shop.svg";
constexpr const char* ShakeClip = "Clips/PlimoShop/shop_gift_shake.json";
// The order links a name to its picture: entry 0, "scarf", goes with sprite shop_gift_1 and entry
// 4, "bell", with shop_gift_5.
constexpr const char* GiftNames[PlimoShopPage::GiftsCount] = {"scarf", "sunglasses", "kite", "rocket", "bell"};
// The gifts stand on the room's shelf (its top 100 units below the centre), 420 apart, inside
// the always-visible 2048 x 1152; their tags hang in front of the shelf.
constexpr float GiftsSpacing = 420;
constexpr float GiftsY = 50;
constexpr float TagY = -245;
constexpr int BackgroundDepth = 0;
constexpr int GiftDepth = 2;
constexpr int TagDepth = 4;
constexpr int HudDepth = 20;
constexpr float TagLabelSize = 96;
} // namespace

PlimoShopPage& PlimoShopScene::Build(Scene& scene, SceneObject& app, const SceneArt& art) {
    const std::shared_ptr<Atlas> atlas = art.MakeAtlas(AtlasFolder);
    SceneObject& pageObject = scene.CreateObject("PlimoShop", &app.GetTransform());
    pageObject.AddComponent<UIPanel>();
    auto& page = pageObject.AddComponent<PlimoShopPage>();
    page.RewardPopupTemplate = art.rewardPopup;

    SceneObject& content = SceneKit::MakeScaledContent(scene, pageObject, "Content");
    SceneKit::MakeBackground(scene, content, art, Background, BackgroundDepth);
    FieldRegistry fields;
    // Loaded once before the loop; the five clip players share this one clip.
    const auto shake = AnimationClip::LoadFile(art.Path(ShakeClip), fields, *art.log);

    for (int i = 0; i < PlimoShopPage::GiftsCount; ++i) {
        // Centres the row on x = 0: index 0 stands at (0 - 2) * 420 = -840, index 2 at 0 and index
        // 4 at 840. The 2 is the middle index of five gifts, so another GiftsCount needs another
        // offset.
        const float x = (static_cast<float>(i) - 2) * GiftsSpacing;
        SceneObject& slot = SceneKit::Child(content, std::string("Gift") + std::to_string(i + 1), {x, GiftsY});
        auto& item = slot.AddComponent<PlimoShopItem>();
        item.ItemName = GiftNames[i];
        // The picture moves on a child, so a shake turns it about its own centre.
        SceneObject& picture = SceneKit::Child(slot, "Picture");
        SceneKit::Sprite(picture, atlas, ("shop_gift_" + std::to_string(i + 1)).c_str(), GiftDepth).MakePixelPerfect();
        auto& clips = picture.AddComponent<ClipPlayer>();
        // Keeps the gift still when the page appears; the shake has to be started through
        // item.Shake.
        clips.PlayAutomatically = false;
        clips.AddClip(shake);
        item.Shake = clips;
        // The collider sits on the slot and not on the picture, so the tap area stays put during a
        // shake. At 330 wide and 420 apart, neighbours keep a gap of 90 units.
        slot.AddComponent<BoxCollider>().SetSize({330, 330, 0});
        slot.AddComponent<UIButton>();
        slot.AddComponent<ButtonSound>();
        item.Button = &slot.AddComponent<orvanta::UIButtonSimple>();

        // The tag hangs on the content beside the slot, not under it, so it needs the same x again
        // and can be hidden without touching the gift.
        SceneObject& tag = SceneKit::Child(content, std::string("PriceTag") + std::to_string(i + 1), {x, TagY});
        SceneKit::Sprite(tag, atlas, "shop_price_tag", TagDepth).MakePixelPerfect();
        SceneObject& labelObject = SceneKit::Child(tag, "Price", {48, -12});
        auto& label = labelObject.AddComponent<UILabel>();
        label.SetFontSize(static_cast<int>(TagLabelSize));
        label.SetDimensions(170, 110);
        // The float divisor matters: 0x3a / 255 in integers would be 0, while 58 / 255.0f gives
        // about 0.23.
        label.SetColor({0x3a / 255.0f, 0x2a / 255.0f, 0x22 / 255.0f, 1});
        label.SetAlignment(TextAlignment::Center);
        // One above the tag's own sprite, or the price could be drawn behind it.
        label.SetDepth(TagDepth + 1);
        item.PriceContainer = tag;
        item.PriceLabel = label;
        page.ShopItems.emplace_back(item);
    }

    page.CoinsWidget = CoinsWidgetScene::Build(scene, content.GetTransform(), art, atlas, {800, 460}, HudDepth);
    page.BackButton = SceneKit::MakeCornerButton<orvanta::UIButtonGoBack>(scene, pageObject, art, "Back", "back",
                                                                          orvanta::Position::LeftTop)
                          .GetSceneObject();
    SceneKit::ListPageArt(pageObject);
    return page;
}

} // namespace game
