/*
 * Asks for a store rating through a popup and remembers in the options whether to ask again. Init
 * must run before ShowPopUp when no bridge was given, or Yes has none to call. Closing the popup
 * releases its template.
 */
#include "framework/promotions/RateThisAppHelper.h"

#include "framework/application/EntryPointBase.h"
#include "framework/local-storage/OptionsProviderBase.h"
#include "framework/native-plugins/INativePlugin.h"
#include "framework/native-plugins/NativePluginFactory.h"
#include "framework/pages/NavigationControl.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/pages/UIButtonLockableBase.h"
#include "framework/popup/PopUpButtons.h"
#include "framework/popup/SimpleImagePopUpBase.h"
#include "framework/resources-loader/ResourcesLoaderBase.h"

namespace orvanta {

// The options are taken from the registry once, here. If they are not registered by then,
// NeedShowPopUp stays false and ShowPopUp shows nothing.
RateThisAppHelper::RateThisAppHelper(std::shared_ptr<INativePlugin> plugin)
    : _nativePlugin(std::move(plugin)), _options(EntryPointBase::Options) {}
RateThisAppHelper::~RateThisAppHelper() = default;

void RateThisAppHelper::Init() {
    if (!_nativePlugin) _nativePlugin = NativePluginFactory().GetNativePlugin();
}

bool RateThisAppHelper::NeedShowPopUp() const {
    return _options && !_options->GetMbRateWasShowed() && _options->GetLaunchCount() > 3;
}

bool RateThisAppHelper::ShowPopUp() {
    EntryPointBase* app = EntryPointBase::Current.Get();
    NavigationControllerBase* nav = EntryPointBase::NavigationController.get();
    NavigationControl* page = nav ? nav->ActivePage() : nullptr;
    if (!app || !page || !_options) return false;
    // Set before the popup exists, so a popup that goes away without an answer counts as asked.
    // Only Later puts it back to false.
    _options->SetMbRateWasShowed(true);
    SimpleImagePopUpBase* popup = page->CreateSimpleImagePopUp(app->RateUsTemplate.get());
    if (!popup) return false; // the page has said why
    _closed = popup->ClosedEvent.Subscribe([this] {
        UnloadResources();
        OnPopUpClosedEvent();
    });
    std::weak_ptr<OptionsProviderBase> options = _options;
    // The weak pointer keeps the button handlers from extending the life of the options. The
    // answer is still stored after the step back.
    auto answer = [options](bool asked) {
        PopUpButtons::GoBack();
        if (auto o = options.lock()) o->SetMbRateWasShowed(asked);
    };
    PopUpButtons::OnClick(popup->YesButton.Get(), [plugin = _nativePlugin, answer] {
        if (plugin) plugin->RateThisApp();
        answer(true);
    });
    PopUpButtons::OnClick(popup->LaterButton.Get(), [answer] { answer(false); });
    PopUpButtons::OnClick(popup->CancelButton.Get(), [answer] { answer(true); });
    return true;
}

void RateThisAppHelper::UnloadResources() {
    // Dropped before the unload, so that this reference does not keep the template in use.
    if (EntryPointBase* app = EntryPointBase::Current.Get()) app->RateUsTemplate = nullptr;
    if (ResourcesLoaderBase* loader = EntryPointBase::ResourcesLoader.get()) loader->UnloadUnusedAssets();
}

} // namespace orvanta
