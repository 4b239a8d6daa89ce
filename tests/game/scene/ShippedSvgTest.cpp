// The game's own pictures are whole, so the damage check says nothing about them.
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

TEST(ShippedSvg, EveryPictureTheGameShipsIsWhole) {
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SORTING_GAME_RESOURCES)) {
        if (entry.path().extension() != ".svg") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        EXPECT_EQ(engine::Texture::SvgDamage(text.str()), std::nullopt) << entry.path();
        ++checked;
    }
    EXPECT_GT(checked, 50) << "the pictures were not found";
}
