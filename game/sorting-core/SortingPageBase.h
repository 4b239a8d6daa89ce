#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "framework/input/Pointer.h"
#include "framework/input/TapTracker.h"
#include "framework/pages/PageBase.h"
#include "game/sorting-core/IModule.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Atlas;
class Prefab;
class SceneObject;
class Transform;
} // namespace engine

namespace orvanta {
class DispatcherTimer;
class PointerManipulationReporterBase;
class ProgressBarBase;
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
//
// Tap to place (the stored option) comes free: the base lifts a tapped item, glides it to the
// next tapped point and calls CheckCorrectPosition there, so judge the drop from ActiveItem's
// local position as a drag leaves it, show hints through HintController's hand, and never read
// the pointers yourself. Override IsDropPlace so that taps beside your targets put the item back.
// The progress stars count the items of Items the child places (not those placed as the game
// starts, such as a page's markers); a page that sorts in waves overrides GetProgressSteps and
// GetProgressDone.
class SortingPageBase : public orvanta::PageBase, public IModule {
public:
    static constexpr float QuietMusicVolume = 0.07f;
    static constexpr float GameMusicVolume = 0.5f;
    // Tap to place: how far (layout units) a finger may wobble and still tap, and how long a
    // lifted item takes to reach the tapped point.
    static constexpr float TapSlop = 40;
    static constexpr float TapGlideSeconds = 0.4f;
    // More steps than this share the stars: each star then stands for several of them.
    static constexpr int MaxProgressStars = 8;

    engine::Ref<orvanta::PointerManipulationReporterBase> ManipulationReporter;
    engine::Ref<orvanta::Scaler> Scaler;
    engine::Ref<engine::Transform> ItemsContainer;
    std::vector<engine::Ref<ItemBase>> Items; // the order is the pick priority
    engine::Ref<DragHintController> HintController;
    std::shared_ptr<const engine::Prefab> ParticleTemplate;
    // The mascot's ride at the end of a level (an ActivityFinish on its root).
    std::shared_ptr<const engine::Prefab> ActivityFinishTemplate;
    // Its pictures: held and packed on a worker from the last drop until the ride shows.
    std::shared_ptr<engine::Atlas> ActivityFinishAtlas;
    bool PlimoMustFly = false;
    // The floor the level-finish rides run along, as a y of the scaled content (layout units,
    // origin at the centre, y up); unset, they cross the middle of the screen.
    std::optional<float> RideGroundY;
    std::shared_ptr<game::SortingGameTasksManager> SortingGameTasksManager;
    engine::Ref<engine::SceneObject> HomeButton;
    // Stars along an edge, one lit per step of the game (hidden by the stored option).
    engine::Ref<orvanta::ProgressBarBase> ProgressBar;

    void SetTasksManager(std::shared_ptr<game::SortingGameTasksManager> tasksManager) override;
    virtual void StartGame() = 0;
    virtual void CheckCorrectPosition() = 0;
    virtual std::string GetGameName() const = 0;
    virtual std::string GetBackgroundMusicName() const = 0;
    // Tap to place: whether a tap at this layout point tries the lifted item there; elsewhere
    // it goes straight back. Every point by default, so a miss goes back as a wrong drop does.
    virtual bool IsDropPlace(engine::Vector2 point) const;
    // The progress bar's steps and how many are done: the items the child places, of all the
    // page's items but those in place as the game started, by default; a page that sorts in
    // waves may count waves instead.
    virtual int GetProgressSteps() const;
    virtual int GetProgressDone() const;

    void OnNavigatedTo(const std::any& arg) override;
    void OnNavigatedToCompleted() override;
    void OnNavigatedFrom() override;

    // The level is done: its progress is stored now; after `delay` seconds the mascot rides
    // across the screen, and when it is gone the tasks manager ends the game.
    void GoBack(float delay);
    // The celebration under way (null before the delay is over and after the ride).
    ActivityFinish* GetActivityFinish() const;

    ItemBase* GetActiveItem() const { return ActiveItem.Get(); }
    // Read from the options at each visit.
    bool IsTapToPlace() const { return _tapToPlace; }
    // An item lifted by a tap waits for the tap that places it.
    bool IsItemLifted() const { return _carry == Carry::Lifted; }
    int GetDifficultyLevel() const { return DifficultyLevel; }
    int GetCurrentLevel() const { return _currentLevel; }
    // A screen point in the page's layout units (origin at the screen's centre).
    engine::Vector2 ToLayout(engine::Vector3 screenPoint) const;
    // Where a layout point lies on the screen, for whatever drives real pointers.
    engine::Vector2 ToScreen(engine::Vector2 layoutPoint) const;

protected:
    void ShowParticle(engine::Transform& item);
    void OnManipulated(const std::vector<orvanta::Pointer>& pointers);
    // The first pointer in the list that is down on a free item picks it; `downOnly` leaves out
    // fingers that were already down.
    bool PickUnder(const std::vector<orvanta::Pointer>& pointers, bool downOnly);
    void Pick(ItemBase& item, const orvanta::Pointer& pointer);
    void WhileLifted(const std::vector<orvanta::Pointer>& pointers,
                     const std::vector<orvanta::TapTracker::Tap>& taps);
    void Lift();
    void PutBack();
    void PlaceAt(engine::Vector2 point);
    void Judge(bool byTap);
    void AfterItemLetGo();
    // Builds the bar for the page's steps when they changed, then fills it to what is done.
    void UpdateProgress(bool animate);
    void StoreLevelProgress();
    void ShowCelebration();
    // The next ride: the first entry of the shuffled rides, from the shared cursor on, that is
    // allowed here.
    int ChooseRide();

    engine::Ref<ItemBase> ActiveItem;
    int DifficultyLevel = 0;
    std::shared_ptr<game::MediaPlayer> MediaPlayer;

private:
    void LetGoOfRideArt();
    std::shared_ptr<engine::Atlas> _rideArtHeld;
    engine::Ref<Application> _application;
    std::shared_ptr<OptionsProvider> _optionsProvider;
    float _scaleCoeff = 1;
    engine::Vector2 _scaledScreenSize{};
    int _activeTouchIndex = 0;
    // None: nothing carried. Finger: a finger holds ActiveItem. Lifted: it waits, lifted by a
    // tap. Placing: it glides to a tapped point, to be judged there.
    enum class Carry { None, Finger, Lifted, Placing };
    Carry _carry = Carry::None;
    bool _tapToPlace = false;
    bool _pressStill = false;     // the holding finger has not strayed: it may yet be a tap
    bool _pressWasLifted = false; // the holding finger came down on the lifted item
    orvanta::TapTracker _taps;
    int _tapDrops = 0;
    int _placedAtStart = 0; // items in place before the child's first drop
    int _dragDrops = 0;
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
