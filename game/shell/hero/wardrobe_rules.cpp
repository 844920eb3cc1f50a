// The wardrobe's lists, texts, picks and layout.
#include "game/shell/hero/wardrobe_rules.h"

#include <algorithm>
#include <cmath>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/enemy_def.h"
#include "core/text/loc.h"
#include "game/kit/ui_skin.h"
#include "game/kit/widgets.h"
#include "game/service/safe_prefs.h"
#include "game/shell/frame/shell_types.h"

namespace Taluma::Game::Shell::WardrobeRules {

namespace Loc = Core::Loc;
namespace OutfitDB = Core::Game::OutfitDB;
namespace Palette = Core::Game::OutfitPalette;
namespace Campaign = Core::Combat::Campaign;
using Core::Game::OutfitFeat;
using Core::Game::OutfitSource;
using Kit::UiSkin;

std::array<std::string, 4> ZoneNames() {
    return {Loc::T("Głowa"), Loc::T("Tułów"), Loc::T("Nogi"), Loc::T("Buty")};
}

bool Owns(const OutfitDef* def, const std::vector<std::string>& held) {
    return OutfitDB::Owns(def, held);
}

// Held outfits come first whatever their source, so a bought one stays listed while the shop is
// closed. The rest follow by source: district, feat, shop. An outfit that is not held and has
// another source, such as Start, is left out, and so is any that is not Ready.
std::vector<const OutfitDef*> Shown(const std::vector<std::string>& held, bool shopOpen) {
    std::vector<const OutfitDef*> out;
    for (const OutfitDef& d : OutfitDB::All())
        if (d.Ready && Owns(&d, held))
            out.push_back(&d);
    for (OutfitSource source : {OutfitSource::District, OutfitSource::Feat, OutfitSource::Shop}) {
        if (source == OutfitSource::Shop && !shopOpen)
            continue;
        for (const OutfitDef& d : OutfitDB::All())
            if (d.Ready && d.Source == source && !Owns(&d, held))
                out.push_back(&d);
    }
    return out;
}

// The first boss in wave order gives the name; ids without a definition are skipped. A stage
// without a boss falls back to its region's name, with the region clamped before the 1-based
// number becomes an index, so region 0 reads the first name.
std::string Boss(int32_t stage) {
    const auto def = Campaign::Stage(stage);
    for (const auto& wave : def.Waves)
        for (const auto& id : wave.Enemies) {
            const auto* e = Core::Combat::EnemyDB::Get(id);
            if (e && e->Rank == Core::Combat::EnemyRank::Boss)
                return e->Name();
        }
    const int region = Campaign::Region(stage);
    return Campaign::RegionNames()[static_cast<size_t>(std::clamp(region, 1, Campaign::Regions) - 1)];
}

// Says how an outfit is obtained, with the progress for feats: 12 of 30 stars reads as the
// region's name and "12/30 gwiazdek". Sources and feats without a text give an empty string.
std::string Source(const CharacterState& c, const OutfitDef& def) {
    switch (def.Source) {
    case OutfitSource::Shop:
        return Loc::F("Sklep: {0} diamentów", Loc::Grouped(def.Price));
    case OutfitSource::Feat: {
        const int p = OutfitDB::Progress(c, &def);
        switch (def.Feat) {
        case OutfitFeat::RegionStars: {
            const auto& names = Campaign::RegionNames();
            const int r = std::clamp(def.Region, 1, static_cast<int>(names.size()));
            return Loc::F("{0}: {1}/{2} gwiazdek", names[static_cast<size_t>(r - 1)], p, def.Goal);
        }
        case OutfitFeat::EliteKills:
            return Loc::F("Elity pokonane: {0}/{1}", p, def.Goal);
        case OutfitFeat::RiftGolds:
            return Loc::F("Wyrwa: {0}/{1} dni ze złotym medalem", p, def.Goal);
        default:
            return {};
        }
    }
    case OutfitSource::District:
        return Loc::F("Nagroda za bossa {0}-{1} ({2})", Campaign::Region(def.Stage),
                      Campaign::IndexInRegion(def.Stage), Boss(def.Stage));
    default:
        return {};
    }
}

namespace {
// The standard sRGB curve to linear light, with its straight part near black; 0.5 becomes about
// 0.214. ToGamma is the inverse.
float ToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float ToGamma(float c) {
    // Keeps a negative channel from giving a negative colour.
    c = std::max(0.f, c);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}
} // namespace

// Darkens the palette colour to 70% and pulls each channel 30% towards their mean, both in linear
// light. Pure red becomes 0.7, 0, 0 with a mean of 0.233, then 0.56, 0.07, 0.07, and after the
// gamma curve about 0.77, 0.29, 0.29.
glm::vec4 Swatch(int index) {
    const auto rgb = Palette::Rgb(index);
    float ch[3] = {ToLinear(rgb.R) * 0.7f, ToLinear(rgb.G) * 0.7f, ToLinear(rgb.B) * 0.7f};
    const float m = (ch[0] + ch[1] + ch[2]) / 3;
    for (float& v : ch)
        v = ToGamma(m + 0.7f * (v - m));
    return {ch[0], ch[1], ch[2], 1};
}

std::set<std::string> ParseSeen(const std::string& stored) {
    std::set<std::string> out;
    size_t i = 0;
    while (i <= stored.size()) {
        // A missing comma gives npos, which is cut to the length, so the last id is read too and
        // the next i ends the loop. Empty pieces are dropped: "a,,b" gives a and b.
        const size_t j = std::min(stored.find(',', i), stored.size());
        if (j > i)
            out.insert(stored.substr(i, j - i));
        i = j + 1;
    }
    return out;
}

// The inverse of ParseSeen, as long as no id is empty or holds a comma. The set is sorted, so
// equal sets give equal text.
std::string JoinSeen(const std::set<std::string>& seen) {
    std::string out;
    for (const auto& id : seen) {
        if (!out.empty())
            out += ',';
        out += id;
    }
    return out;
}

// New means ready, held and not in the seen set. Start outfits never count, since nobody earned
// them.
bool IsNew(const OutfitDef& def, const std::vector<std::string>& held, const std::set<std::string>& before) {
    return def.Ready && def.Source != OutfitSource::Start && Owns(&def, held) && !before.contains(def.Id);
}

int Unseen(const std::vector<std::string>& held, const std::set<std::string>& seen) {
    int n = 0;
    for (const OutfitDef& d : OutfitDB::All())
        n += IsNew(d, held, seen) ? 1 : 0;
    return n;
}

// Only adds ids, so outfits seen earlier stay seen. With the returned set, Unseen gives 0 for the
// same held list.
std::set<std::string> WithOwned(std::set<std::string> seen, const std::vector<std::string>& held) {
    for (const OutfitDef& d : OutfitDB::All())
        if (d.Ready && Owns(&d, held))
            seen.insert(d.Id);
    return seen;
}

// The character's id is part of the key, so each character has its own list. StoreSeen must build
// the key in the same way.
std::set<std::string> StoredSeen(const CharacterState& c) {
    return ParseSeen(Service::SafePrefs::GetString(SeenKey + std::to_string(c.Id), ""));
}

void StoreSeen(const CharacterState& c, const std::set<std::string>& seen) {
    Service::SafePrefs::SetString(SeenKey + std::to_string(c.Id), JoinSeen(seen));
}

int StoredUnseen(const CharacterState& c, const std::vector<std::string>& held) {
    return Unseen(held, StoredSeen(c));
}

Colors ColorsOf(const CharacterState& c) {
    const auto clean = Palette::Clean(c.OutfitColors);
    Colors out{};
    for (size_t z = 0; z < out.size(); ++z)
        out[z] = clean[z];
    return out;
}

// A zone without a stored colour counts as Painted, so a character with a short or empty colour
// list is not reported as changed until a real colour is picked.
bool Changed(const CharacterState& c, const std::string& outfit, const Colors& colors) {
    if (outfit != c.Outfit.str())
        return true;
    for (size_t z = 0; z < colors.size(); ++z) {
        const int32_t saved = z < c.OutfitColors.size() ? c.OutfitColors[z] : Palette::Painted;
        if (colors[z] != saved)
            return true;
    }
    return false;
}

// Changing the hue keeps the zone's row: a colour in row 1 with hue 4 picked gives Index(4, 1). A
// painted zone has no row yet, so it starts in row 2, or in row 3 for hue 0.
int HuePicked(int zoneColor, int hue) {
    const int row = zoneColor == Palette::Painted ? (hue == 0 ? 3 : 2) : Palette::RowOf(zoneColor);
    return Palette::Index(hue, row);
}

Colors Random(const std::function<int(int)>& draw) {
    Colors out{};
    // Draws once per zone. The clamp keeps the index valid even if draw returns a number outside 0
    // to Count - 1.
    for (int32_t& c : out)
        c = std::clamp(draw(Palette::Count), 0, Palette::Count - 1);
    return out;
}

// The word depends on the outfit: the worn one also tells whether the look differs from the saved
// one, another held one is simply owned, and one not held shows how to get it.
std::string Status(const CharacterState& c, const OutfitDef* def, const std::vector<std::string>& held,
                   const std::string& outfit, const Colors& colors) {
    if (!def)
        return "<color=#" + Kit::HexOf(UiSkin::GoldLight) + "></color>  ·  <color=#" +
               Kit::HexOf(UiSkin::Cream) + "></color>";
    const bool owned = Owns(def, held);
    std::string word;
    if (owned && c.Outfit.str() == def->Id)
        word = Changed(c, outfit, colors) ? Loc::T("noszony, kolory zmienione") : Loc::T("noszony");
    else if (owned)
        word = Loc::T("Twój");
    else
        word = Source(c, *def);
    return "<color=#" + Kit::HexOf(UiSkin::GoldLight) + ">" + std::string(def->NameFor(c.Female)) +
           "</color>  ·  <color=#" + Kit::HexOf(owned ? UiSkin::CreamDim : UiSkin::Cream) + ">" + word +
           "</color>";
}

// A shop outfit that is not held turns the button into a purchase, enabled even though nothing
// could be saved; confirming only changes its word. In the other cases saving needs a held outfit
// and a real change, so an unearned district outfit shows a disabled button.
SaveLook Save(const CharacterState& c, const OutfitDef* def, const std::vector<std::string>& held,
              const std::string& outfit, const Colors& colors, bool confirming) {
    SaveLook s;
    const bool owned = Owns(def, held);
    if (def && !owned && def->Source == OutfitSource::Shop) {
        const std::string price = Loc::Grouped(def->Price);
        s.Word = confirming ? Loc::F("Na pewno? {0}", price) : Loc::F("Kup · {0}", price);
        s.Diamond = true;
        s.Enabled = true;
        return s;
    }
    s.Word = Loc::T("Zapisz");
    s.Enabled = owned && Changed(c, outfit, colors);
    return s;
}

std::optional<Colors> Blink(double t, double dt, int zone, const Colors& colors) {
    // The extra dt past Flash gives a caller stepping by dt one last result with the plain
    // colours, so the zone is not left in its blink colour.
    if (t < 0 || t >= Flash + dt)
        return std::nullopt;
    Colors out = colors;
    // Each quarter begins with 0.125 of the blink colour: t = 0.3 leaves 0.05 and blinks, t = 0.2
    // shows the zone's own colour. A zone outside the array leaves all colours as they are.
    if (t < Flash && std::fmod(t, 0.25) < 0.125 && zone >= 0 && zone < static_cast<int>(out.size()))
        out[static_cast<size_t>(zone)] = 0;
    return out;
}

// A row of n cards has n - 1 gaps. A row narrower than the strip is centred; a wider one starts at
// the left edge and makes the content wider than the strip. FirstX is a card's centre, hence the
// half card.
Strip LayStrip(float stripWidth, int cards) {
    Strip s;
    const float n = static_cast<float>(std::max(cards, 0));
    const float row = CardSize * n + CardGap * std::max(n - 1, 0.f);
    s.Width = std::max(stripWidth, row);
    s.FirstX = std::max(0.f, (stripWidth - row) / 2) + CardSize / 2;
    return s;
}

float ScrollTo(const Strip& s, float stripWidth, int i) {
    // Content that fits has nothing to scroll, and returning here also keeps the division below
    // from a zero or negative width.
    if (i < 0 || s.Width <= stripWidth)
        return 0;
    // The result is a share of the hidden width. With a step of 200, content of 1400 and a strip
    // of 1000, card 1 gives 200 / 400 = 0.5, and card 3 gives 1.5, cut to 1.
    return std::clamp(s.Step * static_cast<float>(i) / (s.Width - stripWidth), 0.f, 1.f);
}

// Everything is measured from the centre of an area of height h, y upwards. For h = 1000 the hero
// is 820 high, the pedestal 273 high and centred at -363.5, and Floor is about -308. The hero
// stops growing at 900, and heights under 200 are treated as 200.
Figure LayFigure(float h, glm::vec2 feet) {
    h = std::max(h, 200.f);
    Figure f;
    const float b = std::min(0.82f * h, 900.f);
    const float w = 2 * b / 3;
    const float e = 0.333f * b;
    f.Pedestal = {1.04f * w, e};
    f.PedestalPos = {0, -h / 2 + e / 2};
    f.Shadow = {1.2f * 1.04f * w, e / 2};
    f.ShadowPos = {0, -h / 2 + 0.2f * e};
    f.Hero = {w, b};
    // feet is the point in the hero's picture, as shares from its lower left, that must stand on
    // Floor. With feet at (0.5, 0) the centre lies half the hero's height above Floor.
    f.HeroPos = f.PedestalPos + glm::vec2(-w * (feet.x - 0.5f), 0.203f * e - b * (feet.y - 0.5f));
    f.Floor = f.PedestalPos.y + 0.203f * e;
    return f;
}

Backdrop FitStudy(glm::vec2 layer, float y) {
    const float l = layer.y;
    const float f = Frame::StudyFloor.y / Frame::StudyPicture.y;
    const float cover = std::max(l, layer.x * Frame::StudyPicture.y / Frame::StudyPicture.x);
    // The picture must fill the layer and also reach both edges with its floor line at y. With l =
    // 1000, y = -300 and f = 0.75, the top needs 800 / 0.75 = 1067 and the bottom 200 / 0.25 =
    // 800.
    const float need = std::max({cover, (l / 2 - y) / f, (l / 2 + y) / (1 - f)});
    const float h = std::min(cover * StudyMaxZoom, need);
    Backdrop b;
    b.Size = {h * Frame::StudyPicture.x / Frame::StudyPicture.y, h};
    // Puts the floor line, a share f down the picture, at y. If the zoom limit made the picture
    // smaller than needed, the clamp favours covering the layer and the floor line misses y. The
    // clamp needs h to be at least l, so StudyMaxZoom must not be under 1.
    b.Y = std::clamp(y + (f - 0.5f) * h, l / 2 - h / 2, h / 2 - l / 2);
    return b;
}

} // namespace Taluma::Game::Shell::WardrobeRules
