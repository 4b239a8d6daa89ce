#include "engine/ui/UITexture.h"

#include "engine/render/Atlas.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

void UITexture::SetSvg(std::shared_ptr<TextureCache> cache, std::string path) {
    _cache = std::move(cache);
    _svgPath = std::move(path);
    _texture.reset();
    _pendingFrames = 0;
}

void UITexture::LetGo() {
    if (!_cache || _svgPath.empty()) return;
    if (_lastScale > 0) _cache->CancelPreparing(_svgPath, _lastScale, _lastPart);
    _texture.reset();
    _previous.reset();
    _pendingFrames = 0;
}

void UITexture::OnDisable() {
    UIWidget::OnDisable();
    LetGo();
}

void UITexture::Hold() {
    if (_holds++ > 0) return;
    if (_cache && !_svgPath.empty() && !_texture && _lastScale > 0)
        _cache->PrepareSvg(_svgPath, _lastScale, _lastPart);
}

void UITexture::Release() {
    if (_holds == 0 || --_holds > 0) return;
    LetGo();
}

bool UITexture::IsPreparing() const {
    return _cache && !_svgPath.empty() && _lastScale > 0 && !_texture &&
           _cache->IsPreparing(_svgPath, _lastScale, _lastPart);
}

namespace {
bool Overlaps(const std::array<Vector3, 4>& corners, const Rect& r) {
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    // Less than half a unit in view (a tile whose edge meets the view's) is not in view.
    constexpr float least = 0.5f;
    return x1 > r.x + least && x0 < r.XMax() - least && y1 > r.y + least && y0 < r.YMax() - least;
}
} // namespace

PicturePart UITexture::PartInView(const UIFillContext& context) const {
    const PicturePart fixed = _fixedPart;
    if (_uvRect.x != 0 || _uvRect.y != 0 || _uvRect.width != 1 || _uvRect.height != 1) return fixed;
    // Upright and unflipped only: the local top is the world top.
    const auto c = GetWorldCorners();
    if (std::abs(c[0].x - c[1].x) > 0.01f || !(c[1].y > c[0].y)) return fixed;
    const float bottom = c[0].y, top = c[1].y, height = top - bottom;
    const Rect& view = context.screen;
    if (!(top > view.YMax() && bottom < view.y) || height <= 0) return fixed;
    // In whole steps of the picture, outwards, so the part holds the view and a small move
    // keeps it.
    const float whole = PicturePart::Whole;
    const float from = (top - view.YMax()) / height, to = (top - view.y) / height; // of the widget
    const int cutTop = static_cast<int>(std::floor((fixed.Top() + from * fixed.Height()) * whole));
    const int cutBottom = static_cast<int>(std::ceil((fixed.Top() + to * fixed.Height()) * whole));
    PicturePart part = fixed;
    part.top = std::max(fixed.top, cutTop);
    part.bottom = std::min(fixed.bottom, cutBottom);
    return part.bottom > part.top ? part : fixed;
}

void UITexture::OnPrepare(const UIFillContext& context) {
    _offScreen = false;
    if (!_cache || _svgPath.empty()) return;
    const float want = Texture::QuantiseScale(context.pixelScale);
    const PicturePart part = PartInView(context);
    const auto corners = GetWorldCorners();
    if (!Overlaps(corners, context.screen)) {
        _offScreen = true;
        const Rect& s = context.screen;
        const Rect near{s.x - s.width / 2, s.y - s.height / 2, s.width * 2, s.height * 2};
        if (!_preparedNear || !Overlaps(corners, near)) {
            LetGo();
        } else if (!_texture || _texture->Scale() != want || _madePart != part) {
            _cache->PrepareSvg(_svgPath, want, part);
            _lastScale = want;
            _lastPart = part;
        }
        return;
    }
    if (_previous && ++_previousFrames > Atlas::UnusedPackingFrames) _previous.reset();
    _fillScale = 0;
    if (_texture && _texture->Scale() == want && _madePart == part) {
        _pendingFrames = 0;
        return;
    }
    const bool ahead = _cache->HasWorkers();
    if (_texture) {
        // A little smaller is drawn from the picture there is: a swaying scale would
        // otherwise rasterise again with every swing.
        if (ahead && _madePart == part && Atlas::DrawnFromLarger(want, _texture->Scale())) {
            _pendingFrames = 0;
            return;
        }
        if (want == _pendingScale) {
            if (++_pendingFrames < Atlas::SettleFrames) return;
        } else {
            _pendingScale = want;
            _pendingFrames = 1;
            return;
        }
        // Made on a worker while the picture there is stays drawn, its quad scaled.
        if (ahead && !(_previous && _previous->Scale() == want && _previousPart == part)) {
            _cache->PrepareSvg(_svgPath, want, part);
            _lastScale = want;
            _lastPart = part;
            if (_cache->IsPreparing(_svgPath, want, part)) return;
        }
    } else if (ahead) {
        // Nothing to draw yet: started now and taken in the fill, so the pictures a frame
        // first shows are made side by side with the atlases it packs.
        _cache->PrepareSvg(_svgPath, want, part);
        _lastScale = want;
        _lastPart = part;
        _fillScale = want;
        _fillPart = part;
        return;
    }
    Take(want, part);
}

void UITexture::Take(float want, PicturePart part) {
    const bool fromPrevious = _previous && _previous->Scale() == want && _previousPart == part;
    std::shared_ptr<Texture> next = fromPrevious ? std::move(_previous) : _cache->LoadSvg(_svgPath, want, part);
    if (next) {
        _lastScale = want;
        _lastPart = part;
        // A large picture is not worth keeping at two scales.
        if (_texture && _texture->ByteSize() > Atlas::KeptPreviousBytes) _texture.reset();
        _previous = std::move(_texture);
        _previousPart = _madePart;
        _previousFrames = 0;
        _texture = std::move(next);
        _madePart = part;
    }
    _pendingFrames = 0;
}

void UITexture::MakePixelPerfect() {
    if (!_texture) return;
    const Vector2 size = _texture->Size();
    // The widget is the fixed part; the texture may be less of it (cut to the view).
    const float w = _fixedPart.Width() / std::max(_madePart.Width(), 1e-3f);
    const float h = _fixedPart.Height() / std::max(_madePart.Height(), 1e-3f);
    SetDimensions(size.x * w * _uvRect.width, size.y * h * _uvRect.height);
}

void UITexture::OnFill(UIGeometry& geometry, const UIFillContext& context) {
    if (_offScreen) return;
    if (!_texture && _fillScale > 0) {
        // Unseen, a picture still on its way is not waited for.
        const bool waiting = context.unseen && _cache->IsPreparing(_svgPath, _fillScale, _fillPart);
        if (!waiting) Take(_fillScale, _fillPart);
    }
    _fillScale = 0;
    if (!_texture) return;
    geometry.SetTexture(_texture.get());
    const auto c = GetLocalCorners();
    if (_madePart == _fixedPart) {
        geometry.AddQuad(c[0].XY(), c[2].XY(), {_uvRect.x, _uvRect.y}, {_uvRect.XMax(), _uvRect.YMax()});
        return;
    }
    // The widget shows the fixed part; what was made of it covers its share, from the top.
    const PicturePart& fixed = _fixedPart;
    const float left = (_madePart.Left() - fixed.Left()) / fixed.Width();
    const float right = left + _madePart.Width() / fixed.Width();
    const float top = (_madePart.Top() - fixed.Top()) / fixed.Height();
    const float bottom = top + _madePart.Height() / fixed.Height();
    const Vector2 min = c[0].XY(), max = c[2].XY();
    const float w = max.x - min.x, h = max.y - min.y;
    geometry.AddQuad({min.x + w * left, max.y - h * bottom}, {min.x + w * right, max.y - h * top}, {0, 0}, {1, 1});
}

} // namespace engine
