/*
 * Fills one app's button and forwards its click to the native bridge. The picture comes from the
 * screen's icon list and the link is kept until GoToStore hands it to the bridge that Start
 * obtained.
 */
#include "framework/more-games/UIMoreGamesItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/more-games/UIMoreGames.h"
#include "framework/native-plugins/INativePlugin.h"
#include "framework/native-plugins/NativePluginFactory.h"

namespace orvanta {

// Defaulted here, where NativePluginFactory is a complete type, as the unique_ptr member needs.
UIMoreGamesItem::UIMoreGamesItem() = default;
UIMoreGamesItem::~UIMoreGamesItem() = default;

void UIMoreGamesItem::Start() {
    _factory = std::make_unique<NativePluginFactory>();
    _nativePlugin = _factory->GetNativePlugin();
}

void UIMoreGamesItem::SetIcon(const std::string& iconName) {
    engine::UISprite* icon = Icon.Get();
    if (!icon) return;
    const UIMoreGames* screen = Screen ? Screen.Get() : GetSceneObject().GetComponentInParent<UIMoreGames>();
    const UIMoreGames::IconSprite* sprite = screen ? screen->FindIcon(iconName) : nullptr;
    if (sprite) {
        icon->SetAtlas(sprite->Atlas);
        icon->SetSpriteName(sprite->SpriteName.empty() ? sprite->Name : sprite->SpriteName);
    } else {
        icon->SetSpriteName("");
    }
    // The object takes the icon's name even when no picture was found.
    icon->GetSceneObject().SetName(iconName);
}

void UIMoreGamesItem::SetLabel(const std::string& text) {
    if (engine::UILabel* label = Label.Get()) label->SetText(text);
}

void UIMoreGamesItem::GoToStore() {
    // A click can come before Start has run.
    if (!_nativePlugin) Start();
    if (_nativePlugin) _nativePlugin->ShowOtherApp(_appId);
}

} // namespace orvanta
