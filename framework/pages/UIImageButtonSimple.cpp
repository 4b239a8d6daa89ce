/*
 * Swaps the sprite name on the button's own UISprite as it is pressed and released. Start has to
 * find the sprite first, because OnPress does nothing while TargetUiSprite is empty.
 */
#include "framework/pages/UIImageButtonSimple.h"

#include "engine/core/Scene.h"
#include "engine/ui/UISprite.h"

namespace orvanta {

void UIImageButtonSimple::Start() {
    TargetUiSprite = GetComponent<engine::UISprite>();
    engine::UISprite* sprite = TargetUiSprite.Get();
    if (!sprite) {
        GetScene().GetLog().Error("UIImageButtonSimple: no sprite on the button", GetName());
        return;
    }
    Atlas = sprite->GetAtlasShared();
    if (!NormalSpriteName.empty()) sprite->SetSpriteName(NormalSpriteName);
}

void UIImageButtonSimple::OnPress(bool pressed) {
    engine::UISprite* sprite = TargetUiSprite.Get();
    if (!sprite) return;
    const std::string& name = pressed ? PressedSpriteName : NormalSpriteName;
    // An empty name keeps the sprite already showing, so either look may be left out.
    if (name.empty()) return;
    sprite->SetSpriteName(name);
    if (SetSourceSize) sprite->MakePixelPerfect();
}

} // namespace orvanta
