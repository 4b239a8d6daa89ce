#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "game/sorting-core/SortingPageBase.h"

#include <string>
#include <vector>

namespace orvanta {
class DispatcherTimer;
}

namespace game {

class Alien;
class SpaceShip;

// Aliens into space ships by their number of eyes. Each ship starts with a pilot and takes
// three aliens; when every ship is full they beam their aliens in and the next wave pops up.
// The aliens' colours only vary the picture.
class UfoPage : public SortingPageBase {
public:
    // Templates are inactive scene objects built from prefabs; an alien is a copy of its
    // template's prefab. One template per (colour, eye count).
    std::vector<engine::Ref<Alien>> AliensTemplates;
    std::vector<engine::Ref<SpaceShip>> SpaceShips; // one per eye count
    std::vector<engine::Vector2> FirstAliensPositions;  // 6
    std::vector<engine::Vector2> SecondAliensPositions; // 9

    static constexpr double BeamDelaySeconds = 1;
    static constexpr double HintStartSeconds = 3;
    static constexpr float FinishDelay = 3;
    static constexpr double IntroDelaySeconds = 2;
    static constexpr int GhostOrder = 50;
    static constexpr float HintMoveSeconds = 1;

    void OnNavigatedTo(const std::any& arg) override;
    void OnNavigatedToCompleted() override;
    void StartGame() override;
    void CheckCorrectPosition() override;
    std::string GetGameName() const override { return "ufo"; }
    std::string GetBackgroundMusicName() const override { return "space_ambience"; }
    void OnNavigatedFrom() override;

    int GetItemsCount() const { return _itemsCount; }
    int GetAliensKinds() const { return _aliensKinds; }

private:
    void CreateAliens();
    void InitSpaceShips();
    void InitAliens();
    void CheckSpaceShips();
    void BeamIn();
    void ShowNextAliens();
    void ShowHint();
    engine::Routine DelayedIntro();
    // The first alien that is neither seated nor out yet with `eyes` eyes.
    Alien* NextHidden(int eyes) const;

    int _itemsCount = 0;
    int _aliensKinds = 0;
    engine::Ref<orvanta::DispatcherTimer> _beamTimer;
    engine::Subscription _beamTick;
};

} // namespace game
