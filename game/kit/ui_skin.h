// The interface skin shared by the HUD and the shell: sprites by name, four fonts and the
// fixed palette. Sprites come from a catalogue that the executable fills from the baked art.
#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/text/font.h"

namespace Taluma::Game::Kit {

using Color = glm::vec4;
using SpritePtr = std::shared_ptr<const Engine::Render::Sprite>;

// Finds a sprite by key, or null. The executable adapts the art atlas to it.
using SpriteCatalog = std::function<SpritePtr(std::string_view)>;

class UiSkin {
public:
    // Every sprite looked up by its own name; of two with one name the later wins.
    std::vector<SpritePtr> Sprites;
    // Asked for names the list lacks.
    SpriteCatalog Catalog;
    std::shared_ptr<Engine::Text::Font> Title;  // headings, button words, cast names
    std::shared_ptr<Engine::Text::Font> Label;  // small labels, rule names
    std::shared_ptr<Engine::Text::Font> Body;   // running text
    std::shared_ptr<Engine::Text::Font> Number; // numbers, timer, counts (lining figures)

    // The sprite of that name, or null. A missing name is logged once: cards ask every frame.
    SpritePtr Get(std::string_view name) const;
    bool Has(std::string_view name) const;
    // Names asked for and not found, for the development tools.
    const std::set<std::string, std::less<>>& Missing() const { return _missing; }

    // The installed fonts of the look: Vollkorn Bold for titles, Libertine semibold for labels,
    // regular for body, bold with lining figures for numbers. Throws when one is not installed.
    void LoadFonts();

    static Color Hex(std::string_view hex);
    static Color RarityRim(int rarity);

    static const Color Paper, Soot, Cream, CreamDim, Gold, GoldLight, Oxblood, OxbloodLight, Teal, TealGlow,
        Violet, Steel, Heal, Danger;

private:
    mutable std::map<std::string, SpritePtr, std::less<>> _byName;
    mutable bool _built = false;
    mutable std::set<std::string, std::less<>> _missing;
};

} // namespace Taluma::Game::Kit
