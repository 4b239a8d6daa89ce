#include "engine/core/Log.h"
#include "engine/math/Vector2.h"
#include "engine/render/SurfacePtr.h"
#include "engine/render/Texture.h"
#include "game/levels-map/LevelMapLayout.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

// The shipped map art as the game rasterises it: pixels, not the generator's numbers.
namespace {

std::string Read(const std::string& relative) {
    std::ifstream in(std::string(SORTING_GAME_RESOURCES) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

engine::SurfacePtr Rasterise(const std::string& relative, float scale, engine::Log& log) {
    const std::string text = Read(relative);
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return engine::Texture::RasteriseSvgSurface(bytes, scale, relative, log);
}

std::uint32_t Pixel(const SDL_Surface& s, int x, int y) {
    return static_cast<const std::uint32_t*>(s.pixels)[y * s.pitch / 4 + x];
}

int ChannelJump(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift = 0; shift < 32; shift += 8)
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
    return most;
}

struct ShippedMapArt : testing::Test {
    engine::Log log;
    game::LevelMapLayout layout;
    ShippedMapArt() {
        log.SetEcho(false);
        layout = game::LevelMapLayout::Parse(Read("Layouts/levels.json"), Read("Layouts/level_map.json"), log);
    }
};

TEST_F(ShippedMapArt, TheSkyAlongTheTopChangesGraduallyAcrossWorldsAndTiles) {
    // One row near the top, where only sky is drawn outside the house of the first world, read
    // across every tile in map order: a world's edge or a tile's edge shows as a jump.
    constexpr float Scale = 0.25f; // 4 map units a pixel
    constexpr int Row = 10;        // 40 units down
    constexpr float HouseEnd = 1100;
    ASSERT_EQ(layout.tiles.size(), 5u);
    std::vector<std::uint32_t> sky;
    for (const auto& tile : layout.tiles) {
        engine::SurfacePtr s = Rasterise(tile.file, Scale, log);
        ASSERT_TRUE(s) << tile.file;
        ASSERT_EQ(s->format->format, SDL_PIXELFORMAT_ARGB8888);
        for (int x = 0; x < s->w; ++x)
            if (tile.position.x + static_cast<float>(x) / Scale >= HouseEnd) sky.push_back(Pixel(*s, x, Row));
    }
    ASSERT_GT(sky.size(), 2000u);
    int worst = 0;
    std::size_t at = 0;
    for (std::size_t i = 1; i < sky.size(); ++i)
        if (const int jump = ChannelJump(sky[i - 1], sky[i]); jump > worst) {
            worst = jump;
            at = i;
        }
    EXPECT_LE(worst, 6) << "a step in the sky at map x ~" << HouseEnd + static_cast<float>(at) / Scale;
    // It is one sky through several worlds, not one colour everywhere.
    EXPECT_GT(ChannelJump(sky.front(), sky.back()), 100);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// Draws a picture with a margin around its frame and counts what lands outside the frame (more
// than a pixel out, past the edge's smoothing): on screen that is cut off in a straight line.
int DrawnOutsideFrame(const std::string& relative, engine::Log& log) {
    constexpr int Margin = 40;
    std::string text = Read(relative);
    const auto size = engine::Texture::SvgSize(text);
    const std::size_t open = text.find("<svg");
    const std::size_t close = text.find('>', open);
    if (!size || open == std::string::npos || close == std::string::npos) return -1;
    const int w = static_cast<int>(size->x), h = static_cast<int>(size->y);
    const std::string frame = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + std::to_string(-Margin) + " " +
                              std::to_string(-Margin) + " " + std::to_string(w + 2 * Margin) + " " +
                              std::to_string(h + 2 * Margin) + "\" width=\"" + std::to_string(w + 2 * Margin) +
                              "\" height=\"" + std::to_string(h + 2 * Margin) + "\">";
    text.replace(open, close - open + 1, frame);
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    engine::SurfacePtr s = engine::Texture::RasteriseSvgSurface(bytes, 1, relative, log);
    if (!s) return -1;
    int outside = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const bool in = x >= Margin - 1 && x <= Margin + w && y >= Margin - 1 && y <= Margin + h;
            outside += !in && (Pixel(*s, x, y) >> 24) > 8;
        }
    return outside;
}

TEST_F(ShippedMapArt, EverySpriteOverTheMapEndsInsideItsOwnPicture) {
    std::vector<std::string> files;
    for (const auto& cloud : layout.clouds)
        files.push_back("Art/LevelMap/Atlas/" + cloud.sprite + ".svg");
    for (const auto& piece : layout.front)
        files.push_back(piece.file);
    ASSERT_GE(files.size(), 4u);
    for (const std::string& file : files)
        EXPECT_EQ(DrawnOutsideFrame(file, log), 0) << file << " is cut off by its own picture's edge";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// Pieces in front of the map hide the mascot at its stand, never a level's badge: every drawn
// pixel of each front piece, placed on the map, lies off every icon's drawn pixels.
TEST_F(ShippedMapArt, NoFrontPieceIsDrawnOverALevelIcon) {
    struct Drawn {
        engine::SurfacePtr surface;
        engine::Vector2 centre;
        bool At(engine::Vector2 p) const { // a map point inside the picture's drawn part
            const int x = static_cast<int>(std::floor(p.x - centre.x + surface->w / 2.0f));
            const int y = static_cast<int>(std::floor(centre.y + surface->h / 2.0f - p.y));
            return x >= 0 && y >= 0 && x < surface->w && y < surface->h &&
                   (Pixel(*surface, x, y) >> 24) > 8;
        }
    };
    ASSERT_EQ(layout.icons.size(), layout.levels.size());
    ASSERT_FALSE(layout.front.empty());
    std::vector<Drawn> icons;
    for (std::size_t i = 0; i < layout.icons.size(); ++i) {
        const auto& level = layout.levels[i];
        const std::string file = "Art/LevelMap/Atlas/map_icon_" + level.game + "_" +
                                 std::to_string(level.difficulty) + ".svg";
        icons.push_back({Rasterise(file, 1, log), layout.icons[i].position});
        ASSERT_TRUE(icons.back().surface) << file;
    }
    for (const auto& piece : layout.front) {
        const Drawn front{Rasterise(piece.file, 1, log), piece.position};
        ASSERT_TRUE(front.surface) << piece.file;
        int covered = 0;
        for (int y = 0; y < front.surface->h; ++y)
            for (int x = 0; x < front.surface->w; ++x) {
                const engine::Vector2 p{piece.position.x - front.surface->w / 2.0f + x + 0.5f,
                                        piece.position.y + front.surface->h / 2.0f - y - 0.5f};
                if (!front.At(p)) continue;
                for (const Drawn& icon : icons)
                    covered += icon.At(p);
            }
        EXPECT_EQ(covered, 0) << piece.file << " at " << piece.position.x << ", " << piece.position.y;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

} // namespace
