/*
 * Keeps the quality level within the list of names and records URLs before passing them to an
 * optional opener.
 */
#include "engine/platform/Application.h"

#include <algorithm>

namespace engine {

const std::vector<std::string>& Application::QualityNames() {
    static const std::vector<std::string> names{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    return names;
}

void Application::SetQualityLevel(int level) {
    // Six names allow levels 0 to 5, so -1 becomes 0 and 9 becomes 5.
    _qualityLevel = std::clamp(level, 0, static_cast<int>(QualityNames().size()) - 1);
}

void Application::OpenURL(const std::string& url) {
    _openedUrls.push_back(url);
    if (_urlOpener) _urlOpener(url);
}

} // namespace engine
