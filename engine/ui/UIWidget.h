#pragma once

#include "engine/math/Rect.h"

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIPivot.h"

#include <array>

namespace engine {

class Atlas;
class Font;
class UIPanel;

// What the root hands a widget when it builds its geometry.
struct UIFillContext {
    float pixelScale = 1; // screen pixels per local unit
    Font* defaultFont = nullptr;
    Rect screen{-960, -540, 1920, 1080}; // the screen in world units (centred on the origin)
    // Its panel is not drawn this frame but made ahead (a page about to show): fill with what
    // is ready and wait for nothing.
    bool unseen = false;
};

// A rectangle of the toolkit: depth (draw order inside its panel), colour and alpha, size,
// pivot. A plain UIWidget draws nothing; it is a container others can stretch or anchor to.
// Geometry is rebuilt by the root every frame, so changes show in the next drawn frame.
class UIWidget : public UIElement {
public:
    int GetDepth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float GetAlpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    // Alpha times the alpha of the panels it sits in.
    float GetFinalAlpha() const;

    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    // Sizes are whole units; fractions are truncated and negatives become 0.
    void SetWidth(float width);
    void SetHeight(float height);
    void SetDimensions(float width, float height) {
        SetWidth(width);
        SetHeight(height);
    }

    UIPivot GetPivot() const { return _pivot; }
    void SetPivot(UIPivot pivot) { _pivot = pivot; }
    Vector2 GetPivotOffset() const { return PivotOffset(_pivot); }

    // 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    void MarkAsChanged() { _changed = true; }
    UIPanel* GetPanel() const;

    // Render queue of the toolkit draw call that drew it in the last layout (0 before that).
    int GetRenderQueue() const { return _renderQueue; }
    // Position in the toolkit's draw order of the last layout; -1 when it was not laid out.
    int GetDrawOrder() const { return _drawOrder; }
    const UIGeometry& GetGeometry() const { return _geometry; }

    virtual Atlas* GetAtlas() const { return nullptr; }

protected:
    Role GetRole() const override { return Role::Widget; }
    void OnDisable() override { _drawOrder = -1; }
    // Before any geometry is built (atlases learn the scale they are drawn at).
    virtual void OnPrepare(const UIFillContext& /*context*/) {}
    virtual void OnFill(UIGeometry& /*geometry*/, const UIFillContext& /*context*/) {}
    bool ConsumeChanged() {
        const bool c = _changed;
        _changed = false;
        return c;
    }

private:
    friend class UIRoot;

    int _depth = 0;
    Color _color{};
    int _width = 100;
    int _height = 100;
    UIPivot _pivot = UIPivot::Center;
    bool _changed = true;
    int _renderQueue = 0;
    int _drawOrder = -1;
    UIGeometry _geometry;
};

} // namespace engine
