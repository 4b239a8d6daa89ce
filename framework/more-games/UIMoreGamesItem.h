#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

namespace orvanta {

class INativePlugin;
class NativePluginFactory;
class UIMoreGames;

// One app's button on the more-games screen: its icon, and the store page it opens.
class UIMoreGamesItem : public engine::Component {
public:
    engine::Ref<engine::UILabel> Label;
    engine::Ref<engine::UISprite> Icon;
    // The screen whose icons this button shows (the screen above it when not set).
    engine::Ref<UIMoreGames> Screen;

    UIMoreGamesItem();
    ~UIMoreGamesItem() override;

    void SetIcon(const std::string& iconName);
    void SetLabel(const std::string& text);
    void SetLink(const std::string& appId) { _appId = appId; }
    const std::string& GetLink() const { return _appId; }
    // Opens the app's page in the store (bound to the button's click).
    void GoToStore();

protected:
    void Start() override;

private:
    std::unique_ptr<NativePluginFactory> _factory;
    std::shared_ptr<INativePlugin> _nativePlugin;
    std::string _appId;
};

} // namespace orvanta
