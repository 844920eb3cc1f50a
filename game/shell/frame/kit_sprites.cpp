// The shell's generated sprites (discs and the soft gradient) and its formatting helpers.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "core/text/format_arg.h"
#include "core/text/loc.h"
#include "engine/render/per_context.h"
#include "game/kit/widgets.h"
#include "game/shell/frame/shell_kit.h"

namespace Taluma::Game::Shell {

namespace {

namespace Loc = Core::Texts::Loc;
using Engine::Render::Image;

using Kit::AlphaByte;
using Kit::MakeSprite;

// 3a² − 2a³: eases in and out.
double Smooth(double a) {
    return a * a * (3 - 2 * a);
}

} // namespace

// Alpha depends on how far a pixel lies inside the rim, as a share of the radius, divided by soft.
// With n = 64 and soft = 0.75 the ratio is 1 at 8 pixels from the centre and 0 at the rim, 32
// pixels out.
Image ShellKit::DiscImage(int n, float soft) {
    n = std::max(1, n);
    Image im(n, n);
    const double r = n / 2.0;
    // The floor keeps a soft of zero from dividing by zero.
    const double s = std::max(static_cast<double>(soft), 0.02);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // The added 0.5 measures from pixel centres, which keeps the disc symmetric for even
            // and odd sizes.
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r);
            im.Set(x, y, {255, 255, 255, AlphaByte((1 - d / r) / s)});
        }
    }
    return im;
}

Image ShellKit::GradientImage() {
    Image im(1, 64);
    for (int i = 0; i < 64; ++i) {
        // Row i counts from the bottom; the image's rows from the top.
        im.Set(0, 63 - i, {255, 255, 255, AlphaByte(Smooth(i / 63.0))});
    }
    return im;
}

// The sprites' textures belong to the GL context they were made in: a later game's window
// makes its own.
SpritePtr ShellKit::Disc(int n, float soft) {
    static Engine::Render::PerContext<std::map<std::pair<int, float>, SpritePtr>> made;
    // The first request for a size and softness inserts an empty entry, which is filled just
    // below; later requests share that sprite.
    auto& sprite = made.Get()[{n, soft}];
    if (!sprite) {
        sprite = MakeSprite(DiscImage(n, soft), "disc");
    }
    return sprite;
}

SpritePtr ShellKit::DotSprite() {
    return Disc(64, 0.75f);
}
SpritePtr ShellKit::CircleSprite() {
    return Disc(128, 0.04f);
}

SpritePtr ShellKit::GradientSprite() {
    static Engine::Render::PerContext<SpritePtr> sprite(
        [] { return MakeSprite(GradientImage(), "gradient"); });
    return sprite.Get();
}

std::string ShellKit::Grouped(int64_t v) {
    return Loc::Grouped(v);
}

// Below an hour the result is at least "1 min", even for zero or negative input. 60 gives "1 h",
// and 95 gives "1 h 35 min".
std::string ShellKit::Span(int64_t minutes) {
    if (minutes < 60) {
        return std::to_string(std::max<int64_t>(1, minutes)) + " min";
    }
    const int64_t hours = minutes / 60;
    const int64_t rest = minutes % 60;
    return rest == 0 ? std::to_string(hours) + " h"
                     : std::to_string(hours) + " h " + std::to_string(rest) + " min";
}

// The leading space lets the result be appended straight to a name; without an upgrade it adds
// nothing.
std::string ShellKit::Plus(const Core::Items::ItemState& item) {
    return item.Upgrade > 0 ? " +" + std::to_string(item.Upgrade) : std::string();
}

glm::vec2 ShellKit::OnRibbon(float ribbonHeight) {
    // The offset grows with the ribbon: a height of 166 raises the title by about 19, and 146 by
    // about 17.
    return {0, 0.115f * ribbonHeight};
}

Color ShellKit::RarityRim(int rarity) {
    return UiSkin::RarityRim(rarity);
}

// The ring's name stands twice, as the last two of nine entries, so positions in the list matter
// and the repeat must stay.
std::vector<std::string> ShellKit::SlotNames() {
    return {Loc::T("Broń"),  Loc::T("Druga ręka"), Loc::T("Głowa"),     Loc::T("Tułów"),    Loc::T("Dłonie"),
            Loc::T("Stopy"), Loc::T("Amulet"),     Loc::T("Pierścień"), Loc::T("Pierścień")};
}

std::vector<std::string> ShellKit::RarityNames() {
    return {Loc::T("Zwykły"), Loc::T("Niezwykły"), Loc::T("Rzadki"), Loc::T("Epicki"), Loc::T("Legendarny")};
}

} // namespace Taluma::Game::Shell
