/*
 * Turns text into a texture and emits it as a single quad. OnFill compares the current settings
 * with those of the kept texture, renders again if needed, resizes the widget to the text and then
 * places the quad by alignment.
 */
#include "engine/ui/UILabel.h"

#include "engine/core/Scene.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

void UILabel::OnFill(UIGeometry& geometry, const UIFillContext& context) {
    _printed = {};
    if (_text.empty()) {
        _rendered.reset();
        return;
    }
    Font* font = _font ? _font.get() : context.defaultFont;
    if (!font) {
        _rendered.reset();
        if (!_reportedNoFont)
            GetScene().GetLog().Warning("a label has no font; its text is not drawn", GetName());
        _reportedNoFont = true;
        return;
    }
    const float scale = context.pixelScale > 1e-4f ? context.pixelScale : 1.0f;
    // Font size 32 at a scale of 1.5 renders at 48 pixels.
    const int pixelSize =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(_fontSize) * scale)));
    // The width matters only when wrapping; in ResizeFreely it is itself a result of the text.
    const bool same = _rendered && _renderedText == _text && _renderedFont == font &&
                      _renderedFontSize == _fontSize && _renderedAlignment == _alignment &&
                      _renderedOverflow == _overflow &&
                      (_overflow != Overflow::ResizeHeight ||
                       _renderedWidth == static_cast<float>(GetWidth()));
    bool render = !same;
    if (same && pixelSize != _renderedPixelSize) {
        constexpr int SettleFrames = 4;
        // With text rendered at 20 pixels, 31 passes (62 > 60) and 30 does not.
        if (pixelSize * 2 > _renderedPixelSize * 3) {
            render = true; // grown by half: too soft to keep
        } else if (pixelSize == _pendingPixelSize) {
            // The frame that first sees a new size counts as 1, so the render comes on the fourth
            // frame in a row at that size.
            render = ++_pendingFrames >= SettleFrames;
        } else {
            _pendingPixelSize = pixelSize;
            _pendingFrames = 1;
        }
    } else if (same) {
        _pendingFrames = 0;
    }
    if (render) {
        _pendingFrames = 0;
        const int wrap =
            _overflow == Overflow::ResizeHeight && GetWidth() > 0
                ? std::max(1, static_cast<int>(std::floor(static_cast<float>(GetWidth()) * scale)))
                : 0;
        _rendered = font->RenderText(_text, pixelSize, wrap, _alignment);
        _renderedText = _text;
        _renderedFont = font;
        _renderedFontSize = _fontSize;
        _renderedPixelSize = pixelSize;
        _renderedScale = scale;
        _renderedWidth = static_cast<float>(GetWidth());
        _renderedAlignment = _alignment;
        _renderedOverflow = _overflow;
    }
    if (!_rendered) return;
    // Divides by the scale at render time, not the current one, so the local size holds while the
    // scale animates: 64 pixels made at scale 2 stay 32 units.
    _printed = {static_cast<float>(_rendered->Width()) / _renderedScale,
                static_cast<float>(_rendered->Height()) / _renderedScale};
    if (_overflow == Overflow::ResizeFreely)
        SetDimensions(std::ceil(_printed.x), std::ceil(_printed.y));
    else
        SetHeight(std::ceil(_printed.y));

    // Read after the resize above, which can change the corners.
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
