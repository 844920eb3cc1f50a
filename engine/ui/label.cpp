// Label layout caching.
#include "engine/ui/label.h"

#include "engine/platform/window.h"

namespace Taluma::Engine::Ui {

// Two caches feed each other: the preprocessed text, kept per raw text and preprocessor pointer,
// goes into the layout, kept per shown text, style, box and GL context. A preprocessor that
// changes its own rules goes unnoticed until the pointer or the text changes. The preferred sizes
// share the first cache but measure again on each call.
const std::string& Label::Shown() {
    if (!Preprocessor) {
        return Text;
    }
    if (!_hasShown || _shownFor != Text || _shownBy != Preprocessor) {
        _shown = Preprocessor->Process(Text);
        _shownFor = Text;
        _shownBy = Preprocessor;
        _hasShown = true;
    }
    return _shown;
}

const Engine::Text::TextLayout& Label::Layout(glm::vec2 box) {
    const std::string& shown = Shown();
    const std::uint64_t context = Window::ContextSerial();
    // A count of zero marks the first call, when there is no earlier layout to compare with.
    if (_layoutCount == 0 || box != _laidBox || shown != _laidText || !(Style == _laidStyle) ||
        context != _laidContext) {
        _layout = Engine::Text::LayOut(shown, Style, box);
        _laidText = shown;
        _laidStyle = Style;
        _laidBox = box;
        _laidContext = context;
        ++_layoutCount;
    }
    return _layout;
}

float Label::PreferredWidth() {
    return Engine::Text::PreferredWidth(Shown(), Style);
}

float Label::PreferredHeight(float width) {
    return Engine::Text::PreferredHeight(Shown(), Style, width);
}

} // namespace Taluma::Engine::Ui
