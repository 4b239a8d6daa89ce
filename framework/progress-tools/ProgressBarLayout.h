#pragma once

namespace orvanta {

// Which screen edge a progress bar runs along; InPlace keeps the bar where its scene puts it
// (its stars centred on that line), for a page whose both edges are taken.
enum class ProgressBarLayout { TopOfScreen = 0, BottomOfScreen = 1, InPlace = 2 };

} // namespace orvanta
