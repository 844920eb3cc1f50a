// The Debian font files the tests lay text out with.
#pragma once

#include <memory>

#include "engine/text/font.h"

namespace Taluma::Engine::Testing {

// Loads each font on the first call and hands every later caller the same shared object, so a
// change made to it reaches all its users; the body font also gets its bold and italic faces.
inline std::shared_ptr<Text::Font> BodyFont() {
    static std::shared_ptr<Text::Font> font = [] {
        auto f = Text::Font::Load(Text::FindFontFile("LinLibertine_R.otf"));
        f->Bold = Text::Font::Load(Text::FindFontFile("LinLibertine_RB.otf"));
        f->Italic = Text::Font::Load(Text::FindFontFile("LinLibertine_RI.otf"));
        return f;
    }();
    return font;
}

inline std::shared_ptr<Text::Font> TitleFont() {
    static std::shared_ptr<Text::Font> font = Text::Font::Load(Text::FindFontFile("Vollkorn-Bold.ttf"));
    return font;
}

} // namespace Taluma::Engine::Testing
