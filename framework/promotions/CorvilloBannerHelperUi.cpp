/*
 * Builds the companion banner on the active page and wires its buttons. Cancel and the cross run
 * the close steps at once, while Yes stores them in the application for the return from the store.
 * The handlers hold copies of what they use, so none of them depends on this helper.
 */
#include "framework/promotions/CorvilloBannerHelperUi.h"

#include "engine/core/Scene.h"
#include "framework/application/EntryPointBase.h"
#include "framework/local-storage/OptionsProviderBase.h"
#include "framework/more-games/AppCatalogue.h"
#include "framework/native-plugins/INativePlugin.h"
#include "framework/native-plugins/NativePluginFactory.h"
#include "framework/pages/NavigationControl.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/pages/UIButtonLockableBase.h"
#include "framework/popup/PopUpButtons.h"
#include "framework/promotions/CorvilloPopUp.h"

namespace orvanta {

void CorvilloBannerHelperUi::ShowCorvilloBanner(std::function<void()> onClose, bool /*useChildLockOkButton*/) {
    EntryPointBase* app = EntryPointBase::Current.Get();
    NavigationControllerBase* nav = EntryPointBase::NavigationController.get();
    NavigationControl* page = nav ? nav->ActivePage() : nullptr;
    // Without an application or an active page no popup is made, and onClose is not run.
    if (!app || !page) return;
    SimpleImagePopUpBase* created = page->CreateSimpleImagePopUp(app->CorvilloPopUpTemplate.get());
    auto* popup = dynamic_cast<CorvilloPopUp*>(created);
    if (!popup) {
        if (created) page->GetScene().GetLog().Warning("the companion banner template has no CorvilloPopUp");
        return; // the page has said why when nothing was made
    }
    // Steps back before onClose runs, so a caller that passes GoBack itself, as PromotionsHelper
    // does, gets two steps back.
    auto close = [onClose] {
        PopUpButtons::GoBack();
        if (onClose) onClose();
    };
    if (UIButtonLockableBase* yes = popup->YesButton.Get()) {
        yes->UseChildLock = true;
        // Taken at the first show and kept for later ones.
        if (!_plugin) _plugin = NativePluginFactory().GetNativePlugin();
        PopUpButtons::OnClick(yes, [app = engine::Ref<EntryPointBase>(app), close, plugin = _plugin] {
            if (const auto& options = EntryPointBase::Options) options->SetNeedToShowCorvilloPromo(false);
            std::string id;
            if (auto catalogue = AppCatalogue::FromRegistry()) id = catalogue->GetFullVersionId("corvillo");
            if (plugin) plugin->ShowOtherApp(id);
            // Only stored here: the popup is not closed by the tap on Yes itself.
            if (EntryPointBase* current = app.Get()) current->ReturnFromStoreAction = close;
        });
    }
    PopUpButtons::OnClick(popup->CancelButton.Get(), close);
    PopUpButtons::OnClick(popup->CancelCrossButton.Get(), close);
}

} // namespace orvanta
