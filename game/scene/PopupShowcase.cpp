/*
 * Opens one popup, chosen by name, over the page that is active shortly after the start. Show
 * checks the name and starts the routine Open, which waits and then either passes the name to
 * OpenApplicationPopup or makes a hats or reward popup from this object's templates. Both paths
 * need the navigation controller to have an active page, and the close handlers set here go back
 * through that same controller. The sample options, the news item and the click subscriptions are
 * members because they are used after the call that made them has returned.
 */
#include "game/scene/PopupShowcase.h"

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/NavigationControl.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/pages/UIButtonSimpleBase.h"
#include "framework/popup/ImagePopUpBase.h"
#include "framework/popup/InputPopUpBase.h"
#include "framework/news/ImageNotification.h"
#include "framework/news/NewsDocument.h"
#include "framework/pages/UIButtonLockableBase.h"
#include "framework/popup/SimpleImagePopUpBase.h"
#include "framework/popup/TextPopUp.h"
#include "framework/promotions/CorvilloBannerHelperBase.h"
#include "framework/promotions/PromotionsHelper.h"
#include "game/levels-map/HatsPopup.h"
#include "game/levels-map/RewardPopup.h"
#include "game/options/OptionsProvider.h"

namespace game {

namespace {
constexpr double OpenAfterSeconds = 1.2; // the start page has appeared
constexpr double InitAfterSeconds = 0.2; // as the map does
constexpr const char* SampleTextNews =
    R"({"id":"showcase","type":"text","data":{"title":"New stickers","text":"A new sticker album is out: )"
    R"(forty animals to collect.","ok_button":{"text":"Open","action":"https://example.org/album"},)"
    R"("cancel_button":{"text":"Later"}}})";
constexpr const char* SampleImageNews =
    R"({"id":"showcase","type":"image","data":{"free_package":"com.example.tobbar",)"
    R"("background_x":"https://example.org/tobbar.png"}})";
} // namespace

// Constructor and destructor are defined here, where the types behind the unique_ptr members are
// complete, as destroying them requires.
PopupShowcase::PopupShowcase() = default;
PopupShowcase::~PopupShowcase() = default;

bool PopupShowcase::Show(const std::string& name) {
    // "reward-3" has 8 characters with the digit at index 7; "reward-6" and "reward-12" are
    // refused. Open relies on this test when it reads name[7]. A result of true means only that
    // the name is known and the routine has started, not that the popup came up.
    const bool reward = name == "reward" || (name.size() == 8 && name.starts_with("reward-") &&
                                             name[7] >= '1' && name[7] <= '5');
    if (name != "hats-box" && name != "hats" && !reward && !IsApplicationPopup(name)) {
        GetScene().GetLog().Error("popup showcase: no popup \"" + name +
                                      "\" (hats-box, hats, reward, reward-1 .. reward-5, text, "
                                      "image, input, news-text, news-image, rate, corvillo, promotion)",
                                  GetName());
        return false;
    }
    StartRoutine(Open(name));
    return true;
}

// The name is taken by value: the routine goes on after Show has returned, when a reference to the
// caller's string could be dangling.
engine::Routine PopupShowcase::Open(std::string name) {
    co_await engine::WaitSeconds(OpenAfterSeconds);
    auto& navigation = orvanta::EntryPointBase::NavigationController;
    orvanta::NavigationControl* page = navigation ? navigation->ActivePage() : nullptr;
    if (!page) {
        GetScene().GetLog().Error("popup showcase: no page to open the popup on", GetName());
        co_return;
    }
    if (IsApplicationPopup(name)) {
        if (!OpenApplicationPopup(name))
            GetScene().GetLog().Error("popup showcase: the " + name + " popup could not be made",
                                      GetName());
        co_return;
    }
    // Only the hats and reward names get this far, so whatever does not start with "reward" is one
    // of the two hats cases.
    const bool hats = !name.starts_with("reward");
    orvanta::SimpleImagePopUpBase* created =
        page->CreateSimpleImagePopUp(hats ? HatsTemplate.get() : RewardTemplate.get());
    if (!created) co_return;
    engine::Ref<orvanta::SimpleImagePopUpBase> popup(*created);
    if (popup->CancelButton)
        popup->CancelButton->Click.Add([](orvanta::UIButtonSimpleBase*, const engine::EventArgs&) {
            if (auto& nav = orvanta::EntryPointBase::NavigationController) nav->GoBack();
        });
    if (!hats) {
        if (auto* reward = dynamic_cast<RewardPopup*>(popup.Get())) {
            // The digit becomes a number by subtracting '0': "reward-5" gives gift 5 and badge 5.
            // Plain "reward" has no digit and shows gift 3 with badge 2.
            const int gift = name == "reward" ? 3 : name[7] - '0';
            reward->SetPlimoView(gift);
            reward->SetLevelBadge(name == "reward" ? 2 : gift);
        }
        co_return;
    }
    // The samples go into a store in memory, so showing the popup does not write them to the
    // player's saved progress. The store comes first because the options are built over it.
    _store = std::make_unique<engine::MemoryKeyValueStore>();
    _options = std::make_shared<OptionsProvider>(*_store, GetScene().GetLog(), GetScene().GetClock());
    if (name == "hats-box") {
        // The third hat has been earned (4 levels) and waits; the fourth needs 5.
        _options->SetCurrentPlimoHat(2);
        _options->SetNewHatStep(3);
        _options->SetNeedToNextHat(4);
        _options->SetPlimoHatProgress(4);
        _options->SetOpenNewHat(true);
    } else {
        // A state between two hats: progress stands at 2 of 5 and SetOpenNewHat is not called,
        // whereas the case above has 4 of 4.
        _options->SetCurrentPlimoHat(4);
        _options->SetNewHatStep(4);
        _options->SetNeedToNextHat(5);
        _options->SetPlimoHatProgress(2);
    }
    co_await engine::WaitSeconds(InitAfterSeconds);
    // The cast gives null when the template made some other kind of popup, and Init is then
    // skipped. The options must be filled before this call.
    if (auto* hatsPopup = dynamic_cast<HatsPopup*>(popup.Get())) hatsPopup->Init(_options, [] {});
}

// Keep this list in step with the branches of OpenApplicationPopup: a name added only here would
// end in the text dialog, which is the last case there.
bool PopupShowcase::IsApplicationPopup(const std::string& name) {
    for (const char* own : {"text", "image", "input", "news-text", "news-image", "rate", "corvillo", "promotion"})
        if (name == own) return true;
    return false;
}

// Uses the controller and the page without testing them, so it may be called only after Open has
// found an active page. Returns false when the popup could not be made, which Open then logs.
bool PopupShowcase::OpenApplicationPopup(const std::string& name) {
    orvanta::NavigationControl* page = orvanta::EntryPointBase::NavigationController->ActivePage();
    _closers.clear();
    if (name.starts_with("news-")) {
        // A message as the news server would send it, shown the way the feed shows it.
        auto parsed = orvanta::NewsDocument::Parse(name == "news-text" ? SampleTextNews : SampleImageNews);
        // Parse returns a variant; the pointer is null when it holds something other than a
        // notification.
        auto* made = std::get_if<std::unique_ptr<orvanta::NotificationBase>>(&parsed);
        if (!made) return false;
        _news = std::move(*made);
        // The picture has to be in place before Show below. Without a texture cache the
        // notification is shown with the background it already has.
        if (auto* image = dynamic_cast<orvanta::ImageNotification*>(_news.get())) {
            if (Textures) image->Background = Textures->LoadSvg(NewsPicture, 0.5f);
        }
        return _news->Show(*page);
    }
    if (name == "corvillo") {
        const auto& banner = orvanta::EntryPointBase::CorvilloBannerHelper;
        if (!banner) return false;
        banner->ShowCorvilloBanner(nullptr, true);
        return true;
    }
    if (name == "promotion") {
        // The exit offer of one of the publisher's apps, as the back key brings it up.
        orvanta::EntryPointBase* app = orvanta::EntryPointBase::Current.Get();
        if (!app) return false;
        app->ShowPromotion = true;
        app->Promos = {"tobbar"};
        orvanta::PromotionsHelper().PreparePromotion(*page);
        return true;
    }
    if (name == "rate") {
        orvanta::EntryPointBase* app = orvanta::EntryPointBase::Current.Get();
        // A missing application ends as a null popup too, so the one test below covers both
        // failures.
        orvanta::SimpleImagePopUpBase* popup =
            app ? page->CreateSimpleImagePopUp(app->RateUsTemplate.get()) : nullptr;
        if (!popup) return false;
        // The cast brings the Yes button to the base type of the others, as the list needs a
        // single type. Buttons the template lacks are skipped.
        for (orvanta::UIButtonSimpleBase* button : {static_cast<orvanta::UIButtonSimpleBase*>(popup->YesButton.Get()),
                                                    popup->LaterButton.Get(), popup->CancelButton.Get()})
            if (button) CloseOnClick(&button->GetSceneObject());
        return true;
    }
    if (name == "image") {
        // The picture is loaded before the popup is created, so a failed load leaves no empty
        // popup on the page.
        std::shared_ptr<engine::Texture> picture =
            Textures && !ImagePicture.empty() ? Textures->LoadSvg(ImagePicture, 0.5f) : nullptr;
        if (!picture) return false; // the cache has logged why
        orvanta::ImagePopUpBase* popup = page->CreateImagePopUp();
        if (!popup) return false;
        popup->ShowCloseButton = true;
        popup->Init(std::move(picture), 1);
        for (const auto& button : {popup->YesButton, popup->CloseButton})
            CloseOnClick(button.Get());
        return true;
    }
    // The text and input dialogs share this pointer, so the button words and close handlers below
    // are written once for both.
    orvanta::TextPopUpBase* popup = nullptr;
    if (name == "input") {
        orvanta::InputPopUpBase* input = page->CreateInputPopUp();
        if (!input) return false;
        input->BlockOkButtonIfEmpty = true;
        input->SetMessage("What is your name?");
        input->SetPlaceholder("Type your name");
        popup = input;
    } else {
        popup = page->CreatePopUp();
        if (!popup) return false;
        popup->SetTitle("For grown-ups");
        popup->SetMessage("The settings for parents will live here. Tap OK or the cross to go "
                          "back to the game.");
    }
    popup->SetOkButtonLable("OK");
    popup->SetCancelButtonLable("Cancel");
    popup->SetButtonsCount(2, false);
    // The cross is asked for only if the popup really is a TextPopUp; for another type the cast
    // gives null. CloseOnClick below accepts a null button, so an absent cross does no harm.
    if (auto* text = dynamic_cast<orvanta::TextPopUp*>(popup)) text->SetCrossCancelVisible(true);
    for (const auto& button : {popup->OkButton, popup->CancelButton, popup->CrossCancel})
        CloseOnClick(button.Get());
    return true;
}

// Makes a click on the object's button go one page back. A null object, or one without a button
// component, is ignored. What Subscribe returns is kept in _closers until the next
// OpenApplicationPopup clears the list, and the controller is looked up at the time of the click.
void PopupShowcase::CloseOnClick(engine::SceneObject* object) {
    auto* button = object ? object->GetComponent<orvanta::UIButtonSimpleBase>() : nullptr;
    if (!button) return;
    _closers.push_back(
        button->Click.Subscribe([](orvanta::UIButtonSimpleBase*, const engine::EventArgs&) {
            if (auto& nav = orvanta::EntryPointBase::NavigationController) nav->GoBack();
        }));
}

} // namespace game
