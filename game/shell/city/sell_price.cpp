// Price reading, steps, proceeds, warnings and trait lines of the sell form.
#include "game/shell/city/sell_price.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "core/rules/game/market.h"
#include "core/rules/items/affix_db.h"
#include "core/rules/items/item_db.h"
#include "core/rules/items/legendary_db.h"
#include "core/rules/numbers.h"
#include "core/text/loc.h"
#include "core/text/utf8.h"
#include "game/shell/frame/shell_types.h"

namespace Taluma::Game::Shell::SellPrice {

namespace Items = Core::Items;
namespace Market = Core::Game::Market;
namespace Loc = Core::Loc;

int64_t Parse(std::string_view typed) {
    auto space = [](char ch) { return std::isspace(static_cast<unsigned char>(ch)) != 0; };
    while (!typed.empty() && space(typed.front()))
        typed.remove_prefix(1);
    while (!typed.empty() && space(typed.back()))
        typed.remove_suffix(1);
    bool negative = false;
    if (!typed.empty() && (typed.front() == '+' || typed.front() == '-')) {
        negative = typed.front() == '-';
        typed.remove_prefix(1);
    }
    if (typed.empty() ||
        !std::all_of(typed.begin(), typed.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return 0;
    uint64_t v = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), v);
    if (error != std::errc() || end != typed.data() + typed.size())
        return 0;
    const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
    if (v > limit)
        return 0;
    return negative ? static_cast<int64_t>(0 - v) : static_cast<int64_t>(v);
}

bool InRange(int64_t price) {
    return price >= Market::MinPrice && price <= Market::MaxPrice;
}

int64_t Step(int64_t price, int dir, const MarketPricesMsg* known) {
    int64_t next;
    if (price <= 0) {
        const int64_t s = Market::Suggested(known);
        next = s > 0 ? s : 100;
    } else {
        const double x =
            dir > 0 ? static_cast<double>(price) * 1.1 : static_cast<double>(price) * 0.9090909090909091;
        next = std::max<int64_t>(Market::MinPrice, Core::Num::RoundLong(x));
        if (next == price)
            next += dir;
    }
    return std::clamp(next, Market::MinPrice, Market::MaxPrice);
}

bool FirstOfItsKind(Items::Rarity rarity, const MarketPricesMsg* known) {
    return rarity >= Items::Rarity::Epic && (!known || Market::Unpriced(known));
}

bool Asks(int64_t price, Items::Rarity rarity, const MarketPricesMsg* known) {
    return Market::LowPrice(price, known) || FirstOfItsKind(rarity, known);
}

std::string Proceeds(int64_t price) {
    if (price <= 0)
        return Loc::F("Wpisz cenę: od {0} złota.", Market::MinPrice);
    if (price < Market::MinPrice)
        return Loc::F("Cena od {0} złota.", Market::MinPrice);
    if (price > Market::MaxPrice)
        return Loc::F("Najwyżej {0} złota.", Loc::Grouped(Market::MaxPrice));
    return Loc::F("Dostaniesz <color=#{0}><b>{1}</b></color> · podatek {2}", Frame::GoodHex,
                  Loc::Grouped(Market::Proceeds(price)), Loc::Grouped(Market::Tax(price)));
}

std::string PricesText(const MarketPricesMsg* known) {
    if (!known)
        return Loc::T("Sprawdzam ceny podobnych…");
    std::string s;
    if (known->SoldCount == 0) {
        s = Loc::T("Podobnych nikt jeszcze nie sprzedał.");
    } else {
        const std::string gold = "<b>" + Loc::Grouped(known->SoldMedian) + "</b>";
        s = known->SoldCount == 1
                ? Loc::F("Podobny sprzedał się za {0} (w ostatnich {1} dniach).", gold, Market::HistoryDays)
                : Loc::F("Podobne sprzedane ({0} dni): mediana {1} · {2}", Market::HistoryDays, gold,
                         Loc::Count(known->SoldCount, "przedmiot", "przedmioty", "przedmiotów"));
    }
    s += "\n";
    if (known->Cheapest <= 0)
        s += Loc::T("Podobnych nie ma teraz na rynku.");
    else
        s += Loc::F("Najtańszy podobny na rynku: <b>{0}</b>", Loc::Grouped(known->Cheapest));
    return s;
}

Warning WarningOf(int64_t price, Items::Rarity rarity, const MarketPricesMsg* known, bool confirming) {
    if (!InRange(price))
        return {};
    if (Market::LowPrice(price, known))
        return {Loc::T("To mniej niż połowa ceny podobnych. Sprawdź, czy nie brakuje zera.").str(), true};
    if (FirstOfItsKind(rarity, known))
        return {Loc::T("Podobnego nikt jeszcze nie wycenił: sprawdź cenę dwa razy.").str(), confirming};
    return {};
}

std::string SendWord(bool confirming, int64_t price, bool repricing) {
    if (confirming)
        return Loc::F("Na pewno? {0}", Loc::Grouped(price));
    if (repricing)
        return Loc::T("Zmień cenę");
    return Loc::F("Wystaw na {0} h", Market::ListingHours);
}

bool SendOn(int64_t price, bool busy, bool repricing, int64_t current) {
    return InRange(price) && !busy && (!repricing || price != current);
}

std::string Traits(const ItemState& item) {
    std::vector<std::string> lines;
    const Items::ItemBase* b = Items::ItemDB::Get(item.Base.str());
    if (b) {
        const double damage = Items::ItemBalance::BlowDamage(item, b);
        const double defense = Items::ItemBalance::Defense(item, b);
        if (damage > 0)
            lines.push_back(Loc::F("<b>Obrażenia {0}</b> · cios co {1} s", Loc::Number(damage, "0.#"),
                                   Loc::Number(b->AttackTicks / 10.0, "0.#")));
        else if (defense > 0)
            lines.push_back(Loc::F("<b>Obrona {0}</b>", Loc::Number(defense, "0.#")));
    }
    for (const Items::Affix& a : item.Affixes) {
        const Items::AffixDef* def = Items::AffixDB::Get(a.Kind);
        if (!def)
            continue;
        const double v = Items::ItemBalance::AffixValue(item, b, a);
        const std::string value =
            def->Percent ? Loc::Number(v, "0.#") + "%" : std::to_string(Core::Num::RoundLong(v));
        lines.push_back("+" + value + " " + std::string(def->Name()));
    }
    if (item.Affixes.empty())
        lines.push_back("<color=#7a6a58>" + Loc::T("Zwykły: bez dodatkowych cech") + "</color>");
    if (const Items::LegendaryEffect* e = Items::LegendaryDB::Get(item.Effect.str()))
        lines.push_back("<color=#a8561a><b>" + std::string(e->Text()) + "</b></color>");
    std::string s;
    for (size_t i = 0; i < lines.size(); ++i)
        s += (i ? "\n" : "") + lines[i];
    return s;
}

namespace {
// Lower case of the slot names in both languages: ASCII and the Polish capitals.
std::string Lowered(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        char32_t c = Core::Texts::Utf8::Next(text, i);
        if (c >= U'A' && c <= U'Z')
            c += 0x20;
        else if (c == U'\u00D3')
            c = U'\u00F3';
        else if (c == U'\u0104' || c == U'\u0106' || c == U'\u0118' || c == U'\u0141' || c == U'\u0143' ||
                 c == U'\u015A' || c == U'\u0179' || c == U'\u017B')
            c += 1;
        Core::Texts::Utf8::Append(out, c);
    }
    return out;
}
} // namespace

std::string KindLine(const ItemState& item) {
    static const char* const RarityPl[] = {"Zwykły", "Niezwykły", "Rzadki", "Epicki", "Legendarny"};
    static const char* const SlotPl[] = {"Broń",   "Druga ręka", "Głowa",  "Tułów",
                                         "Dłonie", "Stopy",      "Amulet", "Pierścień"};
    const int r = std::clamp(static_cast<int>(item.Rarity), 0, 4);
    std::string s = Loc::F("{0} · poziom {1}", Loc::T(RarityPl[r]), item.Level);
    const int k = Market::KindOf(&item);
    if (k >= 0 && k < 8) {
        s += " · " + Lowered(Loc::T(SlotPl[k]));
    }
    return s;
}

} // namespace Taluma::Game::Shell::SellPrice
