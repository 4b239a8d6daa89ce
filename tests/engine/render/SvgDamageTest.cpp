/*
 * Feeds SVG texts that were cut off or wrongly nested to the damage check, then loads such a
 * picture through the texture cache and the atlas. The check yields nothing for a whole document
 * and otherwise one phrase naming the first thing wrong. Both loaders still hand out the readable
 * part and put that phrase into a single log line naming the file.
 */
#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "Offscreen.h"

#include <gtest/gtest.h>

#include <string>

using engine::Texture;

namespace {

// The comment, the CDATA section and the > inside the title value are places where a plain search
// for angle brackets would miscount tags. The tests cut at the first match of a substring, so an
// edit here must keep those matches where they are.
const std::string Picture = R"(<?xml version="1.0"?>
<!-- a ball on a box -->
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20">
  <style><![CDATA[ .a { fill: #ff0000 } ]]></style>
  <g id="box"><rect class="a" x="0" y="0" width="40" height="10"/></g>
  <circle cx="20" cy="15" r="5" fill="#00ff00" title="a > b"/>
</svg>
)";

} // namespace

TEST(SvgDamage, AWholeDocumentPassesAndEachWayOfCuttingItShort) {
    EXPECT_EQ(Texture::SvgDamage(Picture), std::nullopt);
    struct Case {
        std::string svg;
        const char* says;
    };
    // When several elements are open the innermost is named: cutting before </g> leaves both svg
    // and g open, and the answer is <g>.
    const Case cases[] = {
        {Picture.substr(0, Picture.find("</svg>")), "<svg> is never closed"},
        {Picture.substr(0, Picture.find("</g>")), "<g> is never closed"},
        {Picture.substr(0, Picture.find("r=\"5\"")), "it ends inside a tag"},
        {Picture.substr(0, Picture.find("fill: #ff")), "it ends inside a CDATA section"},
        {Picture.substr(0, Picture.find("a ball")), "it ends inside a comment"},
        {"<svg viewBox=\"0 0 4 4\"><g></svg>", "</svg> closes <g>"},
        {"<svg viewBox=\"0 0 4 4\"/></g>", "</g> closes no element"},
        {"   ", "it holds no element"},
    };
    for (const Case& c : cases) EXPECT_EQ(Texture::SvgDamage(c.svg), c.says) << c.svg;
}

TEST(SvgDamage, ACutPictureIsSaidOnceNamingItsFileAndWhatCanBeReadIsShown) {
    engine::Log log;
    log.SetEcho(false);
    auto files = std::make_shared<engine::test::MemoryFileSource>();
    // The cut falls after </g>, so the box is whole and only <svg> stays open, which is the reason
    // the log line must give.
    const std::string cut = Picture.substr(0, Picture.find("<circle"));
    files->Add("Art/Toys/ball.svg", cut);
    files->Add("Art/Toys/box.svg", Picture);
    engine::TextureCache cache(files, log);
    const auto one = cache.LoadSvg("Art/Toys/ball.svg", 1);
    const auto two = cache.LoadSvg("Art/Toys/ball.svg", 2);
    ASSERT_TRUE(one && two) << "the part that could be read is still a picture";
    EXPECT_EQ(one->Width(), 40);
    ASSERT_TRUE(cache.LoadSvg("Art/Toys/box.svg", 1));
    ASSERT_EQ(log.Lines().size(), 1u) << "once, at whatever scale it is drawn";
    EXPECT_EQ(log.Lines()[0].message,
              "SVG Art/Toys/ball.svg is not whole (<svg> is never closed); what could be read is shown");

    // Emptied so that the count below covers the atlas alone.
    log.Clear();
    files->Add("Art/Packed/ball.svg", cut);
    files->Add("Art/Packed/box.svg", Picture);
    engine::Atlas atlas("Art/Packed", files, log);
    EXPECT_EQ(atlas.SpriteCount(), 2);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].message.find("Art/Packed/ball.svg is not whole"), std::string::npos)
        << log.Lines()[0].message;
}
