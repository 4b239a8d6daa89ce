#pragma once

#include "engine/core/Ref.h"
#include "framework/pages/PageBase.h"

namespace orvanta {
class StripManager;
class UIMoreGames;
} // namespace orvanta

namespace game {

// The maker's other apps, reached from the grown-ups' page: their icons on a strip the finger
// scrolls, the companion app's button below. Each icon opens its store page after a hold.
class MoreGamesPage final : public orvanta::PageBase {
public:
    engine::Ref<orvanta::UIMoreGames> Screen;
    engine::Ref<orvanta::StripManager> Strip;

    void OnNavigatedTo(const std::any& arg) override;

private:
    bool _filled = false;
};

} // namespace game
