#pragma once

namespace game {

// What sorts a Viking onto a ship: its size and its colour (FiordPage::Size and ::Color).
enum class FiordSize { Big = 1, Small = 2 };
enum class FiordColor { Yellow = 1, Blue = 2, Red = 3 };

} // namespace game
