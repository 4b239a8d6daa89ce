/*
 * Builds the parents' settings page and keeps its panel fitted to the screen. OnNavigatedTo
 * fetches the options and the media player, then BuildRows replaces the old rows with new ones
 * filled from the stored values. The rows' callbacks write changes back to the options and, where
 * needed, pass them on to the player or the localizer. Layout comes later: building the rows or a
 * change of screen size sets _relayoutFrames to 3, and Update then runs Relayout once per frame
 * until the count is used up.
 */
#include "game/grown-ups/GrownUpsPage.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "framework/extensions/SceneObjectExtendedMethods.h"
#include "framework/layout/UIList.h"
#include "framework/localizer/AppLocalizer.h"
#include "framework/pages/UIButtonSimpleBase.h"
#include "framework/settings/SettingsButtonSimple.h"
#include "framework/settings/SettingsCheckbox.h"
#include "framework/settings/SettingsHelper.h"
#include "framework/settings/SettingsRadioButtonGroup.h"
#include "framework/settings/SettingsRedirect.h"
#include "framework/settings/SettingsSlider.h"
#include "framework/settings/SettingsTitle.h"
#include "game/application/Application.h"
#include "game/grown-ups/ProgressReset.h"
#include "game/media/MediaPlayer.h"
#include "game/options/OptionsProvider.h"
#include "game/shop/PlimoShopPage.h"

#include <algorithm>

namespace game {

namespace {
using orvanta::SettingsChoice;
using orvanta::SettingsEnumeration;

// Searches depth first, in child order, and returns the first descendant named exactly "Icon", or
// null. The starting transform itself is not tested.
engine::SceneObject* FindIcon(engine::Transform& t) {
    for (int i = 0; i < t.GetChildCount(); ++i) {
        engine::Transform* child = t.GetChild(i);
        if (child->GetSceneObject().GetName() == "Icon") return &child->GetSceneObject();
        if (engine::SceneObject* deeper = FindIcon(*child)) return deeper;
    }
    return nullptr;
}

// The icon beside a row's label (the templates keep it hidden until a row has one).
void ShowIcon(engine::SceneObject* row, const char* sprite) {
    // A null row or a row without an icon is left as it is, so callers need no check of their own.
    engine::SceneObject* icon = row ? FindIcon(row->GetTransform()) : nullptr;
    if (!icon) return;
    if (auto* s = icon->GetComponent<engine::UISprite>()) s->SetSpriteName(sprite);
    icon->SetActive(true);
}
engine::SceneObject* RowOf(engine::Component* control) { return control ? &control->GetSceneObject() : nullptr; }

// Built on the first call and shared by later visits to the page.
const std::shared_ptr<const SettingsEnumeration>& SortingModes() {
    static const auto modes = SettingsEnumeration::Of<GrownUpsPage::SortingMode>(
        "SortingMode", {{GrownUpsPage::SortingMode::Drag, "Drag"}, {GrownUpsPage::SortingMode::Tap, "Tap"}});
    return modes;
}

using Language = GrownUpsPage::LanguageOption;
// Ties a radio button's value to the language whose name is stored and to the label shown. Unknown
// marks the row that follows the device.
struct LanguageRow {
    Language option;
    engine::SystemLanguage language;
    const char* text; // in its own language, so a parent finds theirs
};
// Accented letters are written as UTF-8 bytes. The French text is split in two because a hex
// escape takes in every hex digit after it, and the "a" of "ais" would be read as part of \xa7. A
// new label with a digit or a letter from a to f right after an escape needs the same split.
constexpr LanguageRow Languages[] = {
    {Language::Device, engine::SystemLanguage::Unknown, "Like the device"},
    {Language::English, engine::SystemLanguage::English, "English"},
    {Language::German, engine::SystemLanguage::German, "Deutsch"},
    {Language::French, engine::SystemLanguage::French, "Fran\xc3\xa7" "ais"},
    {Language::Spanish, engine::SystemLanguage::Spanish, "Espa\xc3\xb1ol"},
    {Language::Portuguese, engine::SystemLanguage::Portuguese, "Portugu\xc3\xaas"},
};
const std::shared_ptr<const SettingsEnumeration>& LanguageOptions() {
    static const auto options = [] {
        auto e = std::make_shared<SettingsEnumeration>();
        e->Name = "LanguageOption";
        // The choices come straight from the table, so a row added to Languages is offered without
        // a change here.
        for (const LanguageRow& row : Languages)
            e->Values.emplace_back(static_cast<int>(row.option), std::string(row.text));
        return std::shared_ptr<const SettingsEnumeration>(std::move(e));
    }();
    return options;
}
} // namespace

// An empty name means the device's language: the system flag goes on and the selected name returns
// to the default. Any other name turns the flag off and is used as given.
void GrownUpsPage::ApplyLanguage(orvanta::AppLocalizer& localizer, const std::string& name) {
    localizer.SystemLanguage = name.empty();
    localizer.SelectedLanguage = name.empty() ? std::string(orvanta::AppLocalizer::DefaultLocalizationName) : name;
}

void GrownUpsPage::OnNavigatedTo(const std::any& arg) {
    PageBase::OnNavigatedTo(arg);
    if (Application* app = Application::Get()) {
        _options = app->AppOptions;
        _player = app->AppMediaPlayer;
    }
    // Subscribed once, since later visits find the subscription active. The panel's size comes
    // from the screen, so a resize needs a new layout.
    if (!_screen.IsActive())
        _screen = GetScene().GetScreen().SizeChanged.Subscribe([this](int, int) { _relayoutFrames = 3; });
    BuildRows();
}

void GrownUpsPage::BuildRows() {
    orvanta::SettingsHelper* settings = Settings.Get();
    // Checked before the old rows are removed, so a page that cannot be rebuilt keeps what it
    // shows.
    if (!settings || !_options || !settings->SettingsList) return;
    orvanta::SceneObjectExtendedMethods::RemoveAllChild(*settings->SettingsList);
    OptionsProvider& options = *_options;
    // The callbacks capture this weak pointer and lock it on use, so the rows do not keep the
    // player alive.
    std::weak_ptr<MediaPlayer> player = _player;

    if (auto* title = settings->AddControl<orvanta::SettingsTitle>()) {
        title->Label = "Grown-ups";
        ShowIcon(RowOf(title), "icon_gear");
    }
    // One builder for both volumes: store is the setter that differs between them. Volumes run
    // from 0 to 1.
    auto slider = [&](const char* label, const char* icon, float value, auto store) {
        if (auto* s = settings->AddControl<orvanta::SettingsSlider>()) {
            s->Label = label;
            s->Min = 0;
            s->Max = 1;
            // The stored value goes in before OnChange is set, so filling the row finds no handler
            // to call. The other rows keep the same order.
            s->InitValue(value);
            s->OnChange = [this, store, player](const float& v) {
                // Stored before ApplyVolumes, so the options already hold the new volume when the
                // player is told.
                if (_options) store(*_options, v);
                if (auto p = player.lock()) p->ApplyVolumes();
            };
            ShowIcon(RowOf(s), icon);
        }
    };
    slider("Music volume", "icon_music", options.GetMusicVolume(),
           [](OptionsProvider& o, float v) { o.SetMusicVolume(v); });
    slider("Sound volume", "icon_sound", options.GetSoundVolume(),
           [](OptionsProvider& o, float v) { o.SetSoundVolume(v); });
    auto check = [&](const char* label, const char* icon, bool value, std::function<void(bool)> change) {
        if (auto* c = settings->AddControl<orvanta::SettingsCheckbox>()) {
            c->Label = label;
            c->InitValue(value);
            c->OnChange = [change = std::move(change)](const bool& on) { change(on); };
            ShowIcon(RowOf(c), icon);
        }
    };
    check("Music", "icon_music", options.GetPlayBackgroundMusic(), [this, player](bool on) {
        if (!_options) return;
        // Saved before the player is called, so the option already reads as on when the music
        // starts.
        _options->SetPlayBackgroundMusic(on);
        if (auto p = player.lock()) {
            if (on)
                p->PlayBackgroundMusic(MediaPlayer::BackroundMusicName);
            else
                p->StopBackgroundMusic();
        }
    });
    check("Sounds", "icon_sound", options.GetPlaySounds(), [this](bool on) {
        if (_options) _options->SetPlaySounds(on);
    });
    if (auto* group = settings->AddControl<orvanta::SettingsRadioButtonGroup>()) {
        group->Title = "How to sort";
        group->RadiobuttonsLabels = {{static_cast<int>(SortingMode::Drag), "Drag to the place"},
                                     {static_cast<int>(SortingMode::Tap), "Tap, then tap the place"}};
        // The option is a plain bool: true selects Tap and false selects Drag. The handler below
        // maps the choice back in the same way and ignores an empty one.
        group->InitValue(SettingsChoice::Of(SortingModes(), options.GetTapToPlace() ? SortingMode::Tap : SortingMode::Drag));
        group->OnChange = [this](const std::optional<SettingsChoice>& v) {
            if (_options && v) _options->SetTapToPlace(v->As<SortingMode>() == SortingMode::Tap);
        };
        // Kept for Relayout, which puts an icon on each of this group's two toggles.
        _sortingGroup = group;
        ShowIcon(RowOf(group), "icon_drag");
    }
    check("Progress stars", "icon_stars", options.GetShowProgressBar(), [this](bool on) {
        if (_options) _options->SetShowProgressBar(on);
    });
    if (auto* group = settings->AddControl<orvanta::SettingsRadioButtonGroup>()) {
        group->Title = "Language";
        // Stays at Device when the stored name is empty or matches no row.
        Language current = Language::Device;
        for (const LanguageRow& row : Languages)
            if (row.language != engine::SystemLanguage::Unknown && options.GetLanguage() == engine::LanguageName(row.language))
                current = row.option;
        group->InitValue(SettingsChoice::Of(LanguageOptions(), current));
        group->OnChange = [this](const std::optional<SettingsChoice>& v) {
            if (!_options || !v) return;
            // Picking the device row leaves this empty, which is what ApplyLanguage takes as
            // "follow the device" and what selects Device again on the next visit.
            std::string name;
            for (const LanguageRow& row : Languages)
                if (static_cast<int>(row.option) == v->Value && row.language != engine::SystemLanguage::Unknown)
                    name = std::string(engine::LanguageName(row.language));
            _options->SetLanguage(name);
            if (Localizer) ApplyLanguage(*Localizer, name);
        };
        ShowIcon(RowOf(group), "icon_globe");
    }
    if (auto* more = settings->AddControl<orvanta::SettingsRedirect>()) {
        more->Label = "More games";
        more->TargetPanel = MoreGamesPage;
        ShowIcon(RowOf(more), "icon_more");
    }
    if (auto* again = settings->AddControl<orvanta::SettingsButtonSimple>()) {
        ShowIcon(RowOf(again), "icon_restart");
        // Each visit makes a new button, so the subscription to the former one is dropped first.
        _startAgain.Release();
        if (orvanta::UIButtonSimpleBase* button = again->UiButtonSimple.Get())
            _startAgain = button->Click.Subscribe(
                [this](orvanta::UIButtonSimpleBase*, const engine::EventArgs&) { StartAgain(); });
    }
    _relayoutFrames = 3;
}

void GrownUpsPage::StartAgain() {
    if (!_options) return;
    const Application* app = Application::Get();
    // Without an Application the level count falls back to 35. The rows on screen are not rebuilt
    // afterwards.
    ProgressReset::Run(*_options, app ? app->LevelsCount : 35, PlimoShopPage::GiftsCount);
    GetScene().GetLog().Info("Grown-ups: the progress starts again");
    if (auto p = _player.lock()) p->PlaySound("right_answer", false, false);
}

void GrownUpsPage::FitPanel() {
    if (!Background) return;
    const engine::Screen& screen = GetScene().GetScreen();
    // The height limits wide screens and the width limits narrow ones: 1600 by 900 gives min(1440,
    // 1035) = 1035, while 600 by 1000 gives min(540, 1150) = 540.
    float w = std::min(0.9f * static_cast<float>(screen.Width()), 1.15f * static_cast<float>(screen.Height()));
    // On narrow screens the panel stops short of the back button in the corner (measured from
    // the page's centre: the page may be sliding in).
    if (BackButton) {
        const float right = BackButton->GetWorldCorners()[2].x - GetTransform().GetPosition().x;
        // Applies only when the button's right edge lies left of the page's centre. The room on
        // that side, less a gap of 12, is doubled because the panel spreads equally both ways: an
        // edge at -400 allows 2 * (400 - 12) = 776.
        if (right < 0) w = std::min(w, 2 * (-right - 12));
    }
    Background->SetDimensions(w, 0.96f * static_cast<float>(screen.Height()));
}

// The radio groups learn their size at their start; the list is stacked again once they have.
void GrownUpsPage::Relayout() {
    // The order matters: the panel gets its size first, then the colliders take the size of their
    // sprites, and the list is stacked after both.
    FitPanel();
    if (Settings && Settings->SettingsList) {
        std::vector<orvanta::SettingsRadioButtonGroup*> groups;
        Settings->SettingsList->GetComponentsInChildren(groups, true);
        for (orvanta::SettingsRadioButtonGroup* group : groups) {
            auto* sprite = group->GetSceneObject().GetComponent<engine::UISprite>();
            auto* collider = group->GetSceneObject().GetComponent<engine::BoxCollider>();
            if (sprite && collider)
                collider->SetSize({static_cast<float>(sprite->GetWidth()), static_cast<float>(sprite->GetHeight()), 0});
        }
    }
    if (List) List->OnReposition();
    if (Settings) Settings->Layout();
    // The toggles are looked up in each pass, so one that is missing in an early frame can still
    // get its icon in a later one.
    if (auto* group = _sortingGroup.Get()) {
        if (engine::UIToggle* drag = group->ToggleOf(static_cast<int>(SortingMode::Drag)))
            ShowIcon(&drag->GetSceneObject(), "icon_drag");
        if (engine::UIToggle* tap = group->ToggleOf(static_cast<int>(SortingMode::Tap)))
            ShowIcon(&tap->GetSceneObject(), "icon_tap");
    }
}

void GrownUpsPage::Update() {
    PageBase::Update(); // the back key
    if (_relayoutFrames <= 0) return;
    // Counted down before the work, so a size change reported during Relayout would still get its
    // full three frames.
    --_relayoutFrames;
    Relayout();
}

} // namespace game
