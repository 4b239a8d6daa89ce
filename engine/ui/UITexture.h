#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/UIWidget.h"

#include <memory>

namespace engine {

class Texture;

// A whole texture (or a part of it, by uvRect) stretched over the widget.
class UITexture : public UIWidget {
public:
    const std::shared_ptr<Texture>& GetMainTexture() const { return _texture; }
    void SetMainTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    // Normalised, x and y of the top-left corner and the extent (v down).
    Rect GetUVRect() const { return _uvRect; }
    void SetUVRect(Rect uv) { _uvRect = uv; }
    // Width and height become the texture's own layout size (pixels over its scale).
    void MakePixelPerfect();

protected:
    void OnFill(UIGeometry& geometry, const UIFillContext& context) override;

private:
    std::shared_ptr<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

} // namespace engine
