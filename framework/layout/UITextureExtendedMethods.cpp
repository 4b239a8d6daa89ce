#include "framework/layout/UITextureExtendedMethods.h"

#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"

namespace orvanta {

engine::Vector2 UITextureExtendedMethods::GetScale(const engine::Texture& texture) {
    return {static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
}

engine::Vector2 UITextureExtendedMethods::GetScale(const engine::UITexture& widget) {
    return {static_cast<float>(widget.GetWidth()), static_cast<float>(widget.GetHeight())};
}

void UITextureExtendedMethods::SetScale(engine::UITexture& widget, engine::Vector2 scale) {
    widget.SetDimensions(static_cast<float>(static_cast<int>(scale.x)),
                         static_cast<float>(static_cast<int>(scale.y)));
}

float UITextureExtendedMethods::Height(const engine::UITexture* widget) {
    return widget ? widget->GetTransform().GetLocalScale().y : 0;
}

float UITextureExtendedMethods::Widht(const engine::UITexture* widget) {
    return widget ? widget->GetTransform().GetLocalScale().x : 0;
}

void UITextureExtendedMethods::SetPosition(engine::UITexture& widget, engine::Vector3 position) {
    widget.GetTransform().SetLocalPosition(position);
}

engine::Vector3 UITextureExtendedMethods::GetPosition(const engine::UITexture& widget) {
    return widget.GetTransform().GetLocalPosition();
}

float UITextureExtendedMethods::X(const engine::UITexture& widget) {
    return GetPosition(widget).x;
}
float UITextureExtendedMethods::Y(const engine::UITexture& widget) {
    return GetPosition(widget).y;
}

} // namespace orvanta
