#include "game/scene/DemoPage.h"

#include "engine/core/Scene.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UIButton.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/pages/UIButtonSimpleBase.h"
#include "framework/popup/ImagePopUp.h"
#include "framework/popup/TextPopUp.h"
#include "game/application/Application.h"
#include "game/media/MediaPlayer.h"

namespace game {

void DemoPage::OnNavigatedTo(const std::any& arg) {
    PageBase::OnNavigatedTo(arg);
    if (Application* app = Application::Get(); app && app->AppMediaPlayer)
        app->AppMediaPlayer->PlayBackgroundMusic(MediaPlayer::BackroundMusicName);
}

void DemoPage::Start() {
    PageBase::Start();
    for (const auto& ref : LockedButtons)
        if (orvanta::UIButtonSimpleBase* b = ref.Get())
            _unlocked.push_back(b->Click.Subscribe(
                [this](orvanta::UIButtonSimpleBase* sender, const engine::EventArgs&) {
                    GetScene().GetLog().Info("unlocked: " + sender->GetSceneObject().GetName(),
                                             GetName());
                }));
    if (orvanta::UIButtonSimpleBase* b = PopUpButton.Get())
        _popUpClicked = b->Click.Subscribe(
            [this](orvanta::UIButtonSimpleBase*, const engine::EventArgs&) { OpenPopUp(); });
    if (orvanta::UIButtonSimpleBase* b = ImagePopUpButton.Get())
        _imagePopUpClicked = b->Click.Subscribe(
            [this](orvanta::UIButtonSimpleBase*, const engine::EventArgs&) { OpenImagePopUp(); });
    if (!Button) return;
    _clicked = Button->Clicked.Subscribe([this] {
        if (Application* app = Application::Get(); app && app->AppMediaPlayer)
            app->AppMediaPlayer->PlaySound(ClickSound, false, false);
        auto& nav = orvanta::EntryPointBase::NavigationController;
        if (!nav) return;
        if (orvanta::NavigationControl* next = Next.Get())
            nav->NavitageTo(*next);
        else
            nav->GoBack();
    });
}

void DemoPage::OpenPopUp() {
    orvanta::TextPopUpBase* popup = CreatePopUp();
    if (!popup) return;
    popup->SetTitle("For grown-ups");
    popup->SetMessage(
        "The settings for parents will live here. Tap OK or the cross to go back to the game.");
    popup->SetOkButtonLable("OK");
    popup->SetCancelButtonLable("Cancel");
    popup->SetButtonsCount(2, false);
    if (auto* text = dynamic_cast<orvanta::TextPopUp*>(popup)) text->SetCrossCancelVisible(true);
    // Every button closes the popup the way back does: the newest popup of the page goes first.
    _popUpButtons.clear();
    for (const auto& object : {popup->OkButton, popup->CancelButton, popup->CrossCancel})
        CloseOnClick(object.Get());
}

void DemoPage::OpenImagePopUp() {
    if (!Textures) return;
    auto picture = Textures->LoadSvg(PopUpPicturePath, 0.5f);
    if (!picture) return; // the cache has logged why
    orvanta::ImagePopUpBase* popup = CreateImagePopUp();
    if (!popup) return;
    popup->ShowCloseButton = true;
    popup->Init(std::move(picture), 1);
    _popUpButtons.clear();
    for (const auto& object : {popup->YesButton, popup->CloseButton})
        CloseOnClick(object.Get());
}

void DemoPage::CloseOnClick(engine::SceneObject* object) {
    if (!object) return;
    if (auto* button = object->GetComponent<orvanta::UIButtonSimpleBase>())
        _popUpButtons.push_back(
            button->Click.Subscribe([](orvanta::UIButtonSimpleBase*, const engine::EventArgs&) {
                if (auto& nav = orvanta::EntryPointBase::NavigationController) nav->GoBack();
            }));
}

} // namespace game
