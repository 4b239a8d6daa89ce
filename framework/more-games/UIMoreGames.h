#pragma once

#include "engine/core/Ref.h"
#include "framework/more-games/UIMoreGamesBase.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Atlas;
class SceneObject;
} // namespace engine

namespace orvanta {

class UIMoreGamesItem;

// The more-games screen as a list of app buttons under ItemsList: the related apps, one index
// left out, then the other apps; the companion app has its own button placed in the scene.
class UIMoreGames : public UIMoreGamesBase {
public:
    // An icon picture: the atlas it is in, the name the catalogue gives it, and its sprite
    // in the atlas (the same name when empty).
    struct IconSprite {
        std::shared_ptr<engine::Atlas> Atlas;
        std::string Name;
        std::string SpriteName;
    };

    engine::Ref<engine::SceneObject> ItemsList;
    std::vector<IconSprite> Icons;
    engine::Ref<UIMoreGamesItem> CompanionAppButton;
    // A spare pointer dispatcher (a UICamera) for scenes that have none.
    engine::Ref<engine::SceneObject> ReserveEventSystem;

    void Init(bool showAllInOne) override;
    using UIMoreGamesBase::Init;
    void AddItem(int itemIndex, const AppBuildData& app, bool isLast) override;
    void AddHeader(const std::string&, int) override {}
    void AddEmptySpace() override {}

    void EnableForCustomLoading();
    void DisableForCustomLoading();

    const IconSprite* FindIcon(const std::string& name) const;

private:
    void CheckEventSystem();
};

} // namespace orvanta
