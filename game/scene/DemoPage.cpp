/*
 * Plays the menu music whenever the page is navigated to and wires its button, once at start, to a
 * click sound and a step back.
 */
#include "game/scene/DemoPage.h"

#include "engine/core/Scene.h"
#include "engine/ui/UIButton.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/NavigationControllerBase.h"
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
    if (!Button) return;
    // The handler captures nothing: it looks up the application and the navigation controller at
    // each click, and a missing media player only costs the sound.
    _clicked = Button->Clicked.Subscribe([] {
        if (Application* app = Application::Get(); app && app->AppMediaPlayer)
            app->AppMediaPlayer->PlaySound(ClickSound, false, false);
        auto& nav = orvanta::EntryPointBase::NavigationController;
        if (!nav) return;
        nav->GoBack();
    });
}

} // namespace game
