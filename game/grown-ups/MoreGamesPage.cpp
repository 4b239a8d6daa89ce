/*
 * Prepares the strip when the page is shown. Each visit refreshes the drag scale, but the icons
 * are created and handed to the strip only on the first.
 */
#include "game/grown-ups/MoreGamesPage.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/more-games/UIMoreGames.h"
#include "framework/strip/StripItemBase.h"
#include "framework/strip/StripManager.h"

#include <algorithm>
#include <vector>

namespace game {

void MoreGamesPage::OnNavigatedTo(const std::any& arg) {
    PageBase::OnNavigatedTo(arg);
    orvanta::StripManager* strip = Strip.Get();
    if (strip) {
        // The row follows the finger: one screen pixel of drag is one pixel of the row.
        if (engine::Transform* parent = strip->GetTransform().GetParent())
            strip->ScaleCoeffForDrag = std::max(1e-3f, parent->GetLossyScale().x);
    }
    // Set before the work, so later visits never add the icons twice; without a Screen it stays
    // unset and the next visit tries again.
    if (_filled || !Screen) return;
    _filled = true;
    Screen->EnableForCustomLoading();
    Screen->Init();
    if (!strip || !strip->Strip) return;
    std::vector<orvanta::StripItemBase*> items;
    strip->Strip->GetComponentsInChildren(items, true);
    for (orvanta::StripItemBase* item : items) {
        // Read anew for each item, so that items added in earlier turns count as known.
        const auto& known = strip->Items();
        if (std::none_of(known.begin(), known.end(), [item](const auto& r) { return r.Get() == item; }))
            strip->AddNewItem(*item);
    }
    strip->Redraw();
}

} // namespace game
