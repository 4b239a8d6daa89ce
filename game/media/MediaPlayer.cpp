/*
 * Plays sound effects and one looping music track, both scaled by the volumes stored in the
 * options. The music's loudness is a product of two factors: the fade level, which a storyboard
 * animates, and the stored music volume. Each place that sets it recomputes the product, so a fade
 * and an option change do not overwrite each other.
 */
#include "game/media/MediaPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "framework/animations/DoubleAnimation.h"
#include "framework/animations/Storyboard.h"
#include "game/application/Application.h"
#include "game/options/OptionsProvider.h"

#include <cmath>
#include <variant>

namespace game {

MediaPlayer::MediaPlayer(engine::SceneObject& root, std::string soundsPath)
    : MediaPlayerBase(root, std::move(soundsPath)) {
    if (Application* app = Application::Get()) _optionsProvider = app->AppOptions;
    // The source must exist before the fade below, which returns at once without one; the options
    // come first because the source's volume already depends on them.
    SetBackgroundMusic(BackroundMusicName);
    TuneBackroundVolumeTo(LoudVolume);
    OffsetTime = engine::Milliseconds(100);
}

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::PlaySound(const std::string& soundFileName, bool isStopAllSounds, bool isLooped) {
    if (_optionsProvider && !_optionsProvider->GetPlaySounds()) return;
    // Loading comes before the lookup so that a sound played for the first time also gets its
    // volume before it starts.
    if (!NameSoundMap.contains(soundFileName)) LoadSound(soundFileName);
    if (auto it = NameSoundMap.find(soundFileName); it != NameSoundMap.end())
        if (engine::AudioSource* source = it->second.Get()) source->SetVolume(SoundVolume());
    MediaPlayerBase::PlaySound(soundFileName, isStopAllSounds, isLooped);
}

float MediaPlayer::MusicVolume() const { return _optionsProvider ? _optionsProvider->GetMusicVolume() : 1.0f; }
float MediaPlayer::SoundVolume() const { return _optionsProvider ? _optionsProvider->GetSoundVolume() : 1.0f; }

void MediaPlayer::ApplyVolumes() {
    // The fade level itself is left alone: at level 0.5 and a stored volume of 0.4 the music plays
    // at 0.2, and a running fade carries on from there.
    if (engine::AudioSource* music = _backgroundMusic.Get()) music->SetVolume(_fadeVolume * MusicVolume());
    const float sound = SoundVolume();
    for (auto& [name, ref] : NameSoundMap)
        if (engine::AudioSource* source = ref.Get()) source->SetVolume(sound);
}

void MediaPlayer::SetBackgroundMusic(const std::string& musicName) {
    _prevBackgroundMusicName = musicName;
    engine::SceneObject* root = GetRoot();
    if (!root) return;
    if (!_backgroundMusic) {
        auto& source = root->AddComponent<engine::AudioSource>();
        source.SetPlayOnAwake(false);
        // The new source's own volume becomes the level from which the first fade starts.
        _fadeVolume = source.GetVolume();
        source.SetVolume(_fadeVolume * MusicVolume());
        _backgroundMusic = &source;
    }
    _backgroundMusic->SetClip(LoadAudioClip(BackroundMusicPath + musicName));
    _backgroundMusic->SetLoop(true);
}

void MediaPlayer::PlayBackgroundMusic(const std::string& musicName) {
    engine::AudioSource* music = _backgroundMusic.Get();
    if (!music) return;
    if (_optionsProvider && !_optionsProvider->GetPlayBackgroundMusic()) return;
    // The name alone would not do: the constructor sets menu_music without playing it, and the
    // first request for that track must still start it.
    if (music->IsPlaying() && musicName == _prevBackgroundMusicName) return;
    SetBackgroundMusic(musicName);
    music->SetTime(0);
    music->Play();
}

void MediaPlayer::StopBackgroundMusic() {
    if (engine::AudioSource* music = _backgroundMusic.Get()) music->Stop();
}

void MediaPlayer::TuneBackroundVolumeTo(float targetValue, double duration) {
    engine::AudioSource* music = _backgroundMusic.Get();
    engine::SceneObject* root = GetRoot();
    if (!music || !root) return;
    const float current = _fadeVolume;
    if (std::fabs(current - targetValue) < 0.01f) return;
    // The old fade has to end before the new one begins, or both would write _fadeVolume on their
    // ticks.
    if (orvanta::Storyboard* previous = _backgroundVolumeTuner.Get()) {
        previous->IsDestroyOnStop = true;
        previous->Stop();
    }
    auto& storyboard = root->AddComponent<orvanta::Storyboard>();
    auto& fade = storyboard.Add<orvanta::DoubleAnimation>();
    fade.From = current;
    fade.To = targetValue;
    fade.Duration = engine::TimeSpan(duration);
    // The fade may outlast the source, so the handler holds a Ref and checks it on each tick.
    engine::Ref<engine::AudioSource> target = music;
    fade.Tick.Add([this, target](const orvanta::SimpleAnimationBase::Value& value) {
        _fadeVolume = std::get<float>(value);
        if (engine::AudioSource* source = target.Get()) source->SetVolume(_fadeVolume * MusicVolume());
    });
    // The storyboard removes itself when the fade completes.
    _backgroundVolumeTuner = &storyboard;
    storyboard.Begin();
}

void MediaPlayer::StopAllSoundsWithoutPlimo() {
    for (auto& [name, ref] : NameSoundMap)
        if (engine::AudioSource* source = ref.Get();
            source && name.find("wiii") == std::string::npos)
            source->Stop();
    ForgetSoundLines();
}

} // namespace game
