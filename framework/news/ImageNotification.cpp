/*
 * Turns a fetched picture into a popup over the given page and wires its buttons. Closing the
 * popup reaches OnPopUpClosed, which passes the news on to PopUpClosed. The handlers capture this
 * object and the scene's log, so both must outlive the popup.
 */
#include "framework/news/ImageNotification.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/native-plugins/INativePlugin.h"
#include "framework/native-plugins/NativePluginFactory.h"
#include "framework/pages/NavigationControl.h"
#include "framework/popup/ImagePopUpBase.h"
#include "framework/popup/PopUpButtons.h"

namespace orvanta {

ImageNotification::ImageNotification(std::string id, std::string type, std::string prefix,
                                     std::string freePackage, std::string paidPackage, std::string backgroundUrl)
    : NotificationBase(std::move(id), std::move(type)), FreePackage(std::move(freePackage)),
      PaidPackage(std::move(paidPackage)), Prefix(std::move(prefix)), BackgroundUrl(std::move(backgroundUrl)) {}

bool ImageNotification::Show(NavigationControl& page) {
    engine::Log& log = page.GetScene().GetLog();
    log.Info("News: Is showing");
    // Background stays null when the picture could not be loaded. Leaving here, before a popup is
    // created, means there is nothing to undo.
    if (!Background) return false;
    ImagePopUpBase* popup = page.CreateImagePopUp();
    if (!popup) return false; // the page has said why
    _subscriptions.clear();
    _subscriptions.push_back(popup->ClosedEvent.Subscribe([this] { OnPopUpClosed(); }));
    popup->MarginPercent = 5;
    popup->Init(Background, 1);
    popup->ShowCloseButton = true;

    PopUpButtons::Simple(
        popup->CloseButton.Get(),
        [&log] {
            log.Info(" click on CloseButton");
            PopUpButtons::GoBack();
        });
    PopUpButtons::Locked(
        popup->YesButton.Get(),
        [this] {
            PopUpButtons::GoBack();
            // Only this button stores the flag; the close button leaves it alone, so the picture
            // may come back in a later run. The flag is stored even if no plugin is returned
            // below.
            DoNotShowLater();
            NativePluginFactory factory;
            if (std::shared_ptr<INativePlugin> plugin = factory.GetNativePlugin()) plugin->ShowOtherApp(FreePackage);
        });
    return true;
}

} // namespace orvanta
