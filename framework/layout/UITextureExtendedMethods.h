#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string_view>

namespace engine {
class Texture;
class UITexture;
} // namespace engine

namespace orvanta {

// Short accessors on the toolkit's texture widget. A missing widget reads as zero.
struct UITextureExtendedMethods {
    static engine::Vector2 GetScale(const engine::Texture& texture);
    static engine::Vector2 GetScale(const engine::UITexture& widget);
    static void SetScale(engine::UITexture& widget, engine::Vector2 scale);
    static float Height(const engine::UITexture* widget);
    static float Widht(const engine::UITexture* widget);
    static void SetPosition(engine::UITexture& widget, engine::Vector3 position);
    static engine::Vector3 GetPosition(const engine::UITexture& widget);
    static float X(const engine::UITexture& widget);
    static float Y(const engine::UITexture& widget);
    // Loads the texture through the registry's resource loader, shows it and sizes the widget
    // to it. False (with a log line) when there is no loader or no such texture.
    static bool LoadTexture(engine::UITexture& widget, std::string_view path);
};

} // namespace orvanta
