#include "engine/ui/UITexture.h"

#include "engine/render/Atlas.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

void UITexture::SetSvg(std::shared_ptr<TextureCache> cache, std::string path) {
    _cache = std::move(cache);
    _svgPath = std::move(path);
    _texture.reset();
    _pendingFrames = 0;
}

void UITexture::OnDisable() {
    UIWidget::OnDisable();
    if (_cache && !_svgPath.empty()) {
        _texture.reset();
        _previous.reset();
        _pendingFrames = 0;
    }
}

void UITexture::OnPrepare(const UIFillContext& context) {
    if (!_cache || _svgPath.empty()) return;
    const float want = Texture::QuantiseScale(context.pixelScale);
    if (_previous && ++_previousFrames > Atlas::UnusedPackingFrames) _previous.reset();
    if (_texture && _texture->Scale() == want) {
        _pendingFrames = 0;
        return;
    }
    if (_texture && want == _pendingScale) {
        if (++_pendingFrames < Atlas::SettleFrames) return;
    } else if (_texture) {
        _pendingScale = want;
        _pendingFrames = 1;
        return;
    }
    std::shared_ptr<Texture> next = _previous && _previous->Scale() == want
                                        ? std::move(_previous)
                                        : _cache->LoadSvg(_svgPath, want);
    if (next) {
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
    if (!_texture) return;
    geometry.SetTexture(_texture.get());
    const auto c = GetLocalCorners();
    geometry.AddQuad(c[0].XY(), c[2].XY(), {_uvRect.x, _uvRect.y},
                     {_uvRect.XMax(), _uvRect.YMax()});
}

} // namespace engine
