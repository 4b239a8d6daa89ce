#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "framework/input/Pointer.h"
#include "framework/pages/PageBase.h"
#include "game/sorting-core/IModule.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Prefab;
class SceneObject;
class Transform;
} // namespace engine

namespace orvanta {
class DispatcherTimer;
class PointerManipulationReporterBase;
class Scaler;
} // namespace orvanta

namespace game {

class ActivityFinish;
class Application;
class DragHintController;
class ItemBase;
class MediaPlayer;
class OptionsProvider;
class SortingGameTasksManager;

// The shared part of every sorting mini-game: level and difficulty from the argument, the
// music, picking, carrying and dropping items through the touch reporter, the correct-answer
// burst, the drag hint's timing and the stored progress at the end of a level.
class SortingPageBase : public orvanta::PageBase, public IModule {
public:
    static constexpr float QuietMusicVolume = 0.07f;
    static constexpr float GameMusicVolume = 0.5f;

    engine::Ref<orvanta::PointerManipulationReporterBase> ManipulationReporter;
    engine::Ref<orvanta::Scaler> Scaler;
    engine::Ref<engine::Transform> ItemsContainer;
    std::vector<engine::Ref<ItemBase>> Items; // the order is the pick priority
    engine::Ref<DragHintController> HintController;
    std::shared_ptr<const engine::Prefab> ParticleTemplate;
    // The mascot's ride at the end of a level (an ActivityFinish on its root).
    std::shared_ptr<const engine::Prefab> ActivityFinishTemplate;
    bool PlimoMustFly = false;
    // The floor the level-finish rides run along, as a y of the scaled content (layout units,
    // origin at the centre, y up); unset, they cross the middle of the screen.
    std::optional<float> RideGroundY;
    std::shared_ptr<game::SortingGameTasksManager> SortingGameTasksManager;
    engine::Ref<engine::SceneObject> HomeButton;

    void SetTasksManager(std::shared_ptr<game::SortingGameTasksManager> tasksManager) override;
    virtual void StartGame() = 0;
    virtual void CheckCorrectPosition() = 0;
    virtual std::string GetGameName() const = 0;
    virtual std::string GetBackgroundMusicName() const = 0;

    void OnNavigatedTo(const std::any& arg) override;
    void OnNavigatedToCompleted() override;
    void OnNavigatedFrom() override;

    // The level is done: its progress is stored now; after `delay` seconds the mascot rides
    // across the screen, and when it is gone the tasks manager ends the game.
    void GoBack(float delay);
    // The celebration under way (null before the delay is over and after the ride).
    ActivityFinish* GetActivityFinish() const;

    ItemBase* GetActiveItem() const { return ActiveItem.Get(); }
    int GetDifficultyLevel() const { return DifficultyLevel; }
    int GetCurrentLevel() const { return _currentLevel; }
    // A screen point in the page's layout units (origin at the screen's centre).
    engine::Vector2 ToLayout(engine::Vector3 screenPoint) const;
    // Where a layout point lies on the screen, for whatever drives real pointers.
    engine::Vector2 ToScreen(engine::Vector2 layoutPoint) const;

protected:
    void ShowParticle(engine::Transform& item);
    void OnManipulated(const std::vector<orvanta::Pointer>& pointers);
    void StoreLevelProgress();
    void ShowCelebration();
    // The next ride: the first entry of the shuffled rides, from the shared cursor on, that is
    // allowed here.
    int ChooseRide();

    engine::Ref<ItemBase> ActiveItem;
    int DifficultyLevel = 0;
    std::shared_ptr<game::MediaPlayer> MediaPlayer;

private:
    engine::Ref<Application> _application;
    std::shared_ptr<OptionsProvider> _optionsProvider;
    float _scaleCoeff = 1;
    engine::Vector2 _scaledScreenSize{};
    int _activeTouchIndex = 0;
    engine::Vector2 _delta{};
    int _currentLevel = 0;
    engine::Ref<orvanta::DispatcherTimer> _timer;
    engine::Subscription _timerTick;
    std::vector<engine::Ref<engine::SceneObject>> _particles;
    engine::Ref<engine::SceneObject> _celebration;
    std::vector<int> _allPlimoAnimations{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<int> _flyPlimoAnimations{1, 4, 5};
    bool _firstNavigation = true;
    int _ownAnimationIndex = 0; // the cursor when no application object holds the shared one
    engine::Subscription _manipulated;
};

} // namespace game
