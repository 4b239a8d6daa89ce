#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/pages/PageBase.h"

#include <memory>
#include <string>

namespace engine {
class Atlas;
class UISprite;
} // namespace engine

namespace orvanta {
class AppLocalizer;
class SettingsHelper;
class SettingsRadioButtonGroup;
class UIList;
} // namespace orvanta

namespace game {

class MediaPlayer;
class OptionsProvider;

// The grown-ups' corner, behind the start menu's held gear: the music and sound volumes and
// switches, the way a child sorts, the progress stars, the language, the more-games screen and
// "start again" (held once more). Its rows are made at every visit, so they show what the
// start menu's switches changed meanwhile.
class GrownUpsPage final : public orvanta::PageBase {
public:
    enum class SortingMode { Drag = 0, Tap = 1 };
    // The device's language, or one the game ships.
    enum class LanguageOption { Device = 0, English, German, French, Spanish, Portuguese };

    engine::Ref<orvanta::SettingsHelper> Settings;
    engine::Ref<orvanta::UIList> List;
    engine::Ref<engine::UISprite> Background;
    engine::Ref<engine::UISprite> BackButton; // the panel keeps clear of it
    engine::Ref<orvanta::PageBase> MoreGamesPage;
    engine::Ref<orvanta::AppLocalizer> Localizer;
    std::shared_ptr<engine::Atlas> Icons;

    void OnNavigatedTo(const std::any& arg) override;

    // The language a stored choice names, applied to the localizer (empty: the device's).
    static void ApplyLanguage(orvanta::AppLocalizer& localizer, const std::string& name);

protected:
    void Update() override;

private:
    void BuildRows();
    void FitPanel();
    void Relayout();
    void StartAgain();

    std::shared_ptr<OptionsProvider> _options;
    std::weak_ptr<MediaPlayer> _player;
    engine::Ref<orvanta::SettingsRadioButtonGroup> _sortingGroup;
    int _relayoutFrames = 0;
    engine::Subscription _startAgain;
    engine::Subscription _screen;
};

} // namespace game
