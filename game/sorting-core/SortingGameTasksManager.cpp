/*
 * Reads a sorting page's level and difficulty from its argument, a text of numbers parted by
 * spaces: "3 1" means level 3, difficulty 1. Both getters go through Part, which falls back to 0.
 * Finishing the game navigates back.
 */
#include "game/sorting-core/SortingGameTasksManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/NavigationControl.h"
#include "framework/pages/NavigationControllerBase.h"

#include <charconv>
#include <string>
#include <string_view>

namespace game {

namespace {

// The argument's text, whether it came as a std::string or a C string.
std::string_view ArgumentText(const std::any& arg) {
    // The pointer form of any_cast gives null on another type instead of throwing. The view points
    // into `arg`, so it must not outlive it.
    if (const auto* s = std::any_cast<std::string>(&arg)) return *s;
    if (const auto* c = std::any_cast<const char*>(&arg); c && *c) return *c;
    return {};
}

// The index-th space-separated part as a decimal integer; 0, with a log line, when missing or bad.
int Part(const std::any& arg, int index, engine::Log* log) {
    const std::string_view text = ArgumentText(arg);
    std::size_t begin = 0;
    // Steps past one space per part. For "3 12" and index 1, `begin` goes from 0 to 2 and the part
    // is "12"; for "3" no space is found and the result is 0.
    for (int i = 0; i < index && begin != std::string_view::npos; ++i) {
        begin = text.find(' ', begin);
        if (begin != std::string_view::npos) ++begin;
    }
    int value = 0;
    if (begin != std::string_view::npos && begin <= text.size()) {
        const std::string_view part = text.substr(begin, text.find(' ', begin) - begin);
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The whole part must be a number that fits an int: "-1" passes, "12a" and an empty part
        // between two spaces do not.
        if (ec == std::errc() && end == part.data() + part.size() && !part.empty()) return value;
    }
    if (log)
        log->Error("Sorting page argument \"" + std::string(text) + "\" has no number at part " +
                   std::to_string(index) + "; using 0");
    return 0;
}

} // namespace

void SortingGameTasksManager::OnGameFinish() {
    // Does nothing when no navigation controller exists.
    if (auto& controller = orvanta::EntryPointBase::NavigationController) controller->GoBack();
}

// Null without a page; Part then returns its 0 silently.
engine::Log* SortingGameTasksManager::GetLog() const {
    return PageBase ? &PageBase->GetScene().GetLog() : nullptr;
}

int SortingGameTasksManager::GetLevel(const std::any& arg) {
    return Part(arg, 0, GetLog());
}

int SortingGameTasksManager::GetDifficultyLevel(const std::any& arg) {
    return Part(arg, 1, GetLog());
}

} // namespace game
