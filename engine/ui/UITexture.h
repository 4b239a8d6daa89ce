#pragma once

#include "engine/math/Rect.h"
#include "engine/render/PicturePart.h"
#include "engine/ui/UIWidget.h"

#include <memory>
#include <string>

namespace engine {

class Texture;
class TextureCache;

// A whole texture (or a part of it, by uvRect) stretched over the widget. Given an SVG file
// instead, it draws the picture rasterised at the scale it is shown at, and rasterises it
// again (through the cache) once a new scale has held for a few frames, as atlases do. The
// picture of the scale before (when small) is kept for Atlas::UnusedPackingFrames, so a
// picture animated back and forth costs nothing. SVG pictures are let go while the widget is
// disabled (its page is not shown) and rasterised again when it is next drawn.
//
// An SVG picture wholly off the screen is not drawn. Within half a screen of it, the picture is
// prepared on a worker, so it is ready when it scrolls in; further away it is let go (a long
// map keeps only the pictures in view and their neighbours). A page's loader settings hold the
// picture (Hold / Release): the first hold starts it on a worker at the scale it was last drawn
// at, the last release lets it go.
class UITexture : public UIWidget {
public:
    const std::shared_ptr<Texture>& GetMainTexture() const { return _texture; }
    void SetMainTexture(std::shared_ptr<Texture> texture) {
        _texture = std::move(texture);
        _svgPath.clear();
        _cache.reset();
    }
    void SetSvg(std::shared_ptr<TextureCache> cache, std::string path);
    // The widget shows only this part of the SVG, stretched over it (half of a map tile).
    // Beside it, a picture that reaches past its view at the top and the bottom is made only
    // as tall as the view (a background drawn taller than a wide screen).
    void SetPart(PicturePart part) { _fixedPart = part; }
    // The part of the picture made for the current drawing.
    PicturePart GetMadePart() const { return _madePart; }
    const std::string& GetSvgPath() const { return _svgPath; }
    void Hold();
    void Release();
    int HoldCount() const { return _holds; }
    // True while the picture to draw is still being made on a worker.
    bool IsPreparing() const;
    // Off the screen this frame (nothing drawn).
    bool IsOffScreen() const { return _offScreen; }
    // Off the screen but near it, the picture is made ahead (a scrolled map's next tile);
    // a page that will not scroll for a while (it slides in or out) lets it go instead.
    void SetPreparedNearScreen(bool prepared) { _preparedNear = prepared; }
    // Normalised, x and y of the top-left corner and the extent (v down).
    Rect GetUVRect() const { return _uvRect; }
    void SetUVRect(Rect uv) { _uvRect = uv; }
    // Width and height become the texture's own layout size (pixels over its scale).
    void MakePixelPerfect();

protected:
    void OnDisable() override;
    void OnPrepare(const UIFillContext& context) override;
    void OnFill(UIGeometry& geometry, const UIFillContext& context) override;

private:
    std::shared_ptr<Texture> _texture;
    std::shared_ptr<Texture> _previous; // the scale before, while it may be wanted again
    int _previousFrames = 0;
    Rect _uvRect{0, 0, 1, 1};
    std::shared_ptr<TextureCache> _cache;
    std::string _svgPath;
    float _pendingScale = 0;
    int _pendingFrames = 0;
    float _lastScale = 0; // of the last picture made, to prepare the next showing
    PicturePart _lastPart{};
    PicturePart _fixedPart{};
    PicturePart _madePart{};     // of _texture
    PicturePart _previousPart{}; // of _previous
    PicturePart _fillPart{};
    PicturePart PartInView(const UIFillContext& context) const;
    int _holds = 0;
    bool _offScreen = false;
    bool _preparedNear = true;
    float _fillScale = 0; // a first picture started in the prepare phase, taken in the fill
    void LetGo();
    void Take(float scale, PicturePart part);
};

} // namespace engine
