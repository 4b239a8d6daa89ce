#pragma once

#include "engine/render/TextAlignment.h"
#include "engine/ui/UIWidget.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

// Text drawn with SDL_ttf. The font size is in local units; the text is rendered at the size
// it has on screen so it stays sharp under a scaled page. The colour tints the white text.
//
// ResizeFreely: one line per paragraph, the widget takes the text's size.
// ResizeHeight: lines wrap inside the widget's width, the height follows the text.
// Either way the text block sits inside the widget by its alignment, centred vertically.
//
// While its scale animates, a label keeps the text it rendered and scales its quad; it renders
// again once the new size has held for a few frames, or at once when it has grown so much the
// text would look soft.
class UILabel : public UIWidget {
public:
    enum class Overflow { ResizeFreely, ResizeHeight };

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int GetFontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size > 0 ? size : 1; }
    TextAlignment GetAlignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    Overflow GetOverflow() const { return _overflow; }
    void SetOverflow(Overflow overflow) { _overflow = overflow; }
    // Null uses the root's default font.
    void SetFont(std::shared_ptr<Font> font) { _font = std::move(font); }
    const std::shared_ptr<Font>& GetFont() const { return _font; }

    // The size of the text as last laid out, in local units.
    Vector2 GetPrintedSize() const { return _printed; }

protected:
    void OnFill(UIGeometry& geometry, const UIFillContext& context) override;

private:
    std::string _text;
    int _fontSize = 32;
    TextAlignment _alignment = TextAlignment::Left;
    Overflow _overflow = Overflow::ResizeHeight;
    std::shared_ptr<Font> _font;
    std::shared_ptr<Texture> _rendered;
    Vector2 _printed{};
    bool _reportedNoFont = false;
    // What _rendered was made from, so a scale change alone can reuse it.
    std::string _renderedText;
    const Font* _renderedFont = nullptr;
    int _renderedFontSize = 0;
    int _renderedPixelSize = 0;
    float _renderedScale = 1;
    float _renderedWidth = 0; // local units, for wrapped text
    TextAlignment _renderedAlignment = TextAlignment::Left;
    Overflow _renderedOverflow = Overflow::ResizeHeight;
    int _pendingPixelSize = 0;
    int _pendingFrames = 0;
};

} // namespace engine
