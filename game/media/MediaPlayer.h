#pragma once

#include "engine/core/Ref.h"
#include "framework/media/MediaPlayerBase.h"

#include <memory>
#include <string>

namespace orvanta {
class Storyboard;
}

namespace game {

class OptionsProvider;

// The game's player: sound effects only while the option PlaySounds is on, one looping
// background-music source (not among the effects, so StopAllSounds leaves it playing) whose
// volume fades, and a stop that spares the mascot's cries.
class MediaPlayer final : public orvanta::MediaPlayerBase {
public:
    static constexpr const char* BackroundMusicPath = "Sounds/";
    static constexpr const char* BackroundMusicName = "menu_music";
    static constexpr float LoudVolume = 0.5f;
    static constexpr float QuietVolume = 0.07f;
    static constexpr double FadeSeconds = 0.75;

    // Sets "menu_music" without playing it and fades its volume to 0.5.
    MediaPlayer(engine::SceneObject& root, std::string soundsPath);
    ~MediaPlayer() override;

    using MediaPlayerBase::PlaySound;
    void PlaySound(const std::string& soundFileName, bool isStopAllSounds = true,
                   bool isLooped = false) override;

    // Starts the track from its beginning, unless it is the one already playing or the
    // option PlayBackgroundMusic is off (a track that plays then keeps playing).
    void PlayBackgroundMusic(const std::string& musicName);
    void StopBackgroundMusic();
    void MakeBackgroundMusicLoud() { TuneBackroundVolumeTo(LoudVolume); }
    void MakeBackgroundMusicQuiet() { TuneBackroundVolumeTo(QuietVolume); }
    // A linear fade from the volume reached so far; it replaces a running fade, unless the
    // target is within 0.01 of the current volume (then nothing changes).
    void TuneBackroundVolumeTo(float targetValue, double duration = FadeSeconds);
    // Stops every effect whose name lacks "wiii" (the mascot's cries keep playing).
    void StopAllSoundsWithoutPlimo();

    // The stored music and sound volumes scale what plays; call it when they change.
    void ApplyVolumes();

    engine::AudioSource* GetBackgroundMusic() const { return _backgroundMusic.Get(); }
    const std::string& GetBackgroundMusicName() const { return _prevBackgroundMusicName; }

private:
    void SetBackgroundMusic(const std::string& musicName);
    float MusicVolume() const;
    float SoundVolume() const;

    std::shared_ptr<OptionsProvider> _optionsProvider;
    engine::Ref<engine::AudioSource> _backgroundMusic;
    engine::Ref<orvanta::Storyboard> _backgroundVolumeTuner;
    std::string _prevBackgroundMusicName;
    float _fadeVolume = 0; // the music's level before the stored music volume scales it
};

} // namespace game
