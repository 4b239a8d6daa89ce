/*
 * Runs a page from arrival to departure. OnNavigatedTo loads the art and starts LoadWait, which
 * ends in OnOnPageLoaded, where IsActiv turns true and OnPageLoaded is raised. On leaving,
 * OnNavigatedFrom and OnNavigatedFromCompleted follow each other, and the loader settings decide
 * which of them unloads the art. The popup makers share AddPopUp, which appends to PopUps; Update
 * relies on that order to find the offer it has just brought up.
 */
#include "framework/pages/NavigationControl.h"

#include "engine/core/Scene.h"
#include "engine/ui/UIPanel.h"
#include "framework/application/EntryPointBase.h"
#include "framework/extensions/SceneObjectExtendedMethods.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/popup/ImagePopUpBase.h"
#include "framework/popup/InputPopUpBase.h"
#include "framework/popup/SimpleImagePopUpBase.h"
#include "framework/popup/TextPopUpBase.h"
#include "framework/promotions/PromotionsHelper.h"
#include "framework/resources-loader/ResourcesLoaderBase.h"
#include "framework/resources-loader/ResourcesLoaderSettingsBase.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <string>

namespace orvanta {

void NavigationControl::OnOnPageLoaded() {
    IsActiv = true;
    OnPageLoaded.Invoke(this, engine::EventArgs{});
}

void NavigationControl::OnNavigatedTo(const std::any&) {
    // A negative wait counts as one second; zero is kept and means no minimum.
    if (WaitTimeLoadScreen < 0) WaitTimeLoadScreen = 1;
    const engine::Clock& clock = GetScene().GetClock();
    const double before = clock.RealtimeSeconds();
    LoadTexturesAndMaterials();
    const double took = clock.RealtimeSeconds() - before;
    // The time spent loading counts towards the wait. With a wait of 1 s, a load of 0.3 s leaves
    // 0.7 s, and one of 1.4 s leaves 0 rather than a negative time.
    StartRoutine(LoadWait(std::max(static_cast<double>(WaitTimeLoadScreen) - took, 0.0)));
}

template <class T> T* NavigationControl::AddPopUp(const engine::Prefab* templ, const char* what) {
    if (!templ) {
        GetScene().GetLog().Error(std::string("no ") + what + "; the popup is not shown",
                                  GetName());
        return nullptr;
    }
    engine::SceneObject& copy =
        SceneObjectExtendedMethods::AddChild(GetScene(), &GetSceneObject(), *templ, false);
    // The kind can only be checked on the copy, which by then hangs under the page; a wrong one
    // has to be destroyed again below.
    T* popup = copy.GetComponent<T>();
    if (!popup) {
        GetScene().GetLog().Error(std::string("the ") + what +
                                      " holds no popup of that kind; the popup is not shown",
                                  GetName());
        GetScene().Destroy(copy);
        return nullptr;
    }
    PopUps.emplace_back(popup);
    GetScene().GetLog().Info("popup shown: " + copy.GetName() + " over " + GetName());
    return popup;
}

namespace {
// Takes a pointer to the member so that each caller names only its template. Without a current
// application it gives null, which AddPopUp reports like a missing template.
const engine::Prefab* Template(std::shared_ptr<const engine::Prefab> EntryPointBase::*field) {
    EntryPointBase* app = EntryPointBase::Current.Get();
    return app ? (app->*field).get() : nullptr;
}
} // namespace

TextPopUpBase* NavigationControl::CreatePopUp() {
    return AddPopUp<TextPopUpBase>(Template(&EntryPointBase::PopUpTemplate), "PopUpTemplate");
}

ImagePopUpBase* NavigationControl::CreateImagePopUp() {
    return AddPopUp<ImagePopUpBase>(Template(&EntryPointBase::ImagePopUpTemplate),
                                    "ImagePopUpTemplate");
}

InputPopUpBase* NavigationControl::CreateInputPopUp() {
    return AddPopUp<InputPopUpBase>(Template(&EntryPointBase::InputPopUpTemplate),
                                    "InputPopUpTemplate");
}

SimpleImagePopUpBase* NavigationControl::CreateSimpleImagePopUp(const engine::Prefab* templ) {
    return AddPopUp<SimpleImagePopUpBase>(templ, "simple image popup template");
}

engine::Routine NavigationControl::LoadWait(double seconds) {
    co_await engine::WaitSeconds(seconds);
    // The page shows when its art is ready and uploaded (the loading cover stays until then).
    // Art that has just become ready is known to be uploaded once a frame has drawn it, so it
    // must be ready two frames running. A texture that cannot be uploaded holds it a second
    // at most.
    for (int frame = 0, readyFrames = 0;; ++frame) {
        // Looked up again on each round, since frames pass in between. A page without loader
        // settings has no art to wait for and leaves at once.
        const ResourcesLoaderSettingsBase* settings = GetResourcesLoaderSettings();
        if (!settings) break;
        const engine::UIPanel* panel = GetSceneObject().GetComponent<engine::UIPanel>();
        // The frame limit covers uploads only; IsPreparing below can hold the page for longer.
        const bool uploading = frame < MaxUploadWaitFrames && panel && panel->HasUploadsPending();
        // Art that is ready on the very first look passes at once. If frame 0 is busy and frames 1
        // and 2 are ready, the count reaches 2 on frame 2 and the loop ends; a busy frame in
        // between sets it back to 0.
        if (settings->IsPreparing() || uploading)
            readyFrames = 0;
        else if (frame == 0 || ++readyFrames >= 2)
            break;
        co_await engine::NextFrame();
    }
    // The report waits for the end of the current frame, so listeners of OnPageLoaded do not run
    // in the middle of it.
    co_await engine::EndOfFrame();
    OnOnPageLoaded();
}

ResourcesLoaderSettingsBase* NavigationControl::GetResourcesLoaderSettings() const {
    return GetSceneObject().GetComponent<ResourcesLoaderSettingsBase>();
}

void NavigationControl::LoadTexturesAndMaterials() {
    // With LoadOnEnable set the page does not start the load itself.
    if (ResourcesLoaderSettingsBase* settings = GetResourcesLoaderSettings();
        settings && !settings->LoadOnEnable)
        settings->LoadAssets();
}

void NavigationControl::UnLoadTextures() {
    if (ResourcesLoaderSettingsBase* settings = GetResourcesLoaderSettings();
        settings && !settings->UnloadOnDisable)
        settings->UnloadAssets();
}

void NavigationControl::OnNavigatedFrom() {
    IsActiv = false;
    // UnloadOnNavigateFromCompleted selects the moment: unset, the art goes here; set, it goes in
    // OnNavigatedFromCompleted. The two tests are opposites, so a setting that stays the same
    // unloads once per departure. UnLoadTextures still skips it when UnloadOnDisable is set.
    if (ResourcesLoaderSettingsBase* settings = GetResourcesLoaderSettings();
        settings && !settings->UnloadOnNavigateFromCompleted)
        UnLoadTextures();
}

void NavigationControl::OnNavigatedFromCompleted() {
    if (ResourcesLoaderSettingsBase* settings = GetResourcesLoaderSettings();
        settings && settings->UnloadOnNavigateFromCompleted)
        UnLoadTextures();
    // Comes after the page's own unload, so that what the page has just let go of can be collected
    // too.
    if (ResourcesLoaderBase* loader = EntryPointBase::ResourcesLoader.get())
        loader->UnloadUnusedAssets();
    // The left page's pixels go back to the system instead of waiting in the heap.
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void NavigationControl::Update() {
    if (!GetScene().GetInput().GetKeyDown(engine::KeyCode::Escape)) return;
    EntryPointBase* app = EntryPointBase::Current.Get();
    NavigationControllerBase* nav = EntryPointBase::NavigationController.get();
    if (!app || !nav) return;
    // Only the shown page answers the key (during a slide two pages are active).
    if (nav->ActivePage() != this) return;
    // Every button of the exit offer ends the app; a second back does too. (The offer once
    // turned the key off for good, so no page answered it again.)
    if (_exitOffer) {
        // Tested before the promotion branch; otherwise a second Escape on the start page would
        // bring up another offer instead of quitting.
        nav->QuitApplication();
        return;
    }
    if (!nav->CanGoBack() && (app->ShowPromotion || app->ShowCorvilloPromo)) {
        // OfferPromotion returns nothing, so a grown list is the sign that a popup appeared. If
        // the count goes from 0 to 1, the last entry is the offer. If it stays the same,
        // _exitOffer is left alone and the next Escape tries again.
        const std::size_t before = PopUps.size();
        OfferPromotion();
        if (PopUps.size() > before) _exitOffer = PopUps.back();
        return;
    }
    if (app->BackNavigationByEscape) GoBackByEscape();
}

void NavigationControl::OfferPromotion() { PromotionsHelper().PreparePromotion(*this); }

void NavigationControl::GoBackByEscape() {
    if (auto& nav = EntryPointBase::NavigationController) nav->GoBack();
}

} // namespace orvanta
