#pragma once

namespace game {

class OptionsProvider;

// "Start again" for a younger child: the level progress, the coins, the hats and the gifts go
// back to a first launch's, in one commit; the launch count, the first launch, the sound and
// the other grown-ups' settings stay.
class ProgressReset {
public:
    static void Run(OptionsProvider& options, int levelsCount, int giftsCount);
};

} // namespace game
