/*
 * Turns the tree under the root into sorted quads. Layout gathers the active elements by role,
 * runs the layout helpers, sorts panels and widgets, lets the widgets prepare, applies atlas
 * scales, then fills geometry and numbers the draw calls before the order helpers run. Draw walks
 * the same sorted entries and sends their quads to the draw list. It relies on the vectors Layout
 * left behind, so it calls Layout itself when none has run in the current frame.
 */
#include "engine/ui/UIRoot.h"

#include "engine/core/Scene.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace engine {

void UIRoot::Awake() {
    GetTransform().SetLocalPosition({0, 0, 0});
    GetTransform().SetLocalScale({1, 1, 1});
}

void UIRoot::OnEnable() {
    _layoutHook = GetScene().LayoutPhase.Subscribe([this] { Layout(); });
}

void UIRoot::OnDisable() {
    _layoutHook.Release();
}

// Walks depth first, parents before children. An inactive object cuts off its whole subtree. The
// panel argument is the index of the nearest panel above, or -1 for none, and a panel found here
// replaces it for this object and its children.
void UIRoot::Collect(SceneObject& object, int panel) {
    if (!object.IsActiveInHierarchy()) return;
    int own = panel;
    for (const auto& c : object.GetComponents()) {
        auto* e = dynamic_cast<UIElement*>(c.get());
        if (!e || !e->IsActiveAndEnabled()) continue;
        switch (e->GetRole()) {
        case UIElement::Role::Panel:
            own = static_cast<int>(_panels.size());
            _panels.push_back(static_cast<UIPanel*>(e));
            break;
        case UIElement::Role::Layout:
            _layouts.push_back(e);
            break;
        case UIElement::Role::Order:
            _orders.push_back(e);
            break;
        default:
            break;
        }
    }
    // A second pass, because a panel may come after a widget in the component list: by now own is
    // final, so the widget lands in the panel on its own object.
    for (const auto& c : object.GetComponents()) {
        auto* e = dynamic_cast<UIElement*>(c.get());
        if (!e || !e->IsActiveAndEnabled() || e->GetRole() != UIElement::Role::Widget) continue;
        auto* w = static_cast<UIWidget*>(e);
        // The running count records hierarchy order, which the sort in Layout needs as its last
        // key because std::sort does not keep equal entries in place.
        _entries.push_back({w, own, w->GetDepth(), static_cast<int>(_entries.size())});
    }
    Transform& t = object.GetTransform();
    for (int i = 0; i < t.GetChildCount(); ++i)
        Collect(t.GetChild(i)->GetSceneObject(), own);
}

void UIRoot::Layout() {
    _panels.clear();
    _entries.clear();
    _layouts.clear();
    _orders.clear();
    _atlases.clear();

    // Marks this frame as laid out, so Draw does not repeat the work.
    _layoutFrame = GetScene().GetTime().FrameCount();
    // Stretch and anchor first: they move and size the widgets built below.
    Collect(GetSceneObject(), -1);
    for (UIElement* e : _layouts)
        e->ApplyLayout();

    // Panels by depth (hierarchy order on ties), widgets by panel, then depth.
    _panelRank.assign(_panels.size(), 0);
    {
        std::vector<int>& order = _panelOrder;
        order.resize(_panels.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<int>(i);
        // Hierarchy order breaks ties (std::sort on the pair: no buffer, no allocation).
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            const int da = _panels[static_cast<std::size_t>(a)]->GetDepth();
            const int db = _panels[static_cast<std::size_t>(b)]->GetDepth();
            return da != db ? da < db : a < b;
        });
        // Inverts the sorted list into a rank per panel. Depths 5, 9, 1 give the order 2, 0, 1,
        // and so the ranks 1, 2, 0.
        for (std::size_t r = 0; r < order.size(); ++r)
            _panelRank[static_cast<std::size_t>(order[r])] = static_cast<int>(r);
    }
    // Widgets outside any panel rank -1 and so sort before those of every panel.
    const auto rank = [&](int panel) {
        return panel < 0 ? -1 : _panelRank[static_cast<std::size_t>(panel)];
    };
    std::sort(_entries.begin(), _entries.end(), [&](const Entry& a, const Entry& b) {
        const int ra = rank(a.panel), rb = rank(b.panel);
        if (ra != rb) return ra < rb;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.sequence < b.sequence;
    });

    UIFillContext context;
    context.defaultFont = _defaultFont.get();
    Rect screenRect;
    {
        const Screen& screen = GetScene().GetScreen();
        const auto w = static_cast<float>(screen.Width()), h = static_cast<float>(screen.Height());
        // The root sits at the screen centre, so an 800 by 600 screen spans x -400 to 400 and y
        // -300 to 300.
        screenRect = {-w / 2, -h / 2, w, h};
    }
    // What a widget can show is its panel's clip, the page's own view: a page waiting to slide
    // in makes what it will show in place, and what reaches past a page (a map wider than the
    // screen) is neither made nor drawn while the page slides.
    _visible.assign(_panels.size(), std::nullopt);
    const auto visibleTo = [&](int panel) -> const Rect& {
        if (panel < 0) return screenRect;
        std::optional<Rect>& cached = _visible[static_cast<std::size_t>(panel)];
        if (!cached) cached = _panels[static_cast<std::size_t>(panel)]->GetWorldClip().value_or(screenRect);
        return *cached;
    };
    // Every widget prepares before any is filled: widgets sharing an atlas must all have asked for
    // their scale before it is applied, and the fill reads sprites from the result.
    for (Entry& e : _entries) {
        context.pixelScale = std::abs(e.widget->GetTransform().GetLossyScale().x);
        context.screen = visibleTo(e.panel);
        e.widget->OnPrepare(context);
        if (Atlas* a = e.widget->GetAtlas();
            a && std::find(_atlases.begin(), _atlases.end(), a) == _atlases.end())
            _atlases.push_back(a);
    }
    for (Atlas* a : _atlases)
        a->ApplyRequestedScale();

    for (UIPanel* p : _panels)
        p->_drawCalls = 0;
    int call = -1;
    // Neither a panel index nor the -1 of a widget without a panel, so it matches no entry.
    int lastPanel = -2;
    const Texture* lastTexture = nullptr;
    int order = 0;
    for (Entry& e : _entries) {
        UIWidget& w = *e.widget;
        context.pixelScale = std::abs(w.GetTransform().GetLossyScale().x);
        context.screen = visibleTo(e.panel);
        w._geometry.Clear();
        w.ConsumeChanged();
        // A panel nobody sees makes its pictures but waits for none; one about to show (a page
        // waiting for its art) is filled with what is ready, so its textures can go up ahead.
        UIPanel* const panel = e.panel < 0 ? nullptr : _panels[static_cast<std::size_t>(e.panel)];
        context.unseen = panel && panel->GetFinalAlpha() <= 0;
        if (!context.unseen || panel->GetMadeAheadPanel()) w.OnFill(w._geometry, context);
        // A new call starts when the panel or texture changes: textures A, A, B, A in one panel
        // give calls 0, 0, 1, 2. Widgets with empty geometry neither start a call nor break a run.
        if (!w._geometry.Empty() &&
            (e.panel != lastPanel || w._geometry.GetTexture() != lastTexture || call < 0)) {
            ++call;
            lastPanel = e.panel;
            lastTexture = w._geometry.GetTexture();
            if (e.panel >= 0) ++_panels[static_cast<std::size_t>(e.panel)]->_drawCalls;
        }
        // Empty widgets ahead of the first call still have call at -1; the max gives them the
        // first queue instead of one below it.
        w._renderQueue = DrawKey::DefaultRenderQueue + std::max(call, 0);
        w._drawOrder = order++;
    }
    _drawCalls = call + 1;
    // Must come after the numbering, since an order helper may read the queue its widget was just
    // given.
    for (UIElement* e : _orders)
        e->ApplyOrder();
}

void UIRoot::Draw(DrawList& list) {
    if (_layoutFrame != GetScene().GetTime().FrameCount()) Layout();
    // -2 marks a clip not looked up yet, so a panel's clip is added to the list at most once per
    // draw, and only if one of its widgets gets this far.
    _clipIndex.assign(_panels.size(), -2);
    for (UIPanel* p : _panels)
        if (p->_madeAhead) p->_uploadsPending = false;
    for (const Entry& e : _entries) {
        UIWidget& w = *e.widget;
        // Entries date from the last Layout, so a widget switched off since then is skipped here.
        if (!w.IsAlive() || !w.IsActiveAndEnabled() || w._geometry.Empty()) continue;
        int clip = DrawList::NoClip;
        float alpha = w.GetAlpha();
        int sortingOrder = 0;
        if (e.panel >= 0) {
            UIPanel& panel = *_panels[static_cast<std::size_t>(e.panel)];
            if (panel.GetFinalAlpha() <= 0) {
                // Unseen: a page about to show has its textures uploaded ahead.
                UIPanel* ahead = panel.GetMadeAheadPanel();
                Texture* texture = w._geometry.GetTexture();
                if (ahead && texture && !texture->IsUploaded())
                    list.AddSoon(texture, ahead->_uploadsPending);
                continue;
            }
            int& cached = _clipIndex[static_cast<std::size_t>(e.panel)];
            if (cached == -2) {
                const std::optional<Rect> r = panel.GetWorldClip();
                cached = r ? list.AddClip(*r) : DrawList::NoClip;
            }
            clip = cached;
            alpha *= panel.GetFinalAlpha();
            sortingOrder = panel.GetSortingOrder();
        }
        if (alpha <= 0) continue;
        // The alpha worked out above replaces the colour's own. A widget at 0.5 in a panel at 0.5
        // is drawn at 0.25.
        Color color = w.GetColor();
        color.a = alpha;
        const DrawKey key{sortingOrder, w._renderQueue, DrawKey::Toolkit};
        const Matrix4x4 m = w.GetTransform().GetLocalToWorldMatrix();
        for (const UIGeometry::Quad& q : w._geometry.Quads()) {
            // Corners run bottom left, top left, top right, bottom right. The uv array follows the
            // same order with v swapped, because v runs down the texture while y runs up.
            const Vector2 world[4] = {m.MultiplyPoint({q.min.x, q.min.y, 0}).XY(),
                                      m.MultiplyPoint({q.min.x, q.max.y, 0}).XY(),
                                      m.MultiplyPoint({q.max.x, q.max.y, 0}).XY(),
                                      m.MultiplyPoint({q.max.x, q.min.y, 0}).XY()};
            const Vector2 uv[4] = {{q.uvMin.x, q.uvMax.y},
                                   {q.uvMin.x, q.uvMin.y},
                                   {q.uvMax.x, q.uvMin.y},
                                   {q.uvMax.x, q.uvMax.y}};
            list.AddQuad(w._geometry.GetTexture(), key, clip, &w.GetSceneObject(), world, uv,
                         color);
        }
    }
}

} // namespace engine
