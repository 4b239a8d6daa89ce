/*
 * Assembles the object trees of the popups and wires them to the popup components. Each public
 * method returns a Prefab around a function that fills the root it is given: panel and popup
 * component first, then the veil, then the card or picture, then the parts that hang from it. That
 * order matters, because texts, plates and the cross take the card as their container. The
 * function stores what it makes in the popup's fields, which is how the popup reaches its parts
 * later. ListPageArt comes last, when the whole tree stands under the root.
 */
#include "game/scene/PopUpTemplates.h"

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Atlas.h"
#include "engine/render/TextAlignment.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIFilledRect.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIStretch.h"
#include "engine/ui/UITexture.h"
#include "framework/pages/UIButtonLockable.h"
#include "framework/pages/UIButtonSimple.h"
#include "framework/popup/ImagePopUp.h"
#include "framework/popup/InputPopUp.h"
#include "framework/popup/TextPopUp.h"
#include "framework/promotions/CorvilloPopUp.h"
#include "game/media/ButtonSound.h"
#include "game/scene/SceneKit.h"

#include <tuple>

namespace game {

namespace {
using namespace engine;

// Color takes channels from 0 to 1, so the bytes are divided by 255: 0x3a is 58, and 58 / 255 is
// about 0.23.
constexpr Color Ink{0x3a / 255.0f, 0x2a / 255.0f, 0x22 / 255.0f, 1};
constexpr int PopUpDepth = 50; // above the pages, below the loading screen and the splash


// The grey veil over the page; taps beside the dialog land on it, not on the page behind.
UIWidget& Veil(SceneObject& root) {
    SceneObject& veilObject = SceneKit::Child(root, "Background");
    auto& veil = veilObject.AddComponent<UIFilledRect>();
    veil.SetDepth(0);
    // The alpha of 0 makes the veil invisible as built. The callers store it in the popup's
    // Background, through which its colour can be changed later.
    veil.SetColor({0.08f, 0.07f, 0.1f, 0});
    veilObject.AddComponent<UIStretch>();
    // A fixed, oversized box rather than the widget's own size, so the touch area does not depend
    // on what the stretch has worked out.
    veilObject.AddComponent<BoxCollider>().SetSize({100000, 100000, 0});
    return veil;
}

// Makes the close button in the top right corner of `card`, moved 30 in on both axes. The card is
// only the anchor's container; the object itself becomes a child of `parent`, so it shows and
// hides with that.
SceneObject& Cross(SceneObject& parent, const std::shared_ptr<Atlas>& buttons, UIWidget& card) {
    SceneObject& cross = SceneKit::Child(parent, "CrossCancel");
    SceneKit::Sprite(cross, buttons, "close", 5).SetDimensions(96, 96);
    auto& anchor = cross.AddComponent<UIAnchor>();
    anchor.SetContainer(&card);
    anchor.SetSide(UIAnchor::Side::TopRight);
    anchor.SetPixelOffset({-30, -30});
    // Has to follow SetDimensions above, since the collider takes its size from the widget.
    cross.AddComponent<BoxCollider>().ResizeToWidget();
    cross.AddComponent<UIButton>();
    cross.AddComponent<orvanta::UIButtonSimple>();
    return cross;
}


// Sets only what the popup labels share. Overflow is left to the caller: the plates and the typed
// text choose ResizeFreely, while CardText gets its width from a stretch.
UILabel& Label(SceneObject& object, Color color, int depth) {
    auto& label = object.AddComponent<UILabel>();
    label.SetColor(color);
    label.SetAlignment(TextAlignment::Center);
    label.SetDepth(depth);
    return label;
}

// A plate with a word, stretched and anchored to the dialog card; the popup lays it out.
SceneObject& Plate(SceneObject& parent, const char* name, const std::shared_ptr<Atlas>& gallery,
                   const char* sprite, UIWidget& card, UILabel*& label) {
    // The label goes out through the reference parameter because the return value is already the
    // button object. The sprite is sliced, so its corners keep their shape when the plate is
    // stretched.
    SceneObject& button = SceneKit::Child(parent, name);
    SceneKit::Sprite(button, gallery, sprite, 3).SetType(UISprite::Type::Sliced);
    auto& stretch = button.AddComponent<UIStretch>();
    stretch.SetContainer(&card);
    // Shares of the card, not units: on a card of 1000 by 600 the plate becomes 340 by 102.
    stretch.SetRelativeSize({0.34f, 0.17f});
    auto& anchor = button.AddComponent<UIAnchor>();
    anchor.SetContainer(&card);
    // Again a share of the card: with a height of 600 the plate sits 180 below the centre. The
    // horizontal share is 0 for every plate, so the three plates of a dialog lie on top of each
    // other until the popup spreads them.
    anchor.SetRelativeOffset({0, -0.3f});
    // Left without a size, unlike the cross's collider: the plate has no fixed dimensions here,
    // only its share of the card.
    button.AddComponent<BoxCollider>();
    button.AddComponent<UIButton>(); // the pressed tint
    button.AddComponent<orvanta::UIButtonSimple>();
    SceneObject& text = SceneKit::Child(button, "Label");
    text.GetTransform().SetLocalPosition({0, 4, 0}); // the plate's lower rim is its shadow
    label = &Label(text, {1, 1, 1, 1}, 4);
    label->SetOverflow(UILabel::Overflow::ResizeFreely);
    return button;
}

// Makes a line of text on the card. `y` is a share of the card's height measured from its centre,
// so 0.3 on a card 600 high means 180 above the middle, and a negative value goes below it.
UILabel& CardText(SceneObject& parent, const char* name, UIWidget& card, float y, Color color,
                  int depth) {
    SceneObject& object = SceneKit::Child(parent, name);
    UILabel& label = Label(object, color, depth);
    auto& stretch = object.AddComponent<UIStretch>();
    // Only the width follows the card, at 80 percent of it; the 1 in the relative size has no
    // effect on the height in this style.
    stretch.SetStyle(UIStretch::Style::Horizontal);
    stretch.SetContainer(&card);
    stretch.SetRelativeSize({0.8f, 1});
    auto& anchor = object.AddComponent<UIAnchor>();
    anchor.SetContainer(&card);
    anchor.SetRelativeOffset({0, y});
    return label;
}
} // namespace

std::shared_ptr<Prefab> PopUpTemplates::Text(std::shared_ptr<Atlas> popups,
                                             std::shared_ptr<Atlas> gallery,
                                             std::shared_ptr<Atlas> buttons) {
    // The atlases are captured by value, so the prefab shares ownership and they stay alive as
    // long as it can still build popups.
    return Prefab::Create("PopUp", [popups, gallery, buttons](SceneObject& root) {
        root.AddComponent<UIPanel>().SetDepth(PopUpDepth);
        auto& popup = root.AddComponent<orvanta::TextPopUp>();

        popup.Background = &Veil(root);

        SceneObject& layout = SceneKit::Child(root, "PopUpLayout");
        popup.PopUpLayout = &layout;
        SceneObject& cardObject = SceneKit::Child(layout, "PopUpWidget");
        UISprite& card = SceneKit::Sprite(cardObject, popups, "dialog", 1);
        card.SetType(UISprite::Type::Sliced);
        // No container or relative size is set here, in contrast to the input dialog. The card is
        // handed to the popup as PopUpWidget below.
        cardObject.AddComponent<UIStretch>();
        popup.PopUpWidget = &card;

        // The title gets a panel of its own, at depth 51 against the popup's 50, so it is ordered
        // apart from the card and can be handled through HeaderPanel. It is still anchored to the
        // card, which lives in the other panel.
        SceneObject& header = SceneKit::Child(layout, "Header");
        popup.HeaderPanel = &header.AddComponent<UIPanel>();
        popup.HeaderPanel->SetDepth(PopUpDepth + 1);
        popup.Title = &CardText(header, "Title", card, 0.3f, Ink, 2);
        popup.Message = &CardText(layout, "Message", card, 0.04f, {0, 0, 0, 1}, 2);

        // Plate wants a reference to a plain UILabel pointer, so the labels land in locals first
        // and are copied to the popup's fields once all three plates exist.
        UILabel* ok = nullptr;
        UILabel* cancel = nullptr;
        UILabel* later = nullptr;
        popup.OkButton = &Plate(layout, "OkButton", gallery, "button_green", card, ok);
        popup.CancelButton = &Plate(layout, "CancelButton", gallery, "button_orange", card, cancel);
        popup.LaterButton = &Plate(layout, "LaterButton", gallery, "button_blue", card, later);
        popup.OkButtonLable = ok;
        popup.CancelButtonLable = cancel;
        popup.LaterButtonLabel = later;
        ok->SetText("OK");
        cancel->SetText("Cancel");
        later->SetText("Later");

        popup.CrossCancel = &Cross(layout, buttons, card);
        SceneKit::ListPageArt(root);
    });
}

// Follows the layout of Text with these differences: no title or header panel, a fixed share of
// the screen for the card, a text field below the message, and larger type on the plates.
std::shared_ptr<Prefab> PopUpTemplates::Input(std::shared_ptr<Atlas> popups,
                                              std::shared_ptr<Atlas> gallery,
                                              std::shared_ptr<Atlas> buttons) {
    return Prefab::Create("InputPopUp", [popups, gallery, buttons](SceneObject& root) {
        root.AddComponent<UIPanel>().SetDepth(PopUpDepth);
        auto& popup = root.AddComponent<orvanta::InputPopUp>();
        popup.Background = &Veil(root);
        // The input popup's veil follows the whole progress, so it is lighter in colour.
        popup.Background->SetColor({0.35f, 0.33f, 0.38f, 0});

        SceneObject& layout = SceneKit::Child(root, "PopUpLayout");
        popup.PopUpLayout = &layout;
        SceneObject& cardObject = SceneKit::Child(layout, "PopUpWidget");
        UISprite& card = SceneKit::Sprite(cardObject, popups, "dialog", 1);
        card.SetType(UISprite::Type::Sliced);
        // The card's share is settled here, at 75 percent of the width and 65 percent of the
        // height. The message, field and plates are measured from the card, so changing these
        // numbers rescales all of them.
        cardObject.AddComponent<UIStretch>().SetRelativeSize({0.75f, 0.65f});

        popup.Message = &CardText(layout, "Message", card, 0.28f, Ink, 2);
        popup.Message->SetFontSize(50);

        // Frame sprite, collider and UIInput sit on one object, so the area that takes the tap is
        // the visible field. The typed text is a child label at depth 3, one above the frame's 2;
        // at a lower depth the frame would cover it.
        SceneObject& field = SceneKit::Child(layout, "Input");
        UISprite& frame = SceneKit::Sprite(field, gallery, "field", 2);
        frame.SetType(UISprite::Type::Sliced);
        auto& fieldStretch = field.AddComponent<UIStretch>();
        fieldStretch.SetContainer(&card);
        fieldStretch.SetRelativeSize({0.7f, 0.2f});
        auto& fieldAnchor = field.AddComponent<UIAnchor>();
        fieldAnchor.SetContainer(&card);
        fieldAnchor.SetRelativeOffset({0, 0.02f});
        field.AddComponent<BoxCollider>();
        auto& input = field.AddComponent<UIInput>();
        SceneObject& text = SceneKit::Child(field, "Text");
        UILabel& typed = Label(text, Ink, 3);
        typed.SetOverflow(UILabel::Overflow::ResizeFreely);
        // Tells the input which label shows its text; the label is a separate child object and is
        // connected only by this call.
        input.SetLabel(&typed);
        popup.Input = &input;

        UILabel* ok = nullptr;
        UILabel* cancel = nullptr;
        UILabel* later = nullptr;
        popup.OkButton = &Plate(layout, "OkButton", gallery, "button_green", card, ok);
        popup.CancelButton = &Plate(layout, "CancelButton", gallery, "button_orange", card, cancel);
        popup.LaterButton = &Plate(layout, "LaterButton", gallery, "button_blue", card, later);
        for (auto [label, word] :
             {std::pair{ok, "OK"}, std::pair{cancel, "Cancel"}, std::pair{later, "Later"}}) {
            label->SetText(word);
            label->SetFontSize(50);
        }
        popup.CrossCancel = &Cross(layout, buttons, card);
        // The cross is built so that the popup's CrossCancel field is filled, but it starts
        // switched off: the dialog opens with its plates alone until something activates it.
        popup.CrossCancel->SetActive(false);
        SceneKit::ListPageArt(root);
    });
}

// There is no card in this popup. The picture takes its place: plates and cross are its children,
// and the cross is anchored to its corner, so they move with it.
std::shared_ptr<Prefab> PopUpTemplates::Image(std::shared_ptr<Atlas> popups,
                                              std::shared_ptr<Atlas> gallery,
                                              std::shared_ptr<Atlas> buttons) {
    return Prefab::Create("ImagePopUp", [popups, gallery, buttons](SceneObject& root) {
        root.AddComponent<UIPanel>().SetDepth(PopUpDepth);
        auto& popup = root.AddComponent<orvanta::ImagePopUp>();
        popup.Background = &Veil(root);
        SceneObject& pictureObject = SceneKit::Child(root, "Message");
        // The texture component is left without a texture. Its object is called "Message" and the
        // popup knows it by the field of the same name.
        auto& picture = pictureObject.AddComponent<UITexture>();
        picture.SetDepth(1);
        popup.Message = &picture;
        // The popup sizes and places the plates; each shows its meaning as an icon.
        for (auto [name, plate, icon, field] :
             {std::tuple{"YesButton", "button_green", "yes", &popup.YesButton},
              std::tuple{"CancelButton", "button_orange", "cancel", &popup.CancelButton},
              std::tuple{"LaterButton", "button_blue", "later", &popup.LaterButton}}) {
            // `field` points at a member of the popup, and the end of the loop body stores the new
            // button there. The three members must share one type, since the entries of the list
            // have to be the same kind of tuple.
            SceneObject& button = SceneKit::Child(pictureObject, name);
            SceneKit::Sprite(button, gallery, plate, 3).SetType(UISprite::Type::Sliced);
            // Added bare, with neither container nor offset, because placing the plate is the
            // popup's job.
            button.AddComponent<UIAnchor>();
            button.AddComponent<BoxCollider>();
            button.AddComponent<UIButton>();
            button.AddComponent<orvanta::UIButtonSimple>();
            SceneObject& mark = SceneKit::Child(button, "Icon");
            mark.GetTransform().SetLocalPosition({0, 60, 0}); // the plate pivots at its bottom
            SceneKit::Sprite(mark, buttons, icon, 4).SetDimensions(100, 100);
            *field = &button;
        }
        // The picture is passed where the other dialogs pass their card, so the cross keeps to the
        // picture's corner whatever size the picture gets.
        popup.CloseButton = &Cross(pictureObject, buttons, picture);
        SceneKit::ListPageArt(root);
    });
}

// Unlike the other dialogs, this one has fixed dimensions: the card is 1200 by 800 within a
// content object from MakeScaledContent, and nothing on it is stretched or anchored. Positions of
// the buttons are therefore plain offsets from the card.
std::shared_ptr<Prefab> PopUpTemplates::Corvillo(std::shared_ptr<Atlas> promotion, std::shared_ptr<Atlas> buttons) {
    return Prefab::Create("CorvilloPopUp", [promotion, buttons](SceneObject& root) {
        root.AddComponent<UIPanel>().SetDepth(PopUpDepth);
        auto& popup = root.AddComponent<orvanta::CorvilloPopUp>();
        SceneObject& veilObject = SceneKit::Child(root, "Background");
        auto& veil = veilObject.AddComponent<UIFilledRect>();
        veil.SetColor({0.08f, 0.07f, 0.1f, 0});
        veilObject.AddComponent<UIStretch>();
        veilObject.AddComponent<BoxCollider>().SetSize({100000, 100000, 0});
        popup.Background = &veil;
        SceneObject& content = SceneKit::MakeScaledContent(root.GetScene(), root, "Content");
        SceneObject& card = SceneKit::Child(content, "PopUpWidget");
        UISprite& face = SceneKit::Sprite(card, promotion, "corvillo_card", 1);
        face.SetDimensions(1200, 800);
        popup.PopUpWidget = &face;
        card.AddComponent<BoxCollider>().ResizeToWidget(); // a tap on the card stays on it
        // Makes everything but the component that reports the click, because the two buttons
        // differ there: Yes gets a lockable one and Cancel a simple one. The y of -400 is half the
        // card's height of 800. At x -190 and 190 the centres are 380 apart, so buttons 240 wide
        // leave a gap of 140.
        auto button = [&](const char* name, const char* sprite, float x) -> SceneObject& {
            SceneObject& o = SceneKit::Child(card, name, {x, -400});
            SceneKit::Sprite(o, buttons, sprite, 3).SetDimensions(240, 240);
            o.AddComponent<BoxCollider>().ResizeToWidget();
            o.AddComponent<UIButton>();
            o.AddComponent<ButtonSound>();
            return o;
        };
        auto& yes = button("YesButton", "yes", -190).AddComponent<orvanta::UIButtonLockable>();
        // Must stay on for Yes: this flag asks for the child lock, while Cancel has no lock to
        // pass.
        yes.UseChildLock = true;
        popup.YesButton = &yes;
        popup.CancelButton = &button("CancelButton", "cancel", 190).AddComponent<orvanta::UIButtonSimple>();
        SceneKit::ListPageArt(root);
    });
}

} // namespace game
