#include "engine/ui/UITexture.h"

#include "engine/render/Atlas.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace engine {

void UITexture::SetSvg(std::shared_ptr<TextureCache> cache, std::string path) {
    _cache = std::move(cache);
    _svgPath = std::move(path);
    _texture.reset();
    _pendingFrames = 0;
}

void UITexture::LetGo() {
    if (!_cache || _svgPath.empty()) return;
    if (_lastScale > 0) _cache->CancelPreparing(_svgPath, _lastScale);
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
        _cache->PrepareSvg(_svgPath, _lastScale);
}

void UITexture::Release() {
    if (_holds == 0 || --_holds > 0) return;
    LetGo();
}

bool UITexture::IsPreparing() const {
    return _cache && !_svgPath.empty() && _lastScale > 0 && !_texture &&
           _cache->IsPreparing(_svgPath, _lastScale);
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
    return x1 > r.x && x0 < r.XMax() && y1 > r.y && y0 < r.YMax();
}
} // namespace

void UITexture::OnPrepare(const UIFillContext& context) {
    _offScreen = false;
    if (!_cache || _svgPath.empty()) return;
    const float want = Texture::QuantiseScale(context.pixelScale);
    const auto corners = GetWorldCorners();
    if (!Overlaps(corners, context.screen)) {
        _offScreen = true;
        const Rect& s = context.screen;
        const Rect near{s.x - s.width / 2, s.y - s.height / 2, s.width * 2, s.height * 2};
        if (!_preparedNear || !Overlaps(corners, near)) {
            LetGo();
        } else if (!_texture || _texture->Scale() != want) {
            _cache->PrepareSvg(_svgPath, want);
            _lastScale = want;
        }
        return;
    }
    if (_previous && ++_previousFrames > Atlas::UnusedPackingFrames) _previous.reset();
    _fillScale = 0;
    if (_texture && _texture->Scale() == want) {
        _pendingFrames = 0;
        return;
    }
    const bool ahead = _cache->HasWorkers();
    if (_texture) {
        // A little smaller is drawn from the picture there is: a swaying scale would
        // otherwise rasterise again with every swing.
        if (ahead && Atlas::DrawnFromLarger(want, _texture->Scale())) {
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
        if (ahead && !(_previous && _previous->Scale() == want)) {
            _cache->PrepareSvg(_svgPath, want);
            _lastScale = want;
            if (_cache->IsPreparing(_svgPath, want)) return;
        }
    } else if (ahead) {
        // Nothing to draw yet: started now and taken in the fill, so the pictures a frame
        // first shows are made side by side with the atlases it packs.
        _cache->PrepareSvg(_svgPath, want);
        _lastScale = want;
        _fillScale = want;
        return;
    }
    Take(want);
}

void UITexture::Take(float want) {
    std::shared_ptr<Texture> next = _previous && _previous->Scale() == want
                                        ? std::move(_previous)
                                        : _cache->LoadSvg(_svgPath, want);
    if (next) {
        _lastScale = want;
        // A large picture is not worth keeping at two scales.
        if (_texture && static_cast<std::size_t>(_texture->Width()) *
                                static_cast<std::size_t>(_texture->Height()) * 4 >
                            Atlas::KeptPreviousBytes)
            _texture.reset();
        _previous = std::move(_texture);
        _previousFrames = 0;
        _texture = std::move(next);
    }
    _pendingFrames = 0;
}

void UITexture::MakePixelPerfect() {
    if (!_texture) return;
    const Vector2 size = _texture->Size();
    SetDimensions(size.x * _uvRect.width, size.y * _uvRect.height);
}

void UITexture::OnFill(UIGeometry& geometry, const UIFillContext&) {
    if (_offScreen) return;
    if (!_texture && _fillScale > 0) Take(_fillScale);
    _fillScale = 0;
    if (!_texture) return;
    geometry.SetTexture(_texture.get());
    const auto c = GetLocalCorners();
    geometry.AddQuad(c[0].XY(), c[2].XY(), {_uvRect.x, _uvRect.y},
                     {_uvRect.XMax(), _uvRect.YMax()});
}

} // namespace engine
