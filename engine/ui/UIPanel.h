#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIElement.h"

#include <optional>

namespace engine {

class Scene;

enum class UIClipping { None, HardClip };

// A group of widgets drawn together: panels draw in depth order, and a panel's widgets in
// their own depth order. Alpha multiplies every widget in it (and in panels inside it); a
// hard clip cuts its content to an axis-aligned region, nested clips intersect.
class UIPanel : public UIElement {
public:
    int GetDepth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }
    // The panel's draw calls use this sorting order (0 for the toolkit, as D4 expects).
    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    float GetAlpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    float GetFinalAlpha() const;

    UIClipping GetClipping() const { return _clipping; }
    void SetClipping(UIClipping clipping) { _clipping = clipping; }
    bool IsClipping() const { return _clipping != UIClipping::None; }
    // Centre and size in the panel's local units.
    void SetBaseClipRegion(Vector2 center, Vector2 size) {
        _clipCenter = center;
        _clipSize = size;
    }
    Vector2 GetBaseClipCenter() const { return _clipCenter; }
    Vector2 GetBaseClipSize() const { return _clipSize; }
    // The region the content is seen through, in local units: the clip region when clipping,
    // else the whole screen seen from the panel.
    Rect GetFinalClipRegion() const;
    // The clip in world pixels, intersected with the clips of enclosing panels; nothing when
    // neither this panel nor any enclosing one clips.
    std::optional<Rect> GetWorldClip() const;
    // Whether a world point can be seen through this panel and its enclosing panels.
    bool IsVisible(Vector2 worldPoint) const;

    Vector2 GetViewSize() const;
    float GetWidth() const { return GetViewSize().x; }
    float GetHeight() const { return GetViewSize().y; }

    UIPanel* GetParentPanel() const;
    // One more than the greatest depth of any panel in the scene, so a new popup is on top.
    static int NextFreeDepth(const Scene& scene);

    // Unseen (alpha 0) but about to show: its widgets are filled with what is ready and their
    // textures uploaded a few a frame, so the frame that shows it uploads nothing.
    void SetMadeAhead(bool ahead) {
        _madeAhead = ahead;
        _uploadsPending = false;
    }
    // This panel or the nearest enclosing one that is made ahead; null when none is.
    UIPanel* GetMadeAheadPanel();
    // While made ahead: some texture its widgets (and those of panels inside it) fill with was
    // not uploaded by the end of the last frame.
    bool HasUploadsPending() const { return _uploadsPending; }

    // The toolkit rebuilds geometry every frame; this only records the request.
    void SetDirty() { _dirty = true; }
    int GetDrawCallCount() const { return _drawCalls; }

protected:
    Role GetRole() const override { return Role::Panel; }

private:
    friend class UIRoot;
    int _depth = 0;
    int _sortingOrder = 0;
    float _alpha = 1;
    UIClipping _clipping = UIClipping::None;
    Vector2 _clipCenter{};
    Vector2 _clipSize{300, 200};
    bool _dirty = false;
    bool _madeAhead = false;
    bool _uploadsPending = false;
    int _drawCalls = 0;
};

} // namespace engine
