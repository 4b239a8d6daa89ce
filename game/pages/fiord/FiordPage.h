#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/pages/fiord/FiordKinds.h"
#include "game/sorting-core/SortingPageBase.h"

#include <string>
#include <vector>

namespace game {

class Ship;
class Viking;

// Vikings onto ships by colour and size. Four or five ships lie at the shore, each of one
// colour and one size; the child drags each Viking onto the ship of its colour and size, where
// it jumps aboard and shrinks away, and a waiting Viking grows in its place until all have
// boarded.
class FiordPage : public SortingPageBase {
public:
    using Size = FiordSize;
    using Color = FiordColor;

    static constexpr double HintStartSeconds = 3;
    static constexpr float FinishDelay = 2;
    static constexpr float ToShipSeconds = 0.2f;
    static constexpr int AboardDepth = 5;
    static constexpr float ShrinkSeconds = 0.3f;
    static constexpr float PopUpAmplitude = 5;
    static constexpr int HintCopyOrder = 50;
    static constexpr float HintMoveSeconds = 1;

    // Templates are inactive scene objects built from prefabs; a Viking is a copy of its
    // template's prefab. One template per (size, colour, figure).
    std::vector<engine::Ref<Viking>> VikingsTemplates;
    // An inactive ship built from the ship prefab; every ship is a copy of its prefab.
    engine::Ref<Ship> ShipTemplate;
    engine::Ref<engine::Transform> ShipsContainer; // in the same frame as ItemsContainer
    std::vector<engine::Vector2> EasyShipsPositions; // 4
    std::vector<engine::Vector2> HardShipsPositions; // 5
    std::vector<engine::Vector2> VikingsStartPositions; // local to ItemsContainer

    void OnNavigatedTo(const std::any& arg) override;
    void StartGame() override;
    void CheckCorrectPosition() override;
    std::string GetGameName() const override { return "fiord"; }
    std::string GetBackgroundMusicName() const override { return "sea_shore_ambience"; }
    void OnNavigatedFrom() override;

    int GetItemsCount() const { return _itemsCount; }
    int GetShipsCount() const { return _shipsCount; }
    // The ship colours of this visit (shuffled when the game starts).
    const std::vector<int>& GetColors() const { return _colors; }
    // The ships of this visit, in the order they are judged (shuffled).
    const std::vector<engine::Ref<Ship>>& GetShips() const { return _ships; }
    const std::vector<engine::Vector2>& GetLevelShipsPositions() const;
    std::vector<Size> GetLevelShipsSizes() const;

private:
    void ShowHint();
    void CreateShips();
    void CreateVikings();
    void ShowNewItem();
    // The first ship of the Viking's colour and size.
    Ship* ShipFor(const Viking& viking) const;

    int _itemsCount = 0;
    int _shipsCount = 0;
    engine::Ref<Viking> _currentItem;
    std::vector<engine::Ref<Ship>> _ships;
    std::vector<int> _colors;
};

} // namespace game
