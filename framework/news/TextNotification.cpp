/*
 * Fills a two-button popup from the texts of the news document and wires it to this notification.
 * When the popup closes, its ClosedEvent leads through OnPopUpClosed to PopUpClosed. The handlers
 * use this object after Show has returned, so it must outlive the popup.
 */
#include "framework/news/TextNotification.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/pages/NavigationControl.h"
#include "framework/popup/PopUpButtons.h"
#include "framework/popup/TextPopUpBase.h"

namespace orvanta {

TextNotification::TextNotification(std::string id, std::string type, std::string title, std::string text,
                                   std::string okText, std::string okAction, std::string cancelText)
    : NotificationBase(std::move(id), std::move(type)), _title(std::move(title)), _text(std::move(text)),
      _okText(std::move(okText)), _okAction(std::move(okAction)), _cancelText(std::move(cancelText)) {}

bool TextNotification::Show(NavigationControl& page) {
    TextPopUpBase* popup = page.CreatePopUp();
    if (!popup) return false; // the page has said why
    _subscriptions.clear();
    _subscriptions.push_back(popup->ClosedEvent.Subscribe([this] { OnPopUpClosed(); }));
    popup->SetTitle(_title);
    popup->SetMessage(_text);
    popup->SetButtonsCount(2, false);
    popup->SetCancelButtonLable(_cancelText);
    popup->SetOkButtonLable(_okText);

    // Cancel only closes the popup and stores nothing, so the message may be shown again in a
    // later run.
    PopUpButtons::Simple(popup->CancelButton.Get(), &PopUpButtons::GoBack);
    // Taken as a pointer so that the handler can copy it; the scene must still exist when OK is
    // pressed.
    engine::Scene* scene = &page.GetScene();
    PopUpButtons::Locked(
        popup->OkButton.Get(),
        [this, scene] {
            // The flag is stored before the link is opened, so it does not depend on how opening
            // goes.
            DoNotShowLater();
            PopUpButtons::GoBack();
            scene->GetApplication().OpenURL(_okAction);
        });
    return true;
}

} // namespace orvanta
