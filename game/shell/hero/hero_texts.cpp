// Words and small comparisons shared by the hero screens and their neighbours.
#include "game/shell/hero/hero_texts.h"

#include "core/rules/items/affix_db.h"
#include "core/rules/items/gear_choice.h"
#include "core/rules/items/inventory.h"
#include "core/rules/items/loot.h"
#include "core/text/loc.h"

namespace Taluma::Game::Shell::HeroText {

using Core::Game::PassiveKind;
using Core::Items::EquipSlot;
namespace Loc = Core::Loc;

namespace {

using Row = std::array<const char*, Core::Items::PathCount>;

// The Polish phrases are the lookup keys and stay untranslated here. Position is the path number,
// so index 3 is "Broń palna", and the three tables must keep the same order or one path would get
// another's words.
constexpr Row FullNames = {"Szabla i puklerz", "Broń ciężka", "Brzytwy i sztylety",
                           "Broń palna",       "Alchemia",    "Okultyzm"};
constexpr Row ShortNames = {"Szabla", "Broń ciężka", "Brzytwy", "Broń palna", "Alchemia", "Okultyzm"};
constexpr Row Genitives = {"szabli", "broni ciężkiej", "brzytew", "broni palnej", "alchemii", "okultyzmu"};

std::array<std::string, Core::Items::PathCount> Lookup(const Row& row) {
    std::array<std::string, Core::Items::PathCount> out;
    for (size_t i = 0; i < row.size(); i++)
        out[i] = Loc::T(row[i]);
    return out;
}

// The range check comes before the cast: -1, which OffhandPath gives for no path, would turn into
// a huge index as size_t. It yields an empty text instead.
std::string One(const Row& row, int path) {
    if (path < 0 || path >= Core::Items::PathCount)
        return {};
    return Loc::T(row[static_cast<size_t>(path)]);
}

} // namespace

std::array<std::string, Core::Items::PathCount> PathNames() {
    return Lookup(FullNames);
}
std::array<std::string, Core::Items::PathCount> PathShort() {
    return Lookup(ShortNames);
}
std::array<std::string, Core::Items::PathCount> PathOf() {
    return Lookup(Genitives);
}
std::string PathName(int path) {
    return One(FullNames, path);
}
std::string PathShortName(int path) {
    return One(ShortNames, path);
}

// A null reward or a gain of zero or less gives no line at all, so the caller can leave the row
// out. The number shown is the mastery after the fight, not the amount gained.
std::optional<std::string> MasteryLine(const Service::StageReward* r) {
    if (!r || r->MasteryGained <= 0)
        return std::nullopt;
    std::string line =
        Loc::F("Maestria {0}: {1}", One(Genitives, static_cast<int>(r->MasteryPath)), r->Mastery);
    if (r->Unlocked.empty())
        return line;
    // Names are joined with a comma before each one but the first, so two unlocks read "A, B" with
    // no trailing comma.
    std::string names;
    for (const auto& name : r->Unlocked) {
        if (!names.empty())
            names += ", ";
        names += name;
    }
    // The colour tag opened here has to be closed after the names, and the noun is singular for
    // exactly one unlock and plural for more.
    line += " · <color=#f0d58c>";
    line += r->Unlocked.size() == 1 ? Loc::F("nowa umiejętność: {0}", names)
                                    : Loc::F("nowe umiejętności: {0}", names);
    line += "</color>";
    return line;
}

// Nothing worn, an unknown base, a base of another kind and a negative path all come out as the
// same -1, so callers need to test only one value.
int OffhandPath(const CharacterState& c) {
    const ItemState* item = Core::Items::Inventory::Worn(c, EquipSlot::Offhand);
    if (!item)
        return -1;
    const ItemBase* b = Core::Items::ItemDB::Get(item->Base);
    if (!b || b->Kind != Core::Items::ItemKind::Offhand)
        return -1;
    return b->Path < 0 ? -1 : b->Path;
}

std::string RuleText(int kind, int32_t arg, bool brief) {
    using K = Core::Combat::AutoRuleKind;
    switch (static_cast<K>(kind)) {
    case K::Always:
        return brief ? Loc::T("zawsze").str() : Loc::T("zawsze, gdy gotowa").str();
    case K::EnemiesAtLeast:
        return brief ? Loc::F("wrogów {0}+", arg) : Loc::F("od {0} wrogów", arg);
    case K::HpBelow:
        return brief ? Loc::F("zdr. <{0}%", arg) : Loc::F("zdrowie poniżej {0}%", arg);
    case K::EnemyCasting:
        return brief ? Loc::T("na czar").str() : Loc::T("gdy wróg rzuca czar").str();
    case K::EliteOrBoss:
        return brief ? Loc::T("elita, boss").str() : Loc::T("na elitę i bossa").str();
    case K::ZealAtLeast:
        return brief ? Loc::F("zapał {0}+", arg) : Loc::F("Zapał od {0}", arg);
    case K::Never:
        return brief ? Loc::T("ręcznie").str() : Loc::T("tylko ręcznie").str();
    default:
        return brief ? Loc::T("auto").str() : Loc::T("auto wybiera samo").str();
    }
}

// The level matters only for an affix node. The other kinds grow by rank alone, and a kind without
// a case here falls back to the node's own text.
std::string NodeEffect(const Core::Game::PassiveNode& n, int rank, int32_t level) {
    switch (n.Kind) {
    case PassiveKind::Affix: {
        const Core::Items::AffixDef* def = Core::Items::AffixDB::Get(n.Affix);
        if (!def)
            return std::string(n.Text());
        // Each rank is worth a fifth of the affix's average roll at this level, so rank 5 equals
        // one full average. With an average of 10, rank 3 gives 3 * 0.2 * 10 = 6 and reads "+6",
        // followed by "%" for a percent affix.
        const double v = rank * 0.2 * def->Average(level);
        // Joined plainly: only the trait's name is a looked-up text.
        return "+" + Number(v, "0.#") + (def->Percent ? "%" : "") + " " + std::string(def->Name());
    }
    case PassiveKind::Reload:
        return Loc::F("Przeładowanie krótsze o {0:0}%", rank * 0.05 * 100);
    case PassiveKind::Counter:
        return Loc::F("Kontra mocniejsza o {0:0}%", rank * 0.08 * 100);
    case PassiveKind::Garda:
        // Four fight ticks a rank: rank 2 is 8 ticks of 100 ms, so 0.8 s.
        return Loc::F("Garda dłuższa o {0}", Seconds(rank * 4));
    case PassiveKind::Wound:
        return Loc::F("Otwarte rany mocniejsze o {0:0}%", rank * 0.1 * 100);
    default:
        return std::string(n.Text());
    }
}

// Cuts the first two characters whatever they are, so "p_reload" becomes "node_reload". The length
// check keeps substr within the text, and an id of two characters or fewer gives just "node_".
std::string NodeIcon(const Core::Game::PassiveNode& n) {
    return "node_" + (n.Id.size() > 2 ? n.Id.substr(2) : std::string());
}

// Each bag item is compared with the current gear on its own, so two rings that each beat the worn
// one both count.
int BetterCount(const CharacterState& c, bool online) {
    if (!online)
        return 0;
    int count = 0;
    for (const auto& item : c.Inventory)
        if (Core::Items::Gear::IsBetter(c, item))
            count++;
    return count;
}

bool IsBetter(const CharacterState& c, const ItemState& item) {
    return Core::Items::Gear::IsBetter(c, item);
}

EquipSlot SlotFor(const CharacterState& c, const ItemBase& b) {
    return Core::Items::Gear::SlotFor(c, b);
}

std::optional<Core::Combat::HeroSetup> WithItem(const CharacterState& c, const ItemState& item,
                                                EquipSlot slot) {
    return Core::Items::Gear::WithItem(c, item, slot);
}

// The typed null picks the overload that takes a pointer to a slot. The item card passes a real
// variable there to learn which finger was chosen; here the choice is left to the gear rules and
// not reported back.
std::optional<Core::Combat::HeroSetup> WithItem(const CharacterState& c, const ItemState& item) {
    return Core::Items::Gear::WithItem(c, item, static_cast<EquipSlot*>(nullptr));
}

bool BothFingersTaken(const CharacterState& c, const ItemBase& b) {
    return Core::Items::Gear::BothFingersTaken(c, b);
}

std::string NothingWorse() {
    return Loc::T("Nie ma nic gorszego od noszonego do rozebrania. Zablokowane, Epickie i lepsze, z wyższym "
                  "poziomem i z innej ścieżki zostają.");
}

// Sums in 64 bits. A uid listed twice is counted twice, so the list should hold each item once.
int64_t SalvagePay(const CharacterState& c, const std::vector<int32_t>& uids) {
    int64_t pay = 0;
    for (int32_t uid : uids)
        if (const ItemState* item = Core::Items::Inventory::Find(c, uid))
            pay += Core::Items::Loot::SalvageValue(*item);
    return pay;
}

// count is the number of items taken apart and got the materials received. Loc::Count picks among
// the three Polish noun forms, as in 1 materiał, 2 materiały, 5 materiałów.
std::string WorseSalvaged(int count, int64_t got) {
    return Loc::F("Rozebrano {0}: +{1}. Zablokowane, Epickie, z wyższym poziomem i z innej ścieżki zostały.",
                  count, Loc::Count(got, "materiał", "materiały", "materiałów"));
}

} // namespace Taluma::Game::Shell::HeroText
