#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "game/sorting-core/SortingPageBase.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
class UIWidget;
} // namespace engine

namespace game {
class IconsControllerBase;
}

namespace game::circus {

class CircusItem;
class Clown;

// Props to clowns by colour. Two to four clowns of different colours stand in the ring under
// the spotlights; the props come in three waves (balls, cakes, and balloons or umbrellas), two
// of each clown's colour a wave. Each prop placed brings the next of its wave into its place
// until the wave is used up; after the third wave the level is done.
class CircusPage : public SortingPageBase {
public:
    enum class Color { Green = 1, Yellow = 2, Purple = 3, Blue = 4 };

    static constexpr int Waves = 3;
    static constexpr int PropsPerColourAWave = 2;
    static constexpr double FirstWaveDelay = 2;
    static constexpr double NextWaveDelay = 1;
    static constexpr double PropsInterval = 0.2;
    static constexpr float FlightSeconds = 0.75f;
    static constexpr float GrowAmplitude = 5;
    static constexpr double HintStartSeconds = 5;
    static constexpr float FinishDelay = 2;

    // Templates are inactive scene objects built from prefabs; a prop or a clown is a copy of
    // its template's prefab.
    std::vector<engine::Ref<CircusItem>> ItemsTemplates;
    std::vector<engine::Ref<Clown>> ClownsTemplates;
    engine::Ref<engine::Transform> ClownsContainer;
    engine::Ref<IconsControllerBase> IconsController;
    std::vector<engine::Ref<engine::SceneObject>> Spotlights;
    std::vector<engine::Vector2> EasyClownsPositions;
    std::vector<engine::Vector2> MediumClownsPositions;
    std::vector<engine::Vector2> HardClownsPositions;
    std::vector<engine::Vector2> EasyStartPositions;
    std::vector<engine::Vector2> MediumStartPositions;
    std::vector<engine::Vector2> HardStartPositions;
    engine::Ref<engine::UIWidget> ClownsLayer;

    void OnNavigatedTo(const std::any& arg) override;
    void StartGame() override;
    void CheckCorrectPosition() override;
    // A tap over any clown tries the prop there; a tap elsewhere puts it back.
    bool IsDropPlace(engine::Vector2 point) const override;
    // A star a wave.
    int GetProgressSteps() const override { return Waves; }
    int GetProgressDone() const override { return _currentItemType; }
    std::string GetGameName() const override { return "circus"; }
    std::string GetBackgroundMusicName() const override { return "circus_ambience"; }
    void OnNavigatedFrom() override;

    // The clowns of this visit, in creation order.
    const std::vector<engine::Ref<Clown>>& GetClowns() const { return _clowns; }
    // The prop types of this visit in wave order.
    const std::vector<int>& GetLevelItems() const { return _levelItems; }
    int GetCurrentWave() const { return _currentItemType; }
    int GetItemsCount() const { return _itemsCount; }

private:
    void CreateClowns();
    void CreateItems();
    engine::Routine ShowItems(double delay);
    void ShowNewItem(engine::Vector2 prevItemPosition);
    const std::vector<engine::Vector2>& GetLevelClownsPositions() const;
    const std::vector<engine::Vector2>& GetLevelStartPosition() const;
    int GetRandomColor();
    void ShowPropHint();
    int CurrentType() const;

    int _itemsCount = 0;
    int _currentItemType = 0;
    std::vector<int> _levelItems;
    std::vector<int> _colors;
    std::vector<engine::Ref<Clown>> _clowns;
    std::vector<engine::Ref<CircusItem>> _enableItems;
    std::vector<engine::Ref<CircusItem>> _toShow; // still to fly in from the wave's icon
};

} // namespace game::circus
