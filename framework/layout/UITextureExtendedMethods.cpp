/*
 * Helpers for reading and changing a texture widget's size, position and picture. "Scale" means
 * width and height in GetScale and SetScale, but Height and Widht read the transform's local scale
 * instead, so the two groups are not interchangeable. LoadTexture depends on the application's
 * shared resource loader and reports failure through its result and the log.
 */
#include "framework/layout/UITextureExtendedMethods.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"
#include "framework/application/EntryPointBase.h"
#include "framework/resources-loader/ResourcesLoaderBase.h"

#include <string>

namespace orvanta {

engine::Vector2 UITextureExtendedMethods::GetScale(const engine::Texture& texture) {
    return {static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
}

engine::Vector2 UITextureExtendedMethods::GetScale(const engine::UITexture& widget) {
    return {static_cast<float>(widget.GetWidth()), static_cast<float>(widget.GetHeight())};
}

void UITextureExtendedMethods::SetScale(engine::UITexture& widget, engine::Vector2 scale) {
    // Fractions are dropped, not rounded: 100.9 becomes 100.
    widget.SetDimensions(static_cast<float>(static_cast<int>(scale.x)),
                         static_cast<float>(static_cast<int>(scale.y)));
}

float UITextureExtendedMethods::Height(const engine::UITexture* widget) {
    // A null widget gives 0, whereas the methods taking a reference need an existing widget.
    return widget ? widget->GetTransform().GetLocalScale().y : 0;
}

float UITextureExtendedMethods::Widht(const engine::UITexture* widget) {
    return widget ? widget->GetTransform().GetLocalScale().x : 0;
}

void UITextureExtendedMethods::SetPosition(engine::UITexture& widget, engine::Vector3 position) {
    // Local to the widget's parent, as is the position GetPosition, X and Y return.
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

bool UITextureExtendedMethods::LoadTexture(engine::UITexture& widget, std::string_view path) {
    engine::Log& log = widget.GetScene().GetLog();
    // The loader is global and may not exist yet; that case is logged and returns false.
    ResourcesLoaderBase* loader = EntryPointBase::ResourcesLoader.get();
    if (!loader) {
        log.Error("LoadTexture: there is no resource loader for " + std::string(path),
                  widget.GetName());
        return false;
    }
    std::shared_ptr<engine::Texture> texture = loader->Load<engine::Texture>(path);
    // On failure the widget keeps its present texture and size, as nothing has been changed up to
    // here.
    if (!texture) {
        log.Error("LoadTexture: no texture " + std::string(path), widget.GetName());
        return false;
    }
    widget.SetMainTexture(std::move(texture));
    // Must follow the assignment so that it works with the new texture; dimensions set before the
    // call may not survive it.
    widget.MakePixelPerfect();
    return true;
}

} // namespace orvanta
