// libFuzzer target for the level map's two layout files (the level table and the map): any
// pair of texts gives a layout, and every level index gives a game at a difficulty from 1 to 3.
#include "engine/core/Log.h"
#include "game/levels-map/LevelMapLayout.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The first NUL byte separates the level table from the map; without one both get it all.
    const std::size_t cut = input.find('\0');
    const std::string_view levels = cut == std::string_view::npos ? input : input.substr(0, cut);
    const std::string_view map = cut == std::string_view::npos ? input : input.substr(cut + 1);
    engine::Log log;
    log.SetEcho(false);
    const game::LevelMapLayout layout = game::LevelMapLayout::Parse(levels, map, log);
    for (int i = -1; i <= static_cast<int>(layout.levels.size()) + 1; ++i) {
        const game::LevelMapLayout::Level level = layout.LevelAt(i);
        if (level.game.empty() || level.difficulty < 1 || level.difficulty > 3) __builtin_trap();
    }
    return 0;
}
