/*
 * Turns the page's JSON layout into checked positions, with built-in numbers as the substitute.
 * Load fetches the text and hands it to Parse, which gives LayoutFile::Parse the function Read as
 * reader and BuiltIn as fallback. Read fills the fields and finishes with Validate, so a layout it
 * returns has also passed the count checks. Faults travel as text, and an empty string means there
 * is none.
 */
#include "game/pages/sandpit/SandpitLayout.h"

#include "game/sorting-core/LayoutFile.h"

#include <optional>
#include <utility>

namespace game {

using engine::Vector2;
using Json = LayoutFile::Json;

namespace {
constexpr const char* Page = "the sandpit page";

// Two in front, one behind between them.
const std::vector<Vector2> Places = {{-108, 175}, {108, 175}, {0, 235}};
} // namespace

SandpitLayout SandpitLayout::BuiltIn() {
    SandpitLayout l;
    l.StartHippoPositions = {{-720, -300}, {-240, -300}, {240, -300}, {720, -300}};
    l.EasySandboxesPositions = {{-440, 100}, {440, 100}};
    l.MediumSandboxesPositions = {{-680, 100}, {0, 100}, {680, 100}};
    l.HardSandboxesPositions = {{-765, 100}, {-255, 100}, {255, 100}, {765, 100}};
    l.CirclePositions = l.TrianglePositions = l.HexagonPositions = l.SquarePositions = Places;
    l.HippoSize = {230, 280};
    return l;
}

namespace {

std::optional<SandpitLayout> Read(const Json& root, std::string& error) {
    SandpitLayout l;
    // Pairs each key with the member it fills. The pointers aim into the local layout, so the
    // table must not outlive this function. The first list that cannot be read ends the reading,
    // and no half-filled layout is returned.
    const std::pair<const char*, std::vector<Vector2>*> lists[] = {
        {"StartHippoPositions", &l.StartHippoPositions},
        {"EasySandboxesPositions", &l.EasySandboxesPositions},
        {"MediumSandboxesPositions", &l.MediumSandboxesPositions},
        {"HardSandboxesPositions", &l.HardSandboxesPositions},
        {"CirclePositions", &l.CirclePositions},
        {"TrianglePositions", &l.TrianglePositions},
        {"HexagonPositions", &l.HexagonPositions},
        {"SquarePositions", &l.SquarePositions},
    };
    for (const auto& [key, list] : lists)
        if (!LayoutFile::ReadPositions(root, key, *list, error)) return std::nullopt;
    if (!LayoutFile::ReadPosition(root, "HippoSize", l.HippoSize)) {
        error = "\"HippoSize\" is missing or not [width, height]";
        return std::nullopt;
    }
    error = l.Validate();
    if (!error.empty()) return std::nullopt;
    return l;
}

// Compares each place with all those kept so far, so a repeat counts once wherever it stands:
// (-108, 175), (108, 175), (-108, 175) gives 2. The limit of 1e-5 matches the squared 1e-10 that
// Sandbox uses to tell places apart.
std::size_t DistinctCount(const std::vector<Vector2>& places) {
    std::vector<Vector2> seen;
    for (const Vector2& p : places) {
        bool known = false;
        for (const Vector2& s : seen)
            known = known || Vector2::Distance(p, s) < 1e-5f;
        if (!known) seen.push_back(p);
    }
    return seen.size();
}

} // namespace

std::string SandpitLayout::Validate() const {
    auto exactly = [](const char* key, std::size_t have, std::size_t need) {
        if (have == need) return std::string();
        return std::string("\"") + key + "\" holds " + std::to_string(have) + " positions, not " +
               std::to_string(need);
    };
    // One sandbox more than the difficulty: two, three, four.
    for (const std::string& e : {exactly("EasySandboxesPositions", EasySandboxesPositions.size(), 2),
                                 exactly("MediumSandboxesPositions", MediumSandboxesPositions.size(), 3),
                                 exactly("HardSandboxesPositions", HardSandboxesPositions.size(), 4)})
        if (!e.empty()) return e;
    // With no start position no hippo would be shown, because StartGame shows as many as there are
    // places and ShowNewItem only passes on a place already in use.
    if (StartHippoPositions.empty() || StartHippoPositions.size() > MaxStartPositions)
        return "\"StartHippoPositions\" holds " + std::to_string(StartHippoPositions.size()) +
               " positions, not 1 to " + std::to_string(MaxStartPositions);
    // Every sandbox takes three hippos, each at a place of its own.
    const std::pair<const char*, const std::vector<Vector2>*> places[] = {
        {"CirclePositions", &CirclePositions},
        {"TrianglePositions", &TrianglePositions},
        {"HexagonPositions", &HexagonPositions},
        {"SquarePositions", &SquarePositions},
    };
    // Counts different places, not entries, since FreePlace treats a repeat of a taken place as
    // taken too: three entries with one repeat would seat just two hippos. More than three places
    // are accepted.
    for (const auto& [key, list] : places)
        if (DistinctCount(*list) < PlacesPerSandbox)
            return std::string("\"") + key + "\" holds " + std::to_string(DistinctCount(*list)) +
                   " different places, not at least " + std::to_string(PlacesPerSandbox);
    // The negated comparison also refuses NaN, for which x > 0 is false.
    if (!(HippoSize.x > 0) || !(HippoSize.y > 0)) return "\"HippoSize\" must be positive";
    return {};
}

SandpitLayout SandpitLayout::Parse(std::string_view text, std::string_view fileName, engine::Log& log) {
    return LayoutFile::Parse<SandpitLayout>(text, fileName, Page, log, Read, &SandpitLayout::BuiltIn);
}

SandpitLayout SandpitLayout::Load(const engine::FileSource& files, const std::string& path, engine::Log& log) {
    if (auto text = LayoutFile::ReadFile(files, path, Page, log)) return Parse(*text, path, log);
    return BuiltIn();
}

} // namespace game
