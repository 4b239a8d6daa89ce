/*
 * Builds the part that the map's popups have in common under a given root, and stores the veil,
 * card, scaler and cancel button in the popup's fields. The caller hangs its own pictures on the
 * returned card, as RewardPopupScene does. Within the panel the veil has depth 0, the card 1 and
 * the cross 20, so content belongs in between.
 */
#include "game/levels-map/MapPopupFrame.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Atlas.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIFilledRect.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIStretch.h"
#include "framework/layout/Scaler.h"
#include "framework/pages/UIButtonSimple.h"
#include "game/levels-map/CustomImagePopup.h"
#include "game/media/ButtonSound.h"
#include "game/scene/SceneArt.h"

namespace game {

using namespace engine;

UISprite& MapPopupFrame::Build(SceneObject& root, CustomImagePopup& popup, const SceneArt& art,
                               const std::shared_ptr<engine::Atlas>& atlas) {
    Scene& scene = root.GetScene();
    root.AddComponent<UIPanel>().SetDepth(PopUpDepth);

    // The veil does not fade with these popups, so it is laid at its full strength.
    SceneObject& veilObject = scene.CreateObject("Background", &root.GetTransform());
    auto& veil = veilObject.AddComponent<UIFilledRect>();
    // The alpha is read once, here, so the popup must hold its final value before Build is called.
    veil.SetColor({0.08f, 0.07f, 0.1f, popup.MaxAlphaForGrayBackground});
    veil.SetDepth(0);
    veilObject.AddComponent<UIStretch>();
    // Far larger than the design canvas, so touches beside the card land on the veil whatever the
    // screen's shape.
    veilObject.AddComponent<BoxCollider>().SetSize({100000, 100000, 0});
    popup.Background = &veil;

    SceneObject& cardObject = scene.CreateObject("PopUpWidget", &root.GetTransform());
    auto& card = cardObject.AddComponent<UISprite>();
    card.SetAtlas(atlas);
    card.SetSpriteName("hats_card");
    card.SetDimensions(1400, 1040);
    card.SetDepth(1);
    auto& scaler = cardObject.AddComponent<orvanta::Scaler>();
    scaler.IsUniform = true;
    scaler.SourceSize = {2560, 1536};
    scaler.WorkareaSize = {2048, 1152};
    popup.PopUpWidget = &card;
    popup.Scaler = &scaler;

    SceneObject& cancel = scene.CreateObject("CancelButton", &cardObject.GetTransform());
    // The card reaches 700 and 520 from its middle; the 150 wide cross centred here reaches 685
    // and 505, 15 inside both edges. As the card's child it scales along with it.
    cancel.GetTransform().SetLocalPosition({610, 430, 0});
    auto& cross = cancel.AddComponent<UISprite>();
    cross.SetAtlas(art.buttons);
    cross.SetSpriteName("close");
    cross.SetDimensions(150, 150);
    cross.SetDepth(20);
    cancel.AddComponent<BoxCollider>().ResizeToWidget();
    cancel.AddComponent<UIButton>(); // the pressed tint
    cancel.AddComponent<ButtonSound>();
    popup.CancelButton = &cancel.AddComponent<orvanta::UIButtonSimple>();
    return card;
}

} // namespace game
