// Sprite lookup, the fonts of the look and the palette.
#include "game/kit/ui_skin.h"

#include "engine/platform/log.h"

namespace Taluma::Game::Kit {

namespace {
// A character that is not a hex digit counts as 0, so a malformed colour string still yields a
// colour.
float Digit(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<float>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<float>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<float>(c - 'A' + 10);
    }
    return 0;
}
// Reads the two digits at the offset as a share of 255: "c9" is 12 * 16 + 9 = 201, about 0.79. A
// string too short for both digits gives 0.
float Byte(std::string_view s, size_t at) {
    if (s.size() < at + 2) {
        return 0;
    }
    return (Digit(s[at]) * 16 + Digit(s[at + 1])) / 255.0f;
}
} // namespace

Color UiSkin::Hex(std::string_view hex) {
    return {Byte(hex, 0), Byte(hex, 2), Byte(hex, 4), 1};
}

// The palette is filled in during static initialisation, so a global in another source file must
// not read it from its own initialiser: it may not be set yet.
const Color UiSkin::Paper = Hex("2a211b");
const Color UiSkin::Soot = Hex("141110");
const Color UiSkin::Cream = Hex("eadfc8");
const Color UiSkin::CreamDim = Hex("bfb196");
const Color UiSkin::Gold = Hex("c9a25a");
const Color UiSkin::GoldLight = Hex("f0d58c");
const Color UiSkin::Oxblood = Hex("7e1f1d");
const Color UiSkin::OxbloodLight = Hex("b8342c");
const Color UiSkin::Teal = Hex("3fd6c6");
const Color UiSkin::TealGlow = Hex("08ffd4");
const Color UiSkin::Violet = Hex("9b5cf0");
const Color UiSkin::Steel = Hex("c8d6e4");
const Color UiSkin::Heal = Hex("8fdc7a");
const Color UiSkin::Danger = Hex("ff8a70");

Color UiSkin::RarityRim(int rarity) {
    switch (rarity) {
    case 1:
        return Hex("9be08a");
    case 2:
        return Hex("8cc4ff");
    case 3:
        return Hex("cfa2ff");
    case 4:
        return Hex("ffc27a");
    default:
        // Rarity 0 and numbers outside 1 to 4 get opaque white.
        return {1, 1, 1, 1};
    }
}

SpritePtr UiSkin::Get(std::string_view name) const {
    // The list is indexed once, on the first call; sprites added to it later are not picked up.
    if (!_built) {
        _built = true;
        for (const auto& s : Sprites) {
            if (s) {
                _byName[s->Name] = s;
            }
        }
    }
    if (auto it = _byName.find(name); it != _byName.end()) {
        return it->second;
    }
    // A hit is kept in the index, so the catalogue is not asked for that name again. A miss is not
    // kept, so a later call asks once more.
    if (Catalog) {
        if (SpritePtr s = Catalog(name)) {
            _byName.emplace(std::string(name), s);
            return s;
        }
    }
    // The insertion succeeds just the first time a name fails, which limits the warning to one per
    // name.
    if (_missing.insert(std::string(name)).second) {
        Engine::Log::Warn("[Taluma] UI sprite missing: " + std::string(name));
    }
    return nullptr;
}

bool UiSkin::Has(std::string_view name) const {
    if (_byName.contains(name)) {
        return true;
    }
    return Catalog && Catalog(name) != nullptr;
}

void UiSkin::LoadFonts() {
    using Engine::Text::FindFontFile;
    using Engine::Text::Font;
    // Vollkorn's own figures are old-style, whose one reads as a small capital I in stage
    // names and button counts ("1-10", "+1"); titles and button words take the lining ones.
    Title = Font::Load(FindFontFile("Vollkorn-Bold.ttf"), {.Features = {"lnum"}});
    Label = Font::Load(FindFontFile("LinLibertine_RZ.otf"));
    Body = Font::Load(FindFontFile("LinLibertine_R.otf"));
    Body->Bold = Font::Load(FindFontFile("LinLibertine_RB.otf"));
    Body->Italic = Font::Load(FindFontFile("LinLibertine_RI.otf"));
    Number = Font::Load(FindFontFile("LinLibertine_RB.otf"), {.Features = {"lnum"}});
    // Label borrows the bold and italic faces of Body, so those must be loaded first.
    Label->Bold = Body->Bold;
    Label->Italic = Body->Italic;
}

} // namespace Taluma::Game::Kit
