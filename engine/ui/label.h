// A text label on a node. The layout is kept and redone only when the text, the style, the box
// or the GL context changes (the laid glyphs point into the context's atlas), so an unchanged label costs
// nothing but its quads. Measures (preferred sizes, the truncated flag) can be read at once, also while the
// node is hidden.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/text/text_draw.h"
#include "engine/text/text_layout.h"

namespace Taluma::Engine::Ui {

// Rewrites a text just before layout (for instance to keep short words with the next one).
class TextPreprocessor {
public:
    virtual ~TextPreprocessor() = default;
    virtual std::string Process(const std::string& text) const = 0;
};

class Label {
public:
    std::string Text;
    Engine::Text::TextStyle Style;
    glm::vec4 Color{1, 1, 1, 1};
    Engine::Text::TextEffects Effects;
    std::shared_ptr<const TextPreprocessor> Preprocessor;

    // The layout for a box of this size (the node's rectangle), made again only on change.
    const Engine::Text::TextLayout& Layout(glm::vec2 box);
    float PreferredWidth();
    float PreferredHeight(float width);
    // After the last layout: whether the text was cut to fit.
    bool Truncated() const { return _layout.Truncated; }
    // How many times this label has been laid out.
    int LayoutCount() const { return _layoutCount; }

private:
    const std::string& Shown();
    std::string _shownFor;
    std::shared_ptr<const TextPreprocessor> _shownBy;
    std::string _shown;
    bool _hasShown = false;

    Engine::Text::TextLayout _layout;
    std::string _laidText;
    Engine::Text::TextStyle _laidStyle;
    glm::vec2 _laidBox{-1, -1};
    std::uint64_t _laidContext = 0;
    int _layoutCount = 0;
};

} // namespace Taluma::Engine::Ui
