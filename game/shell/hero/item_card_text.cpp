// What the item card says: head, base line, traits, the comparison and its notes, buttons.
#include "game/shell/hero/item_card_text.h"

#include <algorithm>
#include <cmath>

#include "core/rules/combat/hero_builder.h"
#include "core/rules/combat/skill_def.h"
#include "core/rules/game/mastery.h"
#include "core/rules/game/transmutation.h"
#include "core/rules/items/affix_db.h"
#include "core/rules/items/gear_choice.h"
#include "core/rules/items/inventory.h"
#include "core/rules/items/item_insight.h"
#include "core/rules/items/legendary_db.h"
#include "core/rules/numbers.h"
#include "core/text/loc.h"
#include "engine/text/rich_text.h"
#include "game/shell/frame/shell_kit.h"
#include "game/shell/hero/hero_texts.h"

namespace Taluma::Game::Shell::ItemCardText {

namespace Loc = Core::Loc;
namespace Gear = Core::Items::Gear;
using Core::Items::Rarity;
using Engine::Text::Colored;

namespace {

// Indexed by the result of RarityIndex with no bounds check, as is RarityWords below. Both lists
// must keep the order of that index and have an entry for every value it can return.
constexpr const char* RarityInkHex[] = {"5b4a36", "2f6e28", "1f55a0", "6a2fa8", "a8561a"};
constexpr const char* RarityWords[] = {"Zwykły", "Niezwykły", "Rzadki", "Epicki", "Legendarny"};
// Indexed by the numeric value of EquipSlot, so the order here must follow the enum. Both ring
// slots carry the same word, which is why there are two equal entries at the end.
constexpr const char* SlotWords[] = {"Broń",  "Druga ręka", "Głowa",     "Tułów",    "Dłonie",
                                     "Stopy", "Amulet",     "Pierścień", "Pierścień"};

int RarityIndex(Rarity r) {
    return Core::Items::ItemBalance::RarityIndex(r);
}

bool Contains(const Core::Array<Core::Text>& list, const Core::Text& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// An id that SkillDB doesn't know gives the word for none, so Notes can pass the id of a hero
// without an ultimate.
std::string UltimateName(const Core::Text& id) {
    if (const auto* s = Core::Combat::SkillDB::Get(id))
        return s->Name();
    return Loc::T("brak");
}

} // namespace

// Works on UTF-8 bytes. The listed Polish letters take two bytes in either case, so the result is
// as long as the input and one reserve is enough. In "Łuk" the first step consumes two bytes and
// writes "ł", then "u" and "k" are copied one by one.
std::string Lower(std::string_view s) {
    // The Polish capitals in UTF-8 and their small letters.
    static constexpr std::pair<std::string_view, std::string_view> Polish[] = {
        {"Ą", "ą"}, {"Ć", "ć"}, {"Ę", "ę"}, {"Ł", "ł"}, {"Ń", "ń"},
        {"Ó", "ó"}, {"Ś", "ś"}, {"Ź", "ź"}, {"Ż", "ż"},
    };
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        bool done = false;
        for (const auto& [up, low] : Polish)
            if (s.substr(i, up.size()) == up) {
                out += low;
                i += up.size();
                done = true;
                break;
            }
        if (done)
            continue;
        // Bytes that are not ASCII capitals pass through unchanged, so any other multi-byte
        // character survives piece by piece.
        const char ch = s[i++];
        out += (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
    }
    return out;
}

// The result carries colour markup for a real item, so it belongs in rich text. A null item gives
// the plain word for empty.
std::string Named(const ItemState* item) {
    if (!item)
        return Loc::T("pusty");
    return Colored(RarityInkHex[RarityIndex(item->Rarity)],
                   Core::Items::LegendaryDB::NameOf(*item) + ShellKit::Plus(*item));
}

std::string Tenth(double v) {
    return Loc::Number(v, "0.#");
}

std::string KindLine(const ItemState& item, EquipSlot slot, bool worn) {
    // The clamp keeps the index inside SlotWords even for a slot value outside the enum's normal
    // range.
    const int s = std::clamp(static_cast<int>(slot), 0, Core::Items::SlotCount - 1);
    std::string line = Loc::F("{0} · poziom {1} · {2}", Loc::T(RarityWords[RarityIndex(item.Rarity)]),
                              item.Level, Lower(Loc::T(SlotWords[s])));
    if (worn)
        line += " · " + Loc::T("noszony");
    return line;
}

// Damage is tried before defence, so an item with both shows its damage alone. With neither above
// zero the line is empty. Attack time is stored in tenths of a second: 25 ticks read as 2.5.
std::string BaseLine(const ItemState& item, const ItemBase* b) {
    const double damage = Core::Items::ItemBalance::BlowDamage(item, b);
    const double defence = Core::Items::ItemBalance::Defense(item, b);
    if (damage > 0)
        return Loc::F("Obrażenia {0} · cios co {1} s", Tenth(damage), Tenth(b->AttackTicks / 10.0));
    if (defence > 0)
        return Loc::F("Obrona {0}", Tenth(defence));
    return {};
}

std::vector<TraitRow> Traits(const ItemState& item, const ItemBase* b, const HeroSetup& h) {
    std::vector<TraitRow> rows;
    // The cap counts finished rows, not affixes: an affix whose kind is not in AffixDB is skipped
    // and takes no place. From there on, i and the row number can differ.
    for (size_t i = 0; i < item.Affixes.size() && rows.size() < MaxTraits; i++) {
        const Core::Items::Affix& a = item.Affixes[i];
        const Core::Items::AffixDef* def = Core::Items::AffixDB::Get(a.Kind);
        if (!def)
            continue;
        const double value = Core::Items::ItemBalance::AffixValue(item, b, a);
        // Percent traits keep a decimal. Flat ones are rounded to a whole number with halves going
        // to the even side, so 12.5 shows 12 and 13.5 shows 14.
        const std::string valueText =
            def->Percent ? Loc::Number(value, "0.#") + "%"
                         : std::to_string(static_cast<int64_t>(Core::Num::RoundHalfEven(value)));
        TraitRow row;
        row.Text = "+" + valueText + " " + std::string(def->Name());
        // Idleness is checked first and wins: a trait that does nothing for this hero shows that
        // reason even when it is also the one being transmuted, and Teal is not set.
        const auto idle = Core::Items::ItemInsight::Idle(h, a);
        row.Idle = idle.has_value();
        if (idle) {
            row.Reason = Loc::F("nie działa: {0}", *idle);
        } else if (static_cast<int32_t>(i) == item.TransmuteSlot) {
            row.Teal = true;
            row.Reason = Core::Game::Transmutation::Pending(&item)
                             ? Loc::T("przemieniana: czeka propozycja u Alchemika").str()
                             : Loc::T("przemieniana u Alchemika").str();
        }
        const double q = Core::Items::ItemInsight::Quality(item, a);
        // Turns a quality from 0 to 1 into one to four lit bars. The factor is just under 4 so
        // that a perfect roll stays at four: 1.0 gives floor(3.999) + 1 = 4, where a factor of 4
        // would give 5. A quality of 0 still lights one bar, and 0.5 lights two.
        row.Lit = static_cast<int>(std::floor(q * 3.999)) + 1;
        row.Gold = q >= GoldQuality;
        rows.push_back(std::move(row));
    }
    // Also reached when every affix was skipped as unknown. The result therefore has at least one
    // row, and Plain marks the one that is not a trait.
    if (rows.empty()) {
        TraitRow plain;
        plain.Text = "<color=#7a6a58>" + Loc::T("Zwykły: bez dodatkowych cech") + "</color>";
        plain.Plain = true;
        rows.push_back(std::move(plain));
    }
    return rows;
}

// A chosen finger overrides the automatic slot. Without one, the slot comes from Gear::SlotFor,
// the same call Compare uses, so the named item and the numbers speak of the same place. The
// passed slot counts only when the base is unknown.
const ItemState* Counterpart(const CharacterState& g, const ItemState& item, bool worn, EquipSlot slot,
                             std::optional<EquipSlot> finger) {
    if (worn)
        return nullptr;
    if (finger)
        return Core::Items::Inventory::Worn(g, *finger);
    const ItemBase* b = Core::Items::ItemDB::Get(item.Base);
    return Core::Items::Inventory::Worn(g, b ? Gear::SlotFor(g, *b) : slot);
}

// The order of the cases matters. Counterpart returns null for a worn item too, so worn must be
// ruled out before null may be read as an empty slot. The link to show the other item is left off
// for foreign items.
std::string ReplacedLine(const ItemState* from, bool worn, bool foreign, bool compare,
                         const ItemState* counterpart) {
    if (from)
        return Loc::F("Porównujesz z: {0}  <u>wróć</u>", Named(from));
    if (worn || (foreign && !compare))
        return {};
    if (counterpart) {
        std::string line = Loc::F("Zamiast: {0}", Named(counterpart));
        if (!foreign)
            line += "  <u>" + Loc::T("pokaż") + "</u>";
        return line;
    }
    return Loc::T("Na pusty slot");
}

// The finger counts from zero and is shown from one: 0 reads "1. palec". For a bare finger the
// name after the dot is empty.
std::string FingerWord(int finger, const ItemState* ringWorn) {
    const std::string name =
        ringWorn ? Core::Items::LegendaryDB::NameOf(*ringWorn) + ShellKit::Plus(*ringWorn) : std::string();
    return Loc::F("{0}. palec · {1}", finger + 1, name);
}

// The order of the notes is their priority, because Compare keeps the first ones that fit and
// drops the rest. Put a new note where its weight belongs, not simply at the end.
std::vector<std::string> Notes(const CharacterState& c, const HeroSetup& now, const HeroSetup& with,
                               const ItemState& item, EquipSlot slot) {
    std::vector<std::string> notes;
    const Gear::Carried carried = Gear::CarriedUpgrade(c, item, slot);
    if (carried.Upgrade > 0) {
        const std::string materials =
            Loc::Count(carried.Cost.Materials, "materiał", "materiały", "materiałów");
        if (carried.Paid)
            notes.push_back(Loc::F("Ulepszenie +{0} przejdzie z noszonego za {1} i {2} złota.",
                                   carried.Upgrade, materials, Loc::Grouped(carried.Cost.Gold)));
        else
            notes.push_back(Loc::F("<color=#{0}>Ulepszenie +{1} zostanie na noszonym:</color> przeniesienie "
                                   "kosztuje {2} i {3} złota.",
                                   Frame::BadHex, carried.Upgrade, materials,
                                   Loc::Grouped(carried.Cost.Gold)));
    }
    // A change of path already announces new skills and mastery, so the ultimate gets its own note
    // only when the path stays the same.
    if (with.Path != now.Path) {
        notes.push_back(Loc::F(
            "<color=#{0}>Inna ścieżka: {1}.</color> Umiejętności i maestria zmienią się na "
            "jej własne (maestria {2}).",
            Frame::BadHex, Lower(HeroText::PathName(with.Path)), Core::Game::Mastery::Of(c, with.Path)));
    } else if (!(with.Ultimate == now.Ultimate) &&
               !(with.Ultimate.IsNullOrEmpty() && now.Ultimate.IsNullOrEmpty())) {
        // Green means the new ultimate exists in SkillDB. Losing one for nothing, or for an
        // unknown id, is drawn in the bad colour.
        const bool gains = Core::Combat::SkillDB::Get(with.Ultimate) != nullptr;
        notes.push_back("Ultimate: " + UltimateName(now.Ultimate) + " → <color=#" +
                        (gains ? Frame::GoodHex : Frame::BadHex) + ">" + UltimateName(with.Ultimate) +
                        "</color>");
    }
    // The two loops take the difference of the effect lists in both directions. Effects present on
    // both sides, and ids missing from LegendaryDB, say nothing.
    for (const auto& id : with.Effects)
        if (const auto* e = Core::Items::LegendaryDB::Get(id); e && !Contains(now.Effects, id))
            notes.push_back(Loc::F("<color=#{0}>Zyskujesz efekt: {1}</color>", Frame::GoodHex, e->Name()));
    for (const auto& id : now.Effects)
        if (const auto* e = Core::Items::LegendaryDB::Get(id); e && !Contains(with.Effects, id))
            notes.push_back(Loc::F("<color=#{0}>Tracisz efekt: {1}</color>", Frame::BadHex, e->Name()));
    if (with.Aura != now.Aura) {
        // Five percent per aura level, taken from the higher side, so the same figure serves gain
        // and loss: 0 to 2 announces +10%, and 1 to 0 reports losing +5%.
        const int p = 5 * std::max(now.Aura, with.Aura);
        if (now.Aura >= with.Aura)
            notes.push_back(
                now.Aura < 2 ? Loc::F("<color=#{0}>Tracisz aurę zestawu (+{1}% ataku i zdrowia)</color>",
                                      Frame::BadHex, p)
                             : Loc::F("<color=#{0}>Tracisz aurę legendarną (+{1}% ataku i zdrowia)</color>",
                                      Frame::BadHex, p));
        else
            notes.push_back(
                with.Aura < 2
                    ? Loc::F("<color=#{0}>Aura zestawu: +{1}% ataku i zdrowia</color>", Frame::GoodHex, p)
                    : Loc::F("<color=#{0}>Aura legendarna: +{1}% ataku i zdrowia</color>", Frame::GoodHex,
                             p));
    }
    return notes;
}

// Gear is swapped and stats compared on g, while Power is weighed with c. Shown stays false for a
// worn item, an unknown base or a comparison turned off. A level too low or a refused swap sets
// Shown but leaves just a headline, without rows or notes.
Comparison Compare(const CharacterState& g, const CharacterState& c, const ItemState& item, bool worn,
                   std::optional<EquipSlot> finger, bool compare) {
    Comparison out;
    const ItemBase* b = Core::Items::ItemDB::Get(item.Base);
    if (worn || !b || !compare)
        return out;
    out.Shown = true;
    if (g.Level < item.Level) {
        out.Head = Colored(Frame::BadHex, Loc::F("Wymaga poziomu {0}", item.Level));
        return out;
    }
    const HeroSetup now = Core::Combat::HeroBuilder::From(g);
    EquipSlot slot = finger.value_or(Gear::SlotFor(g, *b));
    // With no chosen finger the slot goes in by address, so Notes below works with whatever slot
    // WithItem leaves there.
    out.With = finger ? Gear::WithItem(g, item, *finger) : Gear::WithItem(g, item, &slot);
    if (!out.With) {
        out.Head = Loc::T("Nie da się go teraz założyć");
        return out;
    }
    const HeroSetup& with = *out.With;
    const auto changes = Core::Items::HeroSheet::Compare(now, with);
    // Relative change in power: 1050 against 1000 gives 0.05, shown as +5.0%. The tiny floor
    // prevents division by zero when the present power is 0.
    const double r = Gear::Power(c, with) / std::max(1e-9, Gear::Power(c, now)) - 1;
    std::string power;
    // Below 0.05% the figure would round to 0.0 at one decimal, so words replace a signed zero.
    if (std::abs(r) < 0.0005)
        power = Loc::T("Moc bez zmian");
    else
        power = Loc::F("Moc {0}", std::string("<color=#") + (r > 0 ? Frame::GoodHex : Frame::BadHex) + ">" +
                                      (r > 0 ? "+" : "\u2212") + Loc::Number(std::abs(r * 100), "0.0") +
                                      "%</color>");
    out.Head = changes.empty() ? Loc::T("Po założeniu: bez zmian w liczbach bohatera").str()
                               : Loc::F("Po założeniu · {0}", power);
    for (size_t i = 0; i < changes.size() && i < MaxCells; i++)
        out.Rows.push_back({changes[i].After.Name, Core::Items::HeroSheet::Signed(changes[i]),
                            changes[i].Better(), changes[i].After});
    // This line goes in before the other notes and so uses up one of the MaxNotes places. With 12
    // changes, nine get rows and the note counts the other 3.
    if (changes.size() > MaxCells)
        out.Notes.push_back(
            Loc::F("i jeszcze {0}",
                   Loc::Count(static_cast<int64_t>(changes.size() - MaxCells), "zmiana", "zmiany", "zmian")));
    for (auto& note : Notes(g, now, with, item, slot))
        if (out.Notes.size() < MaxNotes)
            out.Notes.push_back(std::move(note));
    return out;
}

// Cases are settled from the most restrictive down, each with an early return: foreign item, own
// item offline, own item worn, own item not worn. Fields a case doesn't touch keep the defaults of
// Buttons.
Buttons Plan(const ButtonsIn& in) {
    Buttons out;
    if (in.Foreign) {
        out.Primary = in.Word.has_value();
        // The confirming word replaces the usual one only while a press is pending and such a word
        // was given. Whether the button appears depends on Word alone.
        out.PrimaryWord = in.Pending && in.Confirm ? *in.Confirm : in.Word.value_or("");
        out.PrimaryOn = in.ForeignOn;
        out.Secondary = in.Word2.has_value();
        out.SecondaryWord = in.Word2.value_or("");
        return out;
    }
    if (!in.Online) {
        out.Hint = true;
        return out;
    }
    out.Lock = true;
    if (in.Worn) {
        // Upgrading is offered outside a fight and with the forge open. Taking off is not offered
        // for the weapon slot.
        out.Primary = !in.OverFight && in.ForgeOpen;
        out.PrimaryWord = Loc::T("Ulepsz");
        out.Secondary = !in.WeaponSlot;
        out.SecondaryWord = Loc::T("Zdejmij");
        return out;
    }
    out.Primary = true;
    out.PrimaryWord = Loc::T("Załóż");
    out.PrimaryOn = !in.LevelTooLow;
    out.Secondary = true;
    // A locked item keeps the second button in view but switched off, with the lock as its label
    // in place of the salvage amount.
    if (in.Locked) {
        out.SecondaryWord = Loc::T("Zablokowany");
        out.SecondaryOn = false;
    } else {
        out.SecondaryWord = Loc::F("Rozbierz +{0}", in.Salvage);
    }
    out.Sell = !in.OverFight && in.MarketOk;
    return out;
}

} // namespace Taluma::Game::Shell::ItemCardText
