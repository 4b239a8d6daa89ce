/*
 * Supplies the angles page's positions from a JSON file, or from numbers in the code when the file
 * cannot be used. Load reads the text and passes it to Parse, which hands the shared LayoutFile
 * helper two functions: Read for the file and BuiltIn as the fallback. Read fills a layout and
 * then has Validate check it, so a file is taken whole or not at all.
 */
#include "game/pages/angles/AnglesLayout.h"

#include "game/sorting-core/LayoutFile.h"

#include <cmath>
#include <optional>
#include <utility>

namespace game::angles {

using engine::Vector2;
using Json = LayoutFile::Json;

// Load returns these numbers without running Validate, so an edit must keep its rules by hand: the
// widest bird or start place is at 740 of the allowed 874, the highest or lowest at 260 of 426.
AnglesLayout AnglesLayout::BuiltIn() {
    AnglesLayout l;
    l.EasyStartPositions = {{-300, 200}, {300, 200}};
    l.HardStartPositions = {{-740, 200}, {-247, 200}, {247, 200}, {740, 200}};
    l.EasyBirdsPositions = {{-450, -260}, {450, -260}};
    l.HardBirdsPositions = {{-740, -260}, {-247, -260}, {247, -260}, {740, -260}};
    l.BirdTarget = {0, -40};
    l.Pockets1 = {{-72, -58}, {0, -64}, {72, -58}};
    l.Pockets2 = {{-99, -54}, {-33, -62}, {33, -62}, {99, -54}};
    l.Pockets3 = {{-112, -50}, {-56, -59}, {0, -62}, {56, -59}, {112, -50}};
    l.IconsRowY = 450;
    // Icons stand 170 apart, centred on 0: three start at -170, four at -1.5 x 170 = -255 and five
    // at -2 x 170 = -340.
    l.IconsPositions = {{-170, 0}, {0, 0}, {170, 0}};
    l.IconsMediumPositions = {{-255, 0}, {-85, 0}, {85, 0}, {255, 0}};
    l.IconsHardPositions = {{-340, 0}, {-170, 0}, {0, 0}, {170, 0}, {340, 0}};
    l.GroundY = -540;
    return l;
}

namespace {

constexpr const char* Page = "the angles page";

std::optional<AnglesLayout> Read(const Json& root, std::string& error) {
    AnglesLayout l;
    // Pairs each key with the list it fills, so one loop reads them all; a list left out here
    // would stay empty and fail its count in Validate.
    const std::pair<const char*, std::vector<Vector2>*> lists[] = {
        {"EasyStartPositions", &l.EasyStartPositions},
        {"HardStartPositions", &l.HardStartPositions},
        {"EasyBirdsPositions", &l.EasyBirdsPositions},
        {"HardBirdsPositions", &l.HardBirdsPositions},
        {"Pockets1", &l.Pockets1},
        {"Pockets2", &l.Pockets2},
        {"Pockets3", &l.Pockets3},
        {"IconsPositions", &l.IconsPositions},
        {"IconsMediumPositions", &l.IconsMediumPositions},
        {"IconsHardPositions", &l.IconsHardPositions},
    };
    for (const auto& [key, list] : lists)
        if (!LayoutFile::ReadPositions(root, key, *list, error)) return std::nullopt;
    if (!LayoutFile::ReadPosition(root, "BirdTarget", l.BirdTarget)) {
        error = "\"BirdTarget\" is missing or not an [x, y] pair";
        return std::nullopt;
    }
    // Both numbers are required: a file without IconsRowY is refused instead of getting the
    // struct's default of 440.
    for (const auto& [key, value] :
         {std::pair{"IconsRowY", &l.IconsRowY}, std::pair{"GroundY", &l.GroundY}}) {
        if (!LayoutFile::ReadNumber(root, key, *value)) {
            error = std::string("\"") + key + "\" is missing or not a number";
            return std::nullopt;
        }
    }
    // Runs last because it needs the filled lists; an empty result means success.
    error = l.Validate();
    if (!error.empty()) return std::nullopt;
    return l;
}

} // namespace

std::string AnglesLayout::Validate() const {
    // Returns an empty string when the count fits. Start places and birds need exact counts
    // because the page walks through the whole list: a fifth hard start place would want a fifth
    // thing from a wave of four. Pockets and icons may be more than needed, so two entries in
    // Pockets1 are refused and four accepted.
    auto count = [](const char* key, std::size_t have, std::size_t need, bool atLeast) {
        if (atLeast ? have >= need : have == need) return std::string();
        return std::string("\"") + key + "\" holds " + std::to_string(have) + " positions, not " +
               (atLeast ? "at least " : "") + std::to_string(need);
    };
    // Two birds and two things a wave at the easiest level, four of each above it; a pocket
    // per wave (3, 4 and 5) and an icon per wave.
    for (const std::string& e :
         {count("EasyStartPositions", EasyStartPositions.size(), 2, false),
          count("HardStartPositions", HardStartPositions.size(), 4, false),
          count("EasyBirdsPositions", EasyBirdsPositions.size(), 2, false),
          count("HardBirdsPositions", HardBirdsPositions.size(), 4, false),
          count("Pockets1", Pockets1.size(), 3, true), count("Pockets2", Pockets2.size(), 4, true),
          count("Pockets3", Pockets3.size(), 5, true),
          count("IconsPositions", IconsPositions.size(), 3, true),
          count("IconsMediumPositions", IconsMediumPositions.size(), 4, true),
          count("IconsHardPositions", IconsHardPositions.size(), 5, true)})
        if (!e.empty()) return e;
    // Pockets and icons are left out because their positions are relative to a bird or a row, not
    // to the canvas.
    const std::pair<const char*, const std::vector<Vector2>*> onScreen[] = {
        {"EasyStartPositions", &EasyStartPositions}, {"HardStartPositions", &HardStartPositions},
        {"EasyBirdsPositions", &EasyBirdsPositions}, {"HardBirdsPositions", &HardBirdsPositions}};
    // The comparison is negated as a whole so that a NaN coordinate is refused too; a place
    // exactly on the limit passes.
    for (const auto& [key, list] : onScreen)
        for (const Vector2& p : *list)
            if (!(std::abs(p.x) <= SafeHalfWidth && std::abs(p.y) <= SafeHalfHeight))
                return std::string("\"") + key + "\" has a place outside the part every screen shows";
    return {};
}

AnglesLayout AnglesLayout::Parse(std::string_view text, std::string_view fileName, engine::Log& log) {
    return LayoutFile::Parse<AnglesLayout>(text, fileName, Page, log, Read, &AnglesLayout::BuiltIn);
}

AnglesLayout AnglesLayout::Load(const engine::FileSource& files, const std::string& path,
                                engine::Log& log) {
    if (auto text = LayoutFile::ReadFile(files, path, Page, log)) return Parse(*text, path, log);
    return BuiltIn();
}

} // namespace game::angles
