#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventArgs.h"
#include "engine/core/Ref.h"
#include "framework/popup/PopUpBase.h"

#include <any>
#include <vector>

namespace engine {
class Prefab;
}

namespace orvanta {

class ImagePopUpBase;
class InputPopUpBase;
class ResourcesLoaderSettingsBase;
class SimpleImagePopUpBase;
class TextPopUpBase;

// A page or page-like screen: the lifecycle the navigation controller drives, the popups open
// over it and the escape key. The argument of OnNavigatedTo is whatever the caller passed
// (empty for none); each page interprets it.
class NavigationControl : public engine::Component {
public:
    std::vector<engine::Ref<PopUpBase>> PopUps; // oldest first
    bool IsActiv = false;
    float WaitTimeLoadScreen = 1; // seconds from OnNavigatedTo to the loaded report, at least
    engine::Event<NavigationControl*, const engine::EventArgs&> OnPageLoaded;

    virtual void OnOnPageLoaded();
    virtual void OnNavigatedTo(const std::any& arg);
    virtual void OnNavigatedToCompleted() {}
    virtual void OnNavigatedFrom();
    virtual void OnNavigatedFromCompleted();
    virtual void LoadTexturesAndMaterials();
    virtual void UnLoadTextures();
    // The loader settings on the page's own object, or null.
    ResourcesLoaderSettingsBase* GetResourcesLoaderSettings() const;

    // Copy the application's popup template (or the given one) under the page and record it
    // in PopUps; null, with a log line, when there is no template or it holds no such popup.
    TextPopUpBase* CreatePopUp();
    ImagePopUpBase* CreateImagePopUp();
    InputPopUpBase* CreateInputPopUp();
    SimpleImagePopUpBase* CreateSimpleImagePopUp(const engine::Prefab* templ);

protected:
    void Update() override;
    // The escape key on the root page when a promotion may be offered; the promotions come
    // later, so the base only stops the escape from navigating.
    virtual void OfferPromotion();
    virtual void GoBackByEscape();

private:
    template <class T> T* AddPopUp(const engine::Prefab* templ, const char* what);
    engine::Ref<PopUpBase> _exitOffer; // the promotion the back key brought up on the start page
    engine::Routine LoadWait(double seconds);
    static constexpr int MaxUploadWaitFrames = 60;
};

} // namespace orvanta
