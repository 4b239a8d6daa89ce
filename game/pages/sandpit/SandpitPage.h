#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "game/sorting-core/SortingPageBase.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
} // namespace engine

namespace game {

class Hippo;
class Sandbox;

// Hippos into sandboxes by the shape on their signs. Two to four sandboxes, each with its own
// shape, take three hippos each; a few hippos wait at the start places, and each one placed
// makes room for the next, which grows in the emptied place.
class SandpitPage : public SortingPageBase {
public:
    enum class ShapeType { Circle = 1, Triangle = 2, Hexagon = 3, Square = 4 };

    static constexpr int HipposPerSandbox = 3;
    static constexpr double HintStartSeconds = 3;
    static constexpr float FinishDelay = 2;
    static constexpr float HintMoveSeconds = 1;
    static constexpr float GhostAlpha = 0.75f;
    static constexpr int GhostOrder = 50; // the hint's copy draws with the carried items
    static constexpr int GhostFadeMilliseconds = 300;
    static constexpr double CheerDelaySeconds = 1; // the last hippo has landed and hopped

    // Templates are inactive scene objects built from prefabs; sandboxes and hippos are copies.
    engine::Ref<Sandbox> SandboxTemplate;
    engine::Ref<Hippo> HippoTemplate;
    engine::Ref<engine::Transform> SandboxesContainer;
    std::vector<engine::Vector2> StartHippoPositions;
    std::vector<engine::Vector2> EasySandboxesPositions;
    std::vector<engine::Vector2> MediumSandboxesPositions;
    std::vector<engine::Vector2> HardSandboxesPositions;
    std::vector<engine::Vector2> CirclePositions;
    std::vector<engine::Vector2> TrianglePositions;
    std::vector<engine::Vector2> HexagonPositions;
    std::vector<engine::Vector2> SquarePositions;

    void OnNavigatedTo(const std::any& arg) override;
    void StartGame() override;
    void CheckCorrectPosition() override;
    // A tap over any sandbox tries the hippo there; a tap on the meadow puts it back.
    bool IsDropPlace(engine::Vector2 point) const override;
    std::string GetGameName() const override { return "sandpit"; }
    std::string GetBackgroundMusicName() const override { return "meadow_ambience"; }
    void OnNavigatedFrom() override;

    // The sandboxes of this visit, in creation order.
    const std::vector<engine::Ref<Sandbox>>& GetSandboxes() const { return _sandboxes; }
    int GetItemsCount() const { return _itemsCount; }
    // The places taken in all sandboxes so far.
    int GetTakenPlacesCount() const { return _takenPlaces; }
    const std::vector<engine::Vector2>& GetPositionsByShape(ShapeType shape) const;

private:
    void ShowHint();
    void CreateSandBoxes();
    void CreateHippos(ShapeType shape, int hippoCount);
    void ShowNewItem();
    ShapeType GetRandomShape();
    const std::vector<engine::Vector2>& GetLevelSandboxesPositions() const;
    engine::Routine Cheer();

    std::vector<int> _possibleShapes;
    std::vector<int> _currentLevelShapes;
    std::vector<engine::Ref<Sandbox>> _sandboxes;
    std::vector<int> _hippoColors{1, 2, 3, 4};
    std::vector<int> _hippoTypes{1, 2, 3};
    engine::Ref<Hippo> _currentItem;
    int _itemsCount = 0;
    int _takenPlaces = 0;
    engine::Subscription _ghostFade;
    engine::Subscription _ghostFaded;
};

} // namespace game
