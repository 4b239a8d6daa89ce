/*
 * Writes a section title into its label and does nothing without one.
 */
#include "framework/more-games/UIMoreGamesHeader.h"

#include "engine/ui/UILabel.h"

namespace orvanta {

void UIMoreGamesHeader::SetLable(const std::string& text) {
    if (engine::UILabel* label = Label.Get()) label->SetText(text);
}

} // namespace orvanta
