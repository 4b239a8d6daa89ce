#pragma once

#include "framework/application/ApplicationBase.h"

#include <array>
#include <memory>

namespace engine {
class Atlas;
class KeyValueStore;
class Texture;
} // namespace engine

namespace game {

class MediaPlayer;
class OptionsProvider;

// The game's application object: its options, and the game's fixed numbers.
class Application final : public orvanta::ApplicationBase {
public:
    explicit Application(engine::KeyValueStore& store);
    ~Application() override;

    std::shared_ptr<OptionsProvider> AppOptions;
    std::shared_ptr<game::MediaPlayer> AppMediaPlayer; // also the registry's MediaPlayer
    // The textures the buttons' and particles' materials draw with, loaded at creation when
    // LoadType is Bytes (our engine has no materials; these are their main textures).
    std::shared_ptr<engine::Texture> ButtonsMaterial;
    std::shared_ptr<engine::Texture> ParticlesMaterial;
    // The atlases those materials feed (scene settings): with LoadType Bytes they draw the
    // sprites cut from the two textures by their sheets' texts.
    std::shared_ptr<engine::Atlas> ButtonsAtlas;
    std::shared_ptr<engine::Atlas> ParticlesAtlas;
    int LevelsCount = 35;
    int PlimoHatsCount = 15;
    // The suffix of localized pictures ("en": "title_en") where a build fixes one; empty, the
    // current language's code, so one build carries every language.
    std::string LanguagePrefix;
    // The position in the mascot's ride cycle, shared by every sorting page for the whole run
    // (kept here because the game has no mutable statics).
    int CurrentAnimationIndex = 0;
    static constexpr std::array<int, 15> PlimoHatsSteps{2, 3, 4, 5, 7, 8, 9, 10, 12, 15, 18, 20, 25, 30, 42};

    static constexpr const char* ButtonsAtlasPath = "Art/Buttons/ButtonsAtlas";
    static constexpr const char* ParticlesAtlasPath = "Varnel Resources/Correct Answer/particle_correct";

    // The application object cast to the game's class (null before it is created).
    static Application* Get();

protected:
    void Awake() override;

private:
    std::shared_ptr<engine::Texture> LoadAtlasTexture(const char* path);
    void DrawFromSheet(engine::Atlas* atlas, const std::shared_ptr<engine::Texture>& texture,
                       const char* path);

    engine::KeyValueStore& _store;
};

} // namespace game
