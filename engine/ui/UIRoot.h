#pragma once

#include "engine/core/Event.h"
#include "engine/render/Drawable.h"

#include "engine/math/Rect.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Atlas;
class Font;
class UIElement;
class UIPanel;
class UIWidget;

// The top of a widget tree. One unit under it is one screen pixel (it sits at the screen
// centre with scale 1). In the scene's layout phase it runs stretch and anchor helpers,
// builds every widget's geometry, orders panels by depth and widgets by depth within their
// panel, and numbers the draw calls: a run of consecutive widgets of one panel sharing a
// texture is one draw call, and draw call i has render queue 3000 + i. It then draws that
// geometry in the draw phase, clipped per panel.
class UIRoot : public Drawable {
public:
    void SetDefaultFont(std::shared_ptr<Font> font) { _defaultFont = std::move(font); }
    const std::shared_ptr<Font>& GetDefaultFont() const { return _defaultFont; }
    // Local scale of the root: one unit is one pixel.
    float GetPixelSizeAdjustment() const { return 1; }

    // The layout phase's work; public for a caller that lays out without stepping the scene.
    void Layout();
    void Draw(DrawList& list) override;
    int GetDrawCallCount() const { return _drawCalls; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Entry {
        UIWidget* widget;
        int panel; // index into _panels, -1 when the widget has no panel
        int depth;
        int sequence;
    };
    void Collect(SceneObject& object, int panel);

    std::shared_ptr<Font> _defaultFont;
    Subscription _layoutHook;
    std::vector<UIPanel*> _panels;
    std::vector<int> _panelOrder; // panel indices by depth
    std::vector<int> _panelRank;  // and each panel's place in that order
    std::vector<Entry> _entries;
    std::vector<UIElement*> _layouts;
    std::vector<UIElement*> _orders;
    std::vector<Atlas*> _atlases;
    std::vector<int> _clipIndex;
    std::vector<std::optional<Rect>> _visible; // per panel, this layout
    int _drawCalls = 0;
    long long _layoutFrame = -1;
};

} // namespace engine
