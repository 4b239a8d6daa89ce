/*
 * Exercises the asset file system against a real temporary folder tree with resources, streaming
 * assets and zip archives. The fixture writes the tree and mounts it; the tests then load by name
 * and look at both the result and the log. The log is half of the contract: a missing resource
 * gives an empty result without a line, while a refused name or a damaged file gives an empty
 * result and a line that tells what was wrong. Tests that count lines therefore clear the log
 * first or rely on nothing having been logged yet.
 */
#include "engine/assets/AssetFileSource.h"
#include "engine/assets/AssetFileSystem.h"
#include "engine/assets/JsonReader.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "tests/support/TempAssets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using engine::AssetKind;
using engine::AssetRoot;
using namespace std::string_literals;

namespace {

// Creates missing parent folders and replaces an existing file, which lets a test rewrite the same
// path. Binary mode keeps bytes such as the PNG signature's line ends unchanged.
void WriteFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The left half is red and the right half blue, so a decoded image shows swapped channels or a
// wrong scale. The text is also compared byte for byte when it is read back.
const char* RedSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4" viewBox="0 0 8 4">
<rect x="0" y="0" width="4" height="4" fill="#ff0000"/><rect x="4" y="0" width="4" height="4" fill="#0000ff"/></svg>)";

// Owns the folder tree for one test. The log is declared before the file system because that is
// constructed with it and, as members are destroyed in reverse, must be gone before the log is.
class AssetFileSystemTest : public ::testing::Test {
protected:
    AssetFileSystemTest() {
        log.SetEcho(false);
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and each
        // test gets a folder of its own.
        std::string pattern = (fs::temp_directory_path() / "sorting-assets-XXXXXX").string();
        root = mkdtemp(pattern.data());
        resources = root / "Resources";
        streaming = root / "StreamingAssets";
        // The keys are not in alphabetical order, so a parser that sorts them would fail the key
        // order test.
        WriteFile(resources / "Data" / "AppsData.json", R"({"zeta": 1, "alpha": 2, "mid": {"b": 1, "a": 2}})");
        WriteFile(resources / "Data" / "Both.json", "json");
        WriteFile(resources / "Data" / "Both.txt", "text");
        WriteFile(resources / "Art" / "x.png.bytes", "raw bytes of x");
        WriteFile(resources / "Art" / "x.png.meta.txt", "meta of x.png");
        WriteFile(resources / "Art" / "x.meta.txt", "meta of x");
        WriteFile(resources / "Art" / "flag.svg", RedSvg);
        // A valid PNG signature followed by junk: the file looks like an image and fails in
        // decoding.
        WriteFile(resources / "Art" / "broken.png", "\x89PNG\r\n\x1a\n not really");
        WriteFile(resources / "Sounds" / "tone.wav", test::TempAssets::Wav(0.1, 44100));
        WriteFile(resources / "Sounds" / "bad.wav", "RIFF....WAVEjunk");
        WriteFile(root / "secret.txt", "outside");
        // The link's target exists, so when loading through it fails the reason cannot be a
        // missing file.
        fs::create_symlink(root / "secret.txt", resources / "Data" / "link.txt");
        WriteFile(streaming / "notes.txt", "streamed");
        WriteFile(streaming / "bundles" / "level1.zip",
                  test::TempAssets::Zip({{"manifest.json", R"(["art/ball", "data/info"])"},
                       {"Art/ball.svg", RedSvg},
                       {"Data/info.json", R"({"level": 1})"}}));
        WriteFile(streaming / "bundles" / "damaged.zip", "PK\x03\x04 this is not a zip at all");
        EXPECT_TRUE(assets.IsReady());
        EXPECT_TRUE(assets.MountResources(resources));
        EXPECT_TRUE(assets.MountStreamingAssets(streaming));
    }
    ~AssetFileSystemTest() override {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    engine::Log log;
    fs::path root, resources, streaming;
    engine::AssetFileSystem assets{log};
};

} // namespace

TEST_F(AssetFileSystemTest, NamesWithoutExtensionResolveInAFixedOrderAndKeepInnerDots) {
    // An extension is added to the whole name, and nothing is cut off at a dot. "Art/x.png" thus
    // finds x.png.bytes, while "Art/x" finds nothing although several files begin with x.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"Data/Both", "text"}, // .txt comes before .json
        {"Art/x.png", "raw bytes of x"},
        {"Art/x.png.meta", "meta of x.png"},
        {"Art/x.meta", "meta of x"},
        {"Art/x", std::nullopt},
        {"Data/Missing", std::nullopt},
        {"Data", std::nullopt}, // a folder is not a text
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(assets.LoadText(name), expected);
    }
    EXPECT_EQ(assets.Resolve("Sounds/tone", AssetKind::Audio), "Sounds/tone.wav");
    EXPECT_EQ(assets.Resolve("Art/flag", AssetKind::Image), "Art/flag.svg");
    // The kind decides which extensions are tried, so the SVG that resolves as an image does not
    // exist as a text.
    EXPECT_FALSE(assets.Resolve("Art/flag", AssetKind::Text));
    EXPECT_TRUE(log.Lines().empty()) << "a missing resource is not an error";

    const auto bytes = assets.LoadBytes("Art/x.png");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), std::string("raw bytes of x").size());
    EXPECT_EQ(assets.ReadFile(AssetRoot::StreamingAssets, "notes.txt"), "streamed");
    // Listings give sorted file names relative to the folder, with their extensions.
    EXPECT_EQ(assets.List(AssetRoot::Resources, "Art"),
              (std::vector<std::string>{"broken.png", "flag.svg", "x.meta.txt", "x.png.bytes", "x.png.meta.txt"}));
}

TEST_F(AssetFileSystemTest, NamesThatReachOutsideTheMountedRootsAreRefused) {
    // Some of these climb out with "..", some are absolute, and the last two stay inside but are
    // refused for their form. The name with a zero byte needs the s suffix, because a plain
    // literal would end at that byte and turn into a valid name.
    const std::vector<std::string> names = {
        "../secret",
        "../../secret",
        "Data/../../secret",
        "/etc/passwd",
        (root / "secret").string(),
        "Data\\..\\..\\secret",
        "Data/AppsData\0/../../secret"s,
        "C:/secret",
        "./Data/AppsData",
        "Data//AppsData",
    };
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_FALSE(assets.LoadText(name));
        // ReadFile takes a full file name, hence the added extension. For "../secret" this points
        // at the secret.txt that the fixture really wrote, so the failure is a refusal and not a
        // miss.
        EXPECT_FALSE(assets.ReadFile(AssetRoot::Resources, name + ".txt"));
        // One line from each of the two calls above.
        ASSERT_EQ(log.Lines().size(), 2u);
        EXPECT_NE(log.Lines()[0].message.find("refused"), std::string::npos);
    }
    log.Clear();
    EXPECT_FALSE(assets.LoadText(""));
    // Unlike a name that is merely missing, an empty one is reported.
    EXPECT_EQ(log.Lines().size(), 1u);
    // A symbolic link inside the resources that points outside is not followed.
    log.Clear();
    EXPECT_FALSE(assets.LoadText("Data/link"));
    EXPECT_TRUE(assets.List(AssetRoot::Resources, "../", true).empty());
    EXPECT_TRUE(log.Contains("refused"));
}

TEST_F(AssetFileSystemTest, AnArchivesResourcesAreFoundByName) {
    // The archive path is relative to the streaming assets, and the second argument becomes the
    // first part of each name inside the archive root.
    ASSERT_TRUE(assets.MountArchive("bundles/level1.zip", "level1"));
    EXPECT_EQ(assets.List(AssetRoot::Archives, "level1"),
              (std::vector<std::string>{"Art/ball.svg", "Data/info.json", "manifest.json"}));
    const auto info = assets.LoadJson("level1/Data/info", AssetRoot::Archives);
    ASSERT_TRUE(info);
    EXPECT_EQ((*info)["level"], 1);
    // The picture is 8 by 4 in the file; the requested 16 by 8 sets the size of the result.
    const auto ball = assets.LoadImage("level1/Art/ball", 16, 8, AssetRoot::Archives);
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->width, 16);
    EXPECT_FALSE(assets.LoadText("level1/Data/info", AssetRoot::Resources)) << "archives stay in their own root";
    // This variant takes a path on disk instead of one below the streaming root. The same zip may
    // be mounted twice under different names.
    EXPECT_TRUE(assets.MountArchiveFile(streaming / "bundles" / "level1.zip", "copy"));
    EXPECT_TRUE(assets.Exists(AssetRoot::Archives, "copy/manifest.json"));

    EXPECT_TRUE(assets.UnmountArchive("level1"));
    // After unmounting, the name is simply missing, so no line is added.
    EXPECT_FALSE(assets.LoadJson("level1/Data/info", AssetRoot::Archives));
    EXPECT_TRUE(log.Lines().empty());

    // Archives that cannot be opened leave nothing mounted, with one line each.
    for (const char* bad : {"bundles/damaged.zip", "bundles/missing.zip", "notes.txt"}) {
        SCOPED_TRACE(bad);
        log.Clear();
        // The same mount name is used in each round, so an attempt that left something behind
        // would show in the listing.
        EXPECT_FALSE(assets.MountArchive(bad, "bad"));
        EXPECT_TRUE(assets.List(AssetRoot::Archives, "bad").empty());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].message.find(bad), std::string::npos);
    }
}

TEST_F(AssetFileSystemTest, JsonKeepsKeyOrderAndMalformedFilesNameFileAndLine) {
    const auto apps = assets.LoadJson("Data/AppsData");
    ASSERT_TRUE(apps);
    std::vector<std::string> keys;
    for (const auto& [key, value] : apps->items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ((*apps)["mid"].begin().key(), "b");

    // A malformed text with the place its error must be reported at, both counted from 1.
    struct Case {
        std::string text;
        int line;
        int column;
    };
    const Case cases[] = {
        {"{\n  \"a\": 1,\n  \"b\": \n}", 4, 1},
        {"[1, 2", 1, 6},
        {"{\"a\" 1}", 1, 6},
        {"", 1, 1},
        {"{\"a\": 1}\n\n  x", 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The same file is rewritten in each round, so the loader has to read it afresh; a kept
        // copy would report the place from the case before.
        WriteFile(resources / "Layouts" / "bad.json", c.text);
        log.Clear();
        EXPECT_FALSE(assets.LoadJson("Layouts/bad"));
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string& line = log.Lines()[0].message;
        EXPECT_NE(line.find("Layouts/bad.json"), std::string::npos) << line;
        EXPECT_NE(line.find("line " + std::to_string(c.line) + ", column " + std::to_string(c.column)), std::string::npos)
            << line;
        // The JSON library's own message prefix must not reach the log.
        EXPECT_EQ(line.find("json.exception"), std::string::npos) << line;
    }
}

TEST_F(AssetFileSystemTest, ImagesDecodeToRgbaPixels) {
    const auto flag = assets.LoadImage("Art/flag", 32, 16);
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->width, 32);
    EXPECT_EQ(flag->height, 16);
    EXPECT_EQ(flag->rgba.size(), 32u * 16u * 4u);
    // Pixel packs red into the highest byte and alpha into the lowest. At 32 wide the colours meet
    // at x = 16, so 4 is in the red half and 28 in the blue.
    EXPECT_EQ(flag->Pixel(4, 8), 0xff0000ffu);
    EXPECT_EQ(flag->Pixel(28, 8), 0x0000ffffu);

    // A PNG written by SDL_image, with a transparent pixel.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(s);
    // SDL_PIXELFORMAT_RGBA32 means the bytes lie in memory as red, green, blue, alpha on any byte
    // order, so they can be written one by one.
    auto* px = static_cast<std::uint8_t*>(s->pixels);
    const std::array<std::uint8_t, 4> green{0, 200, 0, 255}, clear{10, 20, 30, 0};
    for (int i = 0; i < 4; ++i) {
        px[i] = green[static_cast<std::size_t>(i)];
        // Pixel (2, 1): one pitch down to the second row, then 2 * 4 bytes along. The pitch is
        // used because rows may be padded beyond 3 * 4 bytes.
        px[s->pitch + 8 + i] = clear[static_cast<std::size_t>(i)];
    }
    ASSERT_EQ(IMG_SavePNG(s, (resources / "Art" / "photo.png").c_str()), 0);
    SDL_FreeSurface(s);
    const auto photo = assets.LoadImage("Art/photo");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width, 3);
    EXPECT_EQ(photo->height, 2);
    EXPECT_EQ(photo->Pixel(0, 0), 0x00c800ffu);
    // Only the alpha byte is compared; the colour of a fully transparent pixel does not matter
    // here.
    EXPECT_EQ(photo->Pixel(2, 1) & 0xffu, 0u);
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_FALSE(assets.LoadImage("Art/broken"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].message.find("Art/broken.png"), std::string::npos);
}

TEST_F(AssetFileSystemTest, AudioClipsLoadByNameWithTheirLength) {
    const auto tone = assets.LoadAudioClip("Sounds/tone");
    ASSERT_TRUE(tone);
    // The clip is named by the last part of the path, without folder or extension.
    EXPECT_EQ(tone->GetName(), "tone");
    EXPECT_DOUBLE_EQ(tone->GetLength(), 0.1);
    EXPECT_FALSE(assets.LoadAudioClip("Sounds/missing"));
    EXPECT_TRUE(log.Lines().empty());
    // The file exists but does not decode, which is an error and logged, unlike the missing clip
    // above.
    EXPECT_FALSE(assets.LoadAudioClip("Sounds/bad"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].message.find("Sounds/bad.wav"), std::string::npos);
}

// The adapter handed to the render layer must keep the file system's rules: full file names,
// unchanged bytes, and the same refusals for paths and links that lead outside.
TEST_F(AssetFileSystemTest, RenderLayerReadsThroughTheMounts) {
    const engine::AssetFileSource source(assets);
    EXPECT_EQ(source.List("Data"), (std::vector<std::string>{"AppsData.json", "Both.json", "Both.txt"}));
    const auto svg = source.Read("Art/flag.svg");
    ASSERT_TRUE(svg);
    EXPECT_EQ(std::string(svg->begin(), svg->end()), RedSvg);
    EXPECT_FALSE(source.Read("../secret.txt"));
    EXPECT_FALSE(source.Read("Data/link.txt")); // a link out of the resources is not followed
    EXPECT_TRUE(source.List("../").empty());
    EXPECT_TRUE(log.Contains("refused"));
}

TEST(AssetFileSystemOnce, ASecondOneAtATimeIsRefusedWithALine) {
    engine::Log log;
    log.SetEcho(false);
    engine::AssetFileSystem first(log);
    {
        engine::AssetFileSystem second(log);
        EXPECT_FALSE(second.IsReady());
        EXPECT_FALSE(second.LoadText("anything"));
        // The line comes from the refused construction; the failed load adds none.
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    EXPECT_TRUE(first.IsReady());
    EXPECT_TRUE(first.MountResources(fs::temp_directory_path()));
    EXPECT_FALSE(first.MountResources("/no/such/folder"));
    // The refused second instance and the missing folder make two; the successful mount is silent.
    EXPECT_EQ(log.Lines().size(), 2u);
}
