// What each sheet line means, and where its number can come from.
#include <algorithm>

#include "core/rules/game/passive_db.h"
#include "core/rules/items/affix_db.h"
#include "core/rules/items/hero_sheet.h"
#include "core/text/loc.h"

namespace Taluma::Core::Items::HeroSheet {

namespace {

// Explains a line of the hero sheet from its short key. Meaning tries the fixed table first, then
// the numbered resistance and damage keys, and falls back to the line's own name. WhereFrom takes
// another way: TraitOf turns the key into an affix kind, and the affix definition and the passive
// tree then tell which items and nodes can carry it. The tables hold Polish source text, which
// goes through Loc at each call, so no translated text is stored here.
struct KeyText {
    std::string_view Key;
    const char* Text;
};

constexpr KeyText Meanings[] = {
    {"hp", "Zdrowie: ile obrażeń bohater przyjmie, zanim padnie."},
    {"atk", "Atak: siła umiejętności, statusów i kontr. Zwykły cios bije siłą samej broni."},
    {"def", "Obrona: mniej obrażeń od każdego ciosu. Im wyższy poziom wrogów, tym więcej jej trzeba."},
    {"crit", "Kryt: szansa, że cios trafi krytycznie (najwyżej 50%)."},
    {"dodge",
     "Unik: szansa, że zwykły cios wroga chybi (najwyżej 30%). Mocne ciosy i zaklęcia omija tylko Unik "
     "ręką."},
    {"tempo", "Tempo: co ile sekund pada zwykły cios. Mniej znaczy szybciej."},
    {"critmult", "Mnożnik krytyka: ile razy mocniej bije cios krytyczny."},
    {"pen", "Przebicie: część obrony wroga, którą twoje ciosy pomijają (najwyżej 40%)."},
    {"elite", "Przeciw elitom i bossom: o tyle mocniej bijesz elity i bossów."},
    {"status", "Moc statusów: krwawienie i podpalenie bolą mocniej i trwają dłużej."},
    {"cdr", "Krótsze odnowienia: umiejętności wracają szybciej (najwyżej o 30%)."},
    {"zeal", "Zapał na start: tyle Zapału bohater ma, gdy walka się zaczyna."},
    {"regen", "Regeneracja zdrowia: tyle zdrowia wraca co sekundę walki."},
    {"potion", "Moc toników: Tonik zdrowia leczy o tyle więcej."},
    {"drum", "Bęben: tyle strzałów pada przed przeładowaniem."},
    {"wounds", "Rany: do tylu kumulacji krwawienia otwiera każdy cios brzytwy."},
    {"garda", "Garda: tak długo po uniku w porę szabla odpowiada kontrą na każdy odbity cios."},
};

// Matches the whole key, so "crit" does not catch "critmult". An empty result tells Meaning to go
// on to the numbered keys.
std::optional<std::string> MeaningOf(std::string_view key) {
    for (const KeyText& m : Meanings)
        if (m.Key == key)
            return std::string(Loc::T(m.Text));
    return std::nullopt;
}

// The words are inflected to follow "Odporność na" in Meaning, so they differ from the forms in
// ElementGenitive. The index counts from ResistPhysical, and 5 falls to the default.
std::string ResistOn(int i) {
    switch (i) {
    case 0:
        return Loc::T("resist", "obrażenia fizyczne");
    case 1:
        return Loc::T("resist", "ogień");
    case 2:
        return Loc::T("resist", "kwas");
    case 3:
        return Loc::T("resist", "mróz");
    case 4:
        return Loc::T("resist", "iskrę");
    default:
        return Loc::T("resist", "okultyzm");
    }
}

// These forms follow "bywa na" in WhereFrom and name the place an item is worn. Ring takes the
// default, as would a kind added later without a case of its own.
std::string KindOn(ItemKind k) {
    switch (k) {
    case ItemKind::Weapon:
        return Loc::T("on", "broni");
    case ItemKind::Offhand:
        return Loc::T("on", "drugiej ręce");
    case ItemKind::Head:
        return Loc::T("on", "głowie");
    case ItemKind::Body:
        return Loc::T("on", "tułowiu");
    case ItemKind::Hands:
        return Loc::T("on", "dłoniach");
    case ItemKind::Feet:
        return Loc::T("on", "stopach");
    case ItemKind::Amulet:
        return Loc::T("on", "amulecie");
    default:
        return Loc::T("on", "pierścieniach");
    }
}

std::string Listed(const std::vector<std::string>& words) {
    if (words.empty())
        return {};
    if (words.size() == 1)
        return words[0];
    std::string head;
    // Joins all but the last word with commas, leaving the last for the conjunction: a, b and c
    // become "a, b i c".
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        if (i > 0)
            head += ", ";
        head += words[i];
    }
    return Loc::F("{0} i {1}", head, words.back());
}

// A digit 0..5 after a three-letter prefix.
std::optional<int> IndexAfter(std::string_view key, std::string_view prefix) {
    // The exact length lets one character follow the prefix, so "res10" is refused, and it also
    // ensures that back() has a character to read.
    if (key.size() != prefix.size() + 1 || !key.starts_with(prefix))
        return std::nullopt;
    const char d = key.back();
    // There are six elements, so "res6" is no key.
    if (d < '0' || d > '5')
        return std::nullopt;
    return d - '0';
}

// Keys without an affix behind them, such as "drum", "wounds" and "garda", end in nullopt, and
// WhereFrom then has nothing to say about them.
std::optional<AffixKind> TraitOf(std::string_view key) {
    using K = AffixKind;
    static constexpr std::pair<std::string_view, K> plain[] = {{"hp", K::Hp},
                                                               {"atk", K::AtkPct},
                                                               {"def", K::Defense},
                                                               {"crit", K::CritRating},
                                                               {"dodge", K::Dodge},
                                                               {"tempo", K::AttackSpeed},
                                                               {"critmult", K::CritMult},
                                                               {"pen", K::Penetration},
                                                               {"elite", K::EliteDamage},
                                                               {"status", K::StatusPower},
                                                               {"cdr", K::CooldownPct},
                                                               {"zeal", K::StartZeal},
                                                               {"regen", K::HpRegen},
                                                               {"potion", K::PotionPct}};
    for (const auto& [k, kind] : plain)
        if (k == key)
            return kind;
    // Relies on the resistances being consecutive in AffixKind: "res3" is ResistPhysical + 3,
    // ResistFrost. The damage keys below work the same way from DamagePhysical.
    if (const auto i = IndexAfter(key, "res"))
        return static_cast<K>(static_cast<int>(K::ResistPhysical) + *i);
    if (const auto i = IndexAfter(key, "dmg"))
        return static_cast<K>(static_cast<int>(K::DamagePhysical) + *i);
    return std::nullopt;
}

} // namespace

std::string Meaning(const SheetLine& l) {
    // The fixed table has no "res" or "dmg" keys, so the numbered ones always pass on to the tests
    // below.
    if (std::optional<std::string> fixed = MeaningOf(l.Key))
        return *fixed;
    if (const auto i = IndexAfter(l.Key, "res"))
        return Loc::F("Odporność na {0}: o tyle mniej obrażeń tego rodzaju (najwyżej 60%).", ResistOn(*i));
    // Must be tested before the general "dmg" prefix, which would describe physical damage as an
    // element that plain blows do not use.
    if (l.Key == "dmg0")
        return std::string(
            Loc::T("Obrażenia fizyczne: o tyle mocniej biją zwykłe ciosy i umiejętności fizyczne."));
    // The sentence is built from the line's name, so the digit is not needed and the prefix alone
    // decides.
    if (l.Key.starts_with("dmg"))
        return Loc::F("{0}: o tyle mocniej biją umiejętności tego żywiołu (zwykłe ciosy są fizyczne).",
                      l.Name);
    return l.Name;
}

// A separate function because this figure has no key in the table; Meaning would not find the
// text.
std::string_view MocMeaning() {
    return Loc::T(
        "Moc: obrażenia na sekundę razy to, ile bohater wytrzyma, liczone przeciw wrogom regionu, w którym "
        "walczysz. Wszystkie liczby karty w jednej.");
}

std::optional<std::string> WhereFrom(std::string_view key, WeaponPath path) {
    const std::optional<AffixKind> trait = TraitOf(key);
    // A definition is looked up only for a known trait, so past the null check below trait is
    // certain to hold a value and can be dereferenced.
    const AffixDef* def = trait ? AffixDB::Get(*trait) : nullptr;
    if (def == nullptr)
        return std::nullopt;
    std::vector<std::string> kinds;
    // Walks the kinds by number, so the list comes out in ItemKind order, from weapon to rings,
    // and needs KindCount to match the enumeration.
    for (int k = 0; k < KindCount; ++k)
        if (def->Carries(static_cast<ItemKind>(k)))
            kinds.push_back(KindOn(static_cast<ItemKind>(k)));
    // When every kind carries the affix, one short sentence replaces a list of all eight.
    std::string text = kinds.size() == static_cast<size_t>(KindCount)
                           ? std::string(Loc::T("Ta cecha bywa na każdym przedmiocie."))
                           : Loc::F("Ta cecha bywa na {0}.", Listed(kinds));
    std::vector<std::string> nodes;
    for (const Game::PassiveNode& n : Game::PassiveDB::Tree(path)) {
        // The kind is checked first, so the affix of a node that is not an affix node is never
        // compared.
        if (n.Kind != Game::PassiveKind::Affix || n.Affix != *trait)
            continue;
        std::string quoted = Loc::F("„{0}”", n.Name());
        // Several nodes of a tree may share a name; each name is shown once, at its first place in
        // tree order. The search is linear over the names gathered so far.
        if (std::ranges::find(nodes, quoted) == nodes.end())
            nodes.push_back(std::move(quoted));
    }
    // The tree sentence is left out when no node of this path gives the affix, so the text then
    // speaks of items alone.
    if (!nodes.empty())
        text += " " + Loc::F("W drzewku: {0}.", Listed(nodes));
    return text;
}

} // namespace Taluma::Core::Items::HeroSheet
