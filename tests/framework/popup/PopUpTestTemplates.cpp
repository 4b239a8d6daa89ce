/*
 * Builds popup templates in code, so that tests need no asset files. A public function returns a
 * prefab with a callback that adds the popup component to a root object, creates the child objects
 * and stores pointers to them in the popup's fields. Small helpers make the recurring parts, and
 * FillText adds the card and buttons that the text and input popups have in common. Several sizes,
 * colours and font sizes set here are the starting values of numbers expected in the tests, so
 * changing one means changing both.
 */
#include "tests/framework/popup/PopUpTestTemplates.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIStretch.h"
#include "engine/ui/UITexture.h"
#include "framework/pages/UIButtonLockable.h"
#include "framework/pages/UIButtonSimple.h"
#include "framework/popup/ImagePopUp.h"
#include "framework/popup/InputPopUp.h"
#include "framework/popup/SimpleImagePopUp.h"
#include "framework/popup/TextPopUp.h"

#include <type_traits>
#include <utility>

namespace test {

namespace {
using namespace engine;

SceneObject& Child(SceneObject& parent, const char* name) {
    return parent.GetScene().CreateObject(name, &parent.GetTransform());
}

// Starts fully transparent, because the popup fades it in. The stretch has no container set,
// unlike those of the buttons.
UIWidget& Veil(SceneObject& root) {
    SceneObject& o = Child(root, "Background");
    auto& w = o.AddComponent<UIWidget>();
    w.SetAlpha(0);
    o.AddComponent<UIStretch>();
    return w;
}

// A button on the card: plate stretched and anchored to the card, a collider, a label.
SceneObject& Button(SceneObject& parent, const char* name, UIWidget& card, UILabel** label) {
    SceneObject& o = Child(parent, name);
    // Depths stack the parts: card 1, button plate 2, button label 3. A plate at the card's depth
    // could disappear behind it.
    o.AddComponent<UIWidget>().SetDepth(2);
    // The label argument is also a switch. Null gives a button without text or stretch, whose size
    // the caller sets, as the cross does.
    if (label) {
        auto& stretch = o.AddComponent<UIStretch>();
        stretch.SetContainer(&card);
        stretch.SetRelativeSize({0.3f, 0.17f});
    }
    auto& anchor = o.AddComponent<UIAnchor>();
    anchor.SetContainer(&card);
    // Only a starting place, centred near the bottom of the card. The popup moves the button when
    // its number of buttons is set.
    anchor.SetRelativeOffset({0, -0.3f});
    o.AddComponent<BoxCollider>();
    o.AddComponent<orvanta::UIButtonSimple>();
    if (label) {
        *label = &Child(o, "Label").AddComponent<UILabel>();
        (*label)->SetDepth(3);
    }
    return o;
}

// Two levels, because the layout is what slides. The card lies inside it, and the buttons are
// added to the layout too, so that they travel along. The caller gets the layout through the
// reference and the card as the result.
SceneObject& Card(SceneObject& root, SceneObject*& layout) {
    layout = &Child(root, "PopUpLayout");
    SceneObject& card = Child(*layout, "PopUpWidget");
    card.AddComponent<UIWidget>().SetDepth(1);
    card.AddComponent<UIStretch>();
    return card;
}

// y is a share of the card's height counted from its middle: 0.3 puts a title in the upper part,
// just as -0.3 puts the buttons in the lower one.
UILabel& AnchoredLabel(SceneObject& parent, const char* name, UIWidget& card, float y) {
    SceneObject& o = Child(parent, name);
    auto& label = o.AddComponent<UILabel>();
    label.SetDepth(2);
    auto& anchor = o.AddComponent<UIAnchor>();
    anchor.SetContainer(&card);
    anchor.SetRelativeOffset({0, y});
    return label;
}

// A template, because both popup types have these fields under the same names. The card goes back
// through cardOut and isn't stored here, as only the text popup's builder assigns it to a field.
template <class P> void FillText(SceneObject& root, P& popup, UIWidget*& cardOut) {
    SceneObject* layout = nullptr;
    SceneObject& cardObject = Card(root, layout);
    auto& card = *cardObject.GetComponent<UIWidget>();
    cardOut = &card;
    popup.PopUpLayout = layout;
    UILabel* ok = nullptr;
    UILabel* cancel = nullptr;
    UILabel* later = nullptr;
    popup.OkButton = &Button(*layout, "OkButton", card, &ok);
    popup.CancelButton = &Button(*layout, "CancelButton", card, &cancel);
    popup.LaterButton = &Button(*layout, "LaterButton", card, &later);
    SceneObject& cross = Button(*layout, "CrossCancel", card, nullptr);
    // The shared button code leaves the anchor on its default side, so the corner has to be chosen
    // here. The 40 x 30 below is the base of the 64 x 45 touch area expected in the tests.
    cross.GetComponent<UIAnchor>()->SetSide(UIAnchor::Side::TopRight);
    cross.GetComponent<UIWidget>()->SetDimensions(40, 30);
    popup.CrossCancel = &cross;
    // Resolved at compile time, so the label fields are required of TextPopUp alone. For the other
    // type the labels still exist as children of their buttons, but the popup gets no pointer to
    // them.
    if constexpr (std::is_same_v<P, orvanta::TextPopUp>) {
        popup.OkButtonLable = ok;
        popup.CancelButtonLable = cancel;
        popup.LaterButtonLabel = later;
    }
}
} // namespace

std::shared_ptr<Prefab> PopUpTestTemplates::Text() {
    return Prefab::Create("TextPopUp", [](SceneObject& root) {
        root.AddComponent<UIPanel>();
        auto& popup = root.AddComponent<orvanta::TextPopUp>();
        popup.Background = &Veil(root);
        UIWidget* card = nullptr;
        // Must come before the lines below, since it sets both PopUpLayout and card, which they
        // dereference.
        FillText(root, popup, card);
        popup.PopUpWidget = card;
        SceneObject& header = Child(*popup.PopUpLayout, "Header");
        // A second panel inside the layout: it slides with the card but has its own depth and
        // alpha, which the popup has to set separately.
        popup.HeaderPanel = &header.AddComponent<UIPanel>();
        popup.Title = &AnchoredLabel(header, "Title", *card, 0.3f);
        popup.Message = &AnchoredLabel(*popup.PopUpLayout, "Message", *card, 0.05f);
    });
}

std::shared_ptr<Prefab> PopUpTestTemplates::Input() {
    return Prefab::Create("InputPopUp", [](SceneObject& root) {
        root.AddComponent<UIPanel>();
        auto& popup = root.AddComponent<orvanta::InputPopUp>();
        popup.Background = &Veil(root);
        UIWidget* card = nullptr;
        FillText(root, popup, card);
        popup.Message = &AnchoredLabel(*popup.PopUpLayout, "Message", *card, 0.2f);
        // The popup passes this size on to the input field, where a test looks for 40.
        popup.Message->SetFontSize(40);
        SceneObject& field = Child(*popup.PopUpLayout, "Input");
        field.AddComponent<UIWidget>().SetDimensions(400, 60);
        field.AddComponent<BoxCollider>();
        auto& input = field.AddComponent<UIInput>();
        // The label is a child of the field and shows its text. No font size is set here, so that
        // the copy from the message can be noticed.
        input.SetLabel(&Child(field, "Text").AddComponent<UILabel>());
        popup.Input = &input;
    });
}

namespace {
std::shared_ptr<Prefab> ImageTemplate(bool withPanel) {
    // The flag is captured by value, because the callback may be kept after this function has
    // returned.
    return Prefab::Create("ImagePopUp", [withPanel](SceneObject& root) {
        if (withPanel) root.AddComponent<UIPanel>();
        auto& popup = root.AddComponent<orvanta::ImagePopUp>();
        popup.Background = &Veil(root);
        SceneObject& picture = Child(root, "Message");
        auto& texture = picture.AddComponent<UITexture>();
        texture.SetDepth(1);
        popup.Message = &texture;
        // Pairs each name with the address of the popup's field, so one loop can both create a
        // button and store it. The buttons are children of the picture and move with it. They get
        // no size or offset here, as the popup works these out from the picture and the number of
        // buttons.
        for (auto [name, field] : {std::pair{"YesButton", &popup.YesButton},
                                   std::pair{"CancelButton", &popup.CancelButton},
                                   std::pair{"LaterButton", &popup.LaterButton}}) {
            SceneObject& b = Child(picture, name);
            b.AddComponent<UIWidget>().SetDepth(2);
            b.AddComponent<UIAnchor>();
            b.AddComponent<BoxCollider>();
            b.AddComponent<orvanta::UIButtonSimple>();
            *field = &b;
        }
        SceneObject& close = Child(picture, "CloseButton");
        close.AddComponent<UIWidget>().SetDimensions(50, 50);
        close.AddComponent<BoxCollider>();
        popup.CloseButton = &close;
    });
}
} // namespace

std::shared_ptr<Prefab> PopUpTestTemplates::Image() {
    return ImageTemplate(true);
}
std::shared_ptr<Prefab> PopUpTestTemplates::ImageWithoutPanel() {
    return ImageTemplate(false);
}

std::shared_ptr<Prefab> PopUpTestTemplates::SimpleImage() {
    return Prefab::Create("SimpleImagePopUp", [](SceneObject& root) {
        root.AddComponent<UIPanel>();
        auto& popup = root.AddComponent<orvanta::SimpleImagePopUp>();
        auto& veil = Veil(root);
        // An uneven colour with alpha 0, so that a fade which overwrites the colour as well would
        // be noticed.
        veil.SetColor({0.2f, 0.3f, 0.4f, 0});
        popup.Background = &veil;
        SceneObject& card = Child(root, "PopUpWidget");
        auto& cardWidget = card.AddComponent<UIWidget>();
        // Fixed sizes and no stretches in this template, so the card is the same on any screen.
        cardWidget.SetDimensions(600, 400);
        popup.PopUpWidget = &cardWidget;
        auto button = [&card](const char* name) -> SceneObject& {
            SceneObject& b = Child(card, name);
            b.AddComponent<UIWidget>().SetDimensions(120, 80);
            // The collider takes its size from the widget, so the dimensions must be set before
            // it.
            b.AddComponent<BoxCollider>().ResizeToWidget();
            return b;
        };
        // Yes is a lockable button and the other three are simple ones, matching the types of the
        // popup's fields.
        popup.YesButton = &button("YesButton").AddComponent<orvanta::UIButtonLockable>();
        popup.LaterButton = &button("LaterButton").AddComponent<orvanta::UIButtonSimple>();
        popup.CancelButton = &button("CancelButton").AddComponent<orvanta::UIButtonSimple>();
        popup.CancelCrossButton =
            &button("CancelCrossButton").AddComponent<orvanta::UIButtonSimple>();
    });
}

} // namespace test
