#include "engine/ui/UILabel.h"

#include "engine/core/Scene.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

void UILabel::OnFill(UIGeometry& geometry, const UIFillContext& context) {
    _rendered.reset();
    _printed = {};
    if (_text.empty()) return;
    Font* font = _font ? _font.get() : context.defaultFont;
    if (!font) {
        if (!_reportedNoFont)
            GetScene().GetLog().Warning("a label has no font; its text is not drawn", GetName());
        _reportedNoFont = true;
        return;
    }
    const float scale = context.pixelScale > 1e-4f ? context.pixelScale : 1.0f;
    const int pixelSize =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(_fontSize) * scale)));
    const int wrap =
        _overflow == Overflow::ResizeHeight && GetWidth() > 0
            ? std::max(1, static_cast<int>(std::floor(static_cast<float>(GetWidth()) * scale)))
            : 0;
    _rendered = font->RenderText(_text, pixelSize, wrap, _alignment);
    if (!_rendered) return;
    _printed = {static_cast<float>(_rendered->Width()) / scale,
                static_cast<float>(_rendered->Height()) / scale};
    if (_overflow == Overflow::ResizeFreely)
        SetDimensions(std::ceil(_printed.x), std::ceil(_printed.y));
    else
        SetHeight(std::ceil(_printed.y));

    const auto c = GetLocalCorners();
    const Vector2 min = c[0].XY(), max = c[2].XY();
    float x0 = min.x;
    if (_alignment == TextAlignment::Center) x0 = (min.x + max.x - _printed.x) / 2;
    if (_alignment == TextAlignment::Right) x0 = max.x - _printed.x;
    const float y0 = (min.y + max.y - _printed.y) / 2;
    geometry.SetTexture(_rendered.get());
    geometry.AddQuad({x0, y0}, {x0 + _printed.x, y0 + _printed.y}, {0, 0}, {1, 1});
}

} // namespace engine
