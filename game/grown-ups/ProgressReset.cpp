/*
 * Writes starting values over the stored progress through the options' own setters, leaving what
 * it does not name untouched.
 */
#include "game/grown-ups/ProgressReset.h"

#include "game/options/OptionsProvider.h"

namespace game {

void ProgressReset::Run(OptionsProvider& options, int levelsCount, int giftsCount) {
    // Must stay a named variable: the batch lasts until the function returns and so spans all the
    // writes.
    const auto batch = options.BeginBatch();
    options.SetOpenLevels(0);
    // Only indices below the caller's count are cleared, so pass the full number.
    for (int i = 0; i < levelsCount; ++i) options.SaveLevelFlag(i, false);
    options.SetAllLevelsOpen(false);
    options.SetNewLevelOpen(false);
    options.SetPrevOpenLevel(0);
    options.SetPlimoMapIndex(-1);
    options.SetCurrency(0);
    options.SetEarnedCurrency(0);
    options.SetCurrentPlimoHat(0);
    options.SetPlimoHatProgress(0);
    options.SetOpenNewHat(false);
    options.SetAllHatsOpen(false);
    options.SetNeedToNextHat(2);
    options.SetNewHatStep(0);
    for (int i = 0; i < giftsCount; ++i) {
        options.SaveGift(i, false);
        options.SaveGiftBadge(i, 1);
    }
    options.SetSortMasterLevel(0);
    options.SetAllGiftsBought(false);
}

} // namespace game
