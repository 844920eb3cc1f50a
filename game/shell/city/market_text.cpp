// Word tables, filters, time texts, row notes, card texts and notices of the market.
#include "game/shell/city/market_text.h"

#include <algorithm>

#include "core/rules/game/market.h"
#include "core/rules/items/inventory.h"
#include "core/rules/items/item_db.h"
#include "core/rules/items/legendary_db.h"
#include "core/text/loc.h"
#include "core/text/utf8.h"
#include "engine/text/rich_text.h"
#include "game/kit/widgets.h"
#include "game/service/safe_prefs.h"
#include "game/shell/city/shelf_order.h"
#include "game/shell/frame/shell_types.h"

namespace Taluma::Game::Shell::MarketText {

namespace Items = Core::Items;
namespace Market = Core::Game::Market;
namespace Loc = Core::Loc;
using Core::Game::ErrorCode;
using Core::Game::ListingState;
using Engine::Text::Colored;

namespace {
// Translates through Loc::T on each call and returns a new vector, so the table functions below
// build their lists afresh each time they are asked.
std::vector<std::string> Words(std::initializer_list<const char*> pl) {
    std::vector<std::string> out;
    for (const char* p : pl)
        out.push_back(Loc::T(p));
    return out;
}
const char* const RarityPl[] = {"Zwykły", "Niezwykły", "Rzadki", "Epicki", "Legendarny"};
// The value is clamped to the table's bounds, so a rarity of 7 reads as "Legendarny" instead of
// indexing past the array.
std::string RarityName(Items::Rarity r) {
    const int i = std::clamp(static_cast<int>(r), 0, 4);
    return Loc::T(RarityPl[i]);
}
} // namespace

// Shifted by one against KindWords, because "Wszystko" takes index 0: chip i stands for kind i -
// 1. Chip 3 is "Głowa", which is kind 2, and KindWords()[2] is "głowa". A word added to one table
// needs its partner in the other.
std::vector<std::string> KindNames() {
    return Words(
        {"Wszystko", "Broń", "Druga ręka", "Głowa", "Tułów", "Dłonie", "Stopy", "Amulet", "Pierścień"});
}
std::vector<std::string> KindWords() {
    return Words({"broń", "druga ręka", "głowa", "tułów", "dłonie", "stopy", "amulet", "pierścień"});
}
// The index is the minimum rarity itself, so the five entries must match the 0 to 4 clamp in
// ReadFilters.
std::vector<std::string> RarityFrom() {
    return Words({"Rzadkość: każda", "Od niezwykłych", "Od rzadkich", "Od epickich", "Tylko legendarne"});
}
// The index is the sort order. Sorting by gain has to stay last, because SortChoices hides it by
// offering only the first two words.
std::vector<std::string> SortWords() {
    return Words({"Najtańsze", "Najnowsze", "Największy zysk"});
}

// Brings raw numbers into the ranges that the view later uses as table indexes without checking
// again. ReadFilters(0, 9, 7, -5) gives OnlyBetter false, MinRarity 4, Order 0 and Kind -1, which
// means all kinds.
Filters ReadFilters(int better, int rarity, int sort, int kind) {
    Filters f;
    f.OnlyBetter = better == 1;
    f.MinRarity = std::clamp(rarity, 0, 4);
    f.Order = std::clamp(sort, 0, 2);
    // Runs after the clamp, so a stored 7 that has just become 2 is caught as well.
    if (f.Order == 2 && !f.OnlyBetter)
        f.Order = 0;
    f.Kind = std::clamp(kind, -1, 7);
    return f;
}

Filters StoredFilters() {
    namespace Prefs = Service::SafePrefs;
    // The second arguments are the first-run choices: better offers only, any rarity, cheapest
    // first, all kinds.
    return ReadFilters(Prefs::GetInt(BetterKey, 1), Prefs::GetInt(RarityKey, 0), Prefs::GetInt(SortKey, 0),
                       Prefs::GetInt(KindKey, -1));
}

int SortChoices(bool onlyBetter) {
    return onlyBetter ? 3 : 2;
}

// Counts characters. "Wszystko" has 8 and takes the wide cell, "Amulet" has 6 and takes the narrow
// one. In Polish the nine chips add up to 3 * 214 + 6 * 170 = 1662.
float ChipCell(const std::string& word) {
    return Core::Texts::Utf8::Length(word) < 8 ? 170.0f : 214.0f;
}

// Whole units, rounded down: 7199999 ms is one millisecond short of two hours and reads as 1 h.
// Exactly zero already counts as expired.
std::string Left(int64_t ms) {
    if (ms <= 0)
        return Loc::T("wygasła");
    if (ms >= 3600000)
        return Loc::F("zostało {0} h", ms / 3600000);
    // The lower bound keeps the last minute from showing 0: 30000 / 60000 is 0 and is raised to 1.
    return Loc::F("zostało {0} min", std::max<int64_t>(1, ms / 60000));
}

// The tests run from the shortest span up, and each relies on the earlier ones having failed. A
// negative span falls into "przed chwilą". "Wczoraj" means 24 to 48 hours elapsed, whatever the
// calendar says; 200000000 ms gives 2 days.
std::string Ago(int64_t ms) {
    if (ms < 60000)
        return Loc::T("przed chwilą");
    if (ms < 3600000)
        return Loc::F("{0} min temu", ms / 60000);
    if (ms < 86400000)
        return Loc::F("{0} h temu", ms / 3600000);
    if (ms < 172800000)
        return Loc::T("wczoraj");
    return Loc::F("{0} dni temu", ms / 86400000);
}

// Takes a fraction, not a percentage: 0.125 becomes 12.5 with one decimal place.
std::string Pct(double v) {
    return Loc::Number(v * 100, "0.0") + "%";
}

std::string Things(int64_t n) {
    return Loc::Count(n, "przedmiot", "przedmioty", "przedmiotów");
}

// An index outside the word table gives an empty string, so callers can print the result without a
// check.
std::string KindWord(const ItemState* item) {
    const int k = Market::KindOf(item);
    const auto words = KindWords();
    return k >= 0 && k < static_cast<int>(words.size()) ? words[k] : std::string();
}

std::string SoldWords(const MarketPricesMsg* prices, bool bold) {
    // No reply and a reply without sales share one sentence, so a caller may pass null.
    if (!prices || prices->SoldCount == 0)
        return Loc::T("Podobnych nikt jeszcze nie sprzedał.");
    std::string gold = Loc::Grouped(prices->SoldMedian);
    if (bold)
        gold = "<b>" + gold + "</b>";
    // With one sale the median is that sale's price, so the text can name it as what the item went
    // for.
    if (prices->SoldCount == 1)
        return Loc::F("Podobny sprzedał się za {0} (w ostatnich {1} dniach).", gold, Market::HistoryDays);
    return Loc::F("Podobne sprzedane ({0} dni): mediana {1} · {2}", Market::HistoryDays, gold,
                  Things(prices->SoldCount));
}

// An upgrade of 3 appends " +3"; an upgrade of 0 leaves the plain name.
std::string NameOf(const ItemState& item) {
    std::string s = Items::LegendaryDB::NameOf(item);
    if (item.Upgrade > 0)
        s += " +" + std::to_string(item.Upgrade);
    return s;
}

// The third text goes in as it stands. A caller that passes another player's words has to wrap
// them in Literal first, as DrawBuy does with the seller's name.
std::string Line(const ItemState& item, const std::string& third) {
    return Loc::F("{0} · poziom {1} · {2}", RarityName(item.Rarity), item.Level, third);
}

// The level requirement wins over the gain, so an item the character is too low for shows no
// promise of power. The gain is a ratio, with 0 for nothing to show: 1.08 prints as +8.0%.
std::string BuyNote(const CharacterState& c, const ItemState& item, double gain) {
    if (c.Level < item.Level)
        return Colored(Frame::BadHex, Loc::F("wymaga poziomu {0}", item.Level));
    if (gain > 0)
        return Colored(Frame::GoodHex, Loc::F("Moc +{0}", Pct(gain - 1)));
    return "";
}

// Loading is tested first, because a new search empties the list before its reply arrives and the
// page would otherwise claim that there are no offers. The slot is named only while the better
// filter is on; without it one general sentence serves every kind.
std::string BuyEmpty(bool loading, bool onlyBetter, int kind) {
    if (loading)
        return Loc::T("Szukam ofert…");
    if (onlyBetter && kind >= 0) {
        const auto words = KindWords();
        // A kind beyond the table leaves the name empty rather than reading past the end.
        const std::string word = kind < static_cast<int>(words.size()) ? words[kind] : std::string();
        return Loc::F(
            "W slocie „{0}” nic na rynku nie podniesie teraz Mocy Twojego bohatera.\nWyłącz „Lepsze dla "
            "mnie”, żeby zobaczyć wszystkie oferty.",
            word);
    }
    if (onlyBetter)
        return Loc::T(
            "Nic na rynku nie podniesie teraz Mocy Twojego bohatera.\nWyłącz „Lepsze dla mnie”, żeby "
            "zobaczyć wszystkie oferty.");
    return Loc::T("Nikt nie wystawił jeszcze niczego takiego.");
}

// Gold and Room are worked out separately because the buy button needs both, while Warning names
// one reason, gold first. With 1200 gold against a price of 1500 the card says that 300 is
// missing, even if the bag is full too.
BuyCard BuyCardOf(const CharacterState& c, const MarketListing& l, int64_t nowMs, bool premium) {
    BuyCard k;
    // A seller's name is another player's text: it prints as written, never as tags.
    k.Lines =
        Loc::F("Sprzedaje: {0} · {1}", Engine::Text::Literal(l.Seller.str()), Left(l.ExpiresMs - nowMs));
    k.Room = Market::Room(c, premium);
    k.Gold = c.Gold >= l.Price;
    if (!k.Gold)
        k.Warning =
            "\n" + Colored(Frame::BadHex, Loc::F("Brakuje {0} złota.", Loc::Grouped(l.Price - c.Gold)));
    else if (!k.Room)
        k.Warning = "\n" + Colored(Frame::BadHex, Loc::T("Torba jest pełna: zrób w niej miejsce."));
    k.Word = Loc::F("Kup · {0}", Loc::Grouped(l.Price));
    k.Confirm = Loc::F("Na pewno? {0}", Loc::Grouped(l.Price));
    return k;
}

// The warning goes last and carries its own leading line break, so an empty one leaves no blank
// line at the end.
std::string BuyCardPrices(const BuyCard& card, const MarketListing& l, const MarketPricesMsg& prices) {
    std::string s = card.Lines + "\n" + SoldWords(&prices, false) + "\n";
    // A Cheapest of 0 and one equal to this price both take the other branch: at 500 against 500
    // the offer is called the cheapest.
    if (prices.Cheapest > 0 && prices.Cheapest < l.Price)
        s += Loc::F("Najtańszy podobny teraz: {0}", Loc::Grouped(prices.Cheapest));
    else
        s += Loc::T("To najtańsza podobna oferta.");
    return s + card.Warning;
}

// The result points into c.Inventory, so it holds only while that character state lives and its
// inventory stays unchanged.
std::vector<const ItemState*> SellCandidates(const CharacterState& c) {
    std::vector<const ItemState*> out;
    for (const ItemState& item : c.Inventory)
        if (!Items::Inventory::IsWorn(c, item.Uid) && Items::ItemDB::Get(item.Base.str()))
            out.push_back(&item);
    // Items that may be offered come before those that may not, and RarerFirst decides inside each
    // group. Being stable, the sort keeps the bag's order for items that tie.
    std::stable_sort(out.begin(), out.end(), [&](const ItemState* a, const ItemState* b) {
        const bool oa = Market::CanOffer(c, a) == ErrorCode::None;
        const bool ob = Market::CanOffer(c, b) == ErrorCode::None;
        if (oa != ob)
            return oa;
        return ShelfOrder::RarerFirst(*a, *b);
    });
    return out;
}

// A reason that blocks the sale hides the "better than worn" hint. Codes without a case here, None
// among them, fall through to that hint or to an empty note.
std::string SellNote(ErrorCode code, bool better) {
    switch (code) {
    case ErrorCode::ItemLocked:
        return Loc::T("zablokowany: odblokuj na jego karcie");
    case ErrorCode::OfferPending:
        return Loc::T("czeka propozycja transmutacji");
    case ErrorCode::ItemBound:
        return Loc::T("związany z postacią");
    default:
        break;
    }
    return better ? Colored(Frame::GoodHex, Loc::T("lepszy od noszonego")) : std::string();
}

// Counts the whole of Mine, including offers that wait for bag space, since those still take up a
// place. Before the first status it is 0.
int Held(const MarketStatusMsg* s) {
    return s ? static_cast<int>(s->Mine.size()) : 0;
}

// Until a status arrives the limit from the market rules stands in for the server's own.
int MaxListings(const MarketStatusMsg* s) {
    return s ? s->MaxListings : Market::MaxListings;
}

// Depends on the time passed in as well as on the list, so callers should give the current server
// time and not keep the count.
int Waiting(const MarketStatusMsg* s, int64_t nowMs) {
    if (!s)
        return 0;
    return static_cast<int>(std::count_if(s->Mine.begin(), s->Mine.end(),
                                          [&](const MarketListing& l) { return Market::Waiting(l, nowMs); }));
}

// The sell tab shows the tax, the other tabs the number of waiting items, and that part is dropped
// when nothing waits.
std::string HeadLine(int tab, const MarketStatusMsg* s, int64_t nowMs) {
    const std::string places = "<color=#" + Kit::HexOf(Kit::UiSkin::GoldLight) + ">" +
                               Loc::F("{0} z {1}", Held(s), MaxListings(s)) + "</color>";
    if (tab == 1)
        return Loc::F("Miejsca na rynku: {0} · podatek {1}% od sprzedaży", places, Market::TaxPercent);
    const int waiting = Waiting(s, nowMs);
    if (waiting < 1)
        return Loc::F("Miejsca na rynku: {0}", places);
    return Loc::F("Miejsca na rynku: {0} · czeka w odbiorze: {1}", places, waiting);
}

// Live is tested first, because only a live offer has time left and proceeds to show. Of the rest
// only Withdrawn has its own text; other states read as expired.
std::string MineNote(const MarketListing& l, int64_t nowMs) {
    if (Market::Live(l, nowMs))
        return Loc::F("{0} · na konto {1}", Left(l.ExpiresMs - nowMs),
                      Loc::Grouped(Market::Proceeds(l.Price)));
    if (l.State == ListingState::Withdrawn)
        return Colored(Frame::BadHex, Loc::T("zdjęta: czeka na miejsce w torbie"));
    return Colored(Frame::BadHex, Loc::T("wygasła: czeka na miejsce w torbie"));
}

std::string SoldNote(const MarketListing& l) {
    return Loc::F("<color=#{0}>na konto +{1}</color> (podatek {2})", Frame::GoodHex,
                  Loc::Grouped(Market::Proceeds(l.Price)), Loc::Grouped(Market::Tax(l.Price)));
}

// Null means that the status has not come yet, which is different from a status with both lists
// empty. The empty result tells Draw that there are rows to show.
std::string MineEmpty(const MarketStatusMsg* s) {
    if (!s)
        return Loc::T("Wczytuję…");
    if (s->Mine.empty() && s->Sold.empty())
        return Loc::T(
            "Nie masz teraz ofert. Wystaw coś w zakładce „Sprzedaj”: kupujący zapłaci, nawet gdy nie "
            "grasz.");
    return "";
}

// The advice differs: places held by waiting items come free by making room in the bag, the others
// only by a sale or a withdrawal.
std::string FullWords(int waiting) {
    if (waiting <= 0)
        return Loc::T(
            "Wszystkie miejsca na rynku są zajęte. Poczekaj na sprzedaż albo zdejmij którąś ofertę.");
    return Loc::F(
        "Wszystkie miejsca na rynku są zajęte, w tym {0} przez przedmioty czekające na miejsce w torbie. "
        "Zrób w niej miejsce i odbierz je w „Moje”.",
        waiting);
}

// Gold or returned items always give a toast. If neither came, the report is empty unless announce
// is set and something still waits, and then it is a refusal about the full bag.
Report Collected(const MarketStatusMsg& s, bool announce, int waitingNow) {
    Report r;
    const bool gold = s.Collected > 0, items = s.Returned > 0;
    if (!gold && !items) {
        if (announce && waitingNow > 0)
            r.Deny = Loc::T("Torba jest pełna: zrób w niej miejsce, a przedmioty wrócą.");
        return r;
    }
    if (gold && items)
        r.Toast = Loc::F("Odebrano +{0} złota za sprzedane, wróciło do torby: {1}.",
                         Loc::Grouped(s.Collected), Things(s.Returned));
    else if (gold)
        r.Toast = Loc::F("Odebrano +{0} złota za sprzedane.", Loc::Grouped(s.Collected));
    else
        r.Toast = Loc::F("Wróciło do torby: {0}.", Things(s.Returned));
    // When both came, the coin sound wins.
    r.Sound = gold ? "coins" : "equip";
    return r;
}

// A returned count of 0 or less means that the item has left the market but not reached the bag,
// so the text must not say it is there.
std::string Withdrawn(const ItemState& item, int returned) {
    if (returned <= 0)
        return Loc::F("Zdjęto z rynku: {0}. Czeka na miejsce w torbie.", NameOf(item));
    return Loc::F("Zdjęto z rynku: {0}. Jest w torbie.", NameOf(item));
}

std::string Listed(const ItemState& item, int64_t price) {
    return Loc::F("Wystawiono: {0} za {1} złota na {2} h.", NameOf(item), Loc::Grouped(price),
                  Market::ListingHours);
}

std::string Repriced(const ItemState& item, int64_t price) {
    return Loc::F("Nowa cena: {0} za {1} złota. Czas oferty się nie zmienia.", NameOf(item),
                  Loc::Grouped(price));
}

// One sale is told by name and price, several by their count. The gold credited is the message's
// own total in both cases and is not recomputed from the prices.
std::string SoldNotice(const MarketSoldMsg& m) {
    if (m.Sold.empty())
        return "";
    if (m.Sold.size() == 1) {
        const MarketListing& l = m.Sold.front();
        return Loc::F("Sprzedano na rynku: {0} za {1}. Na konto: +{2} złota.", l.Item ? NameOf(*l.Item) : "",
                      Loc::Grouped(l.Price), Loc::Grouped(m.Gold));
    }
    return Loc::F("Sprzedano na rynku {0}. Na konto: +{1} złota.",
                  Things(static_cast<int64_t>(m.Sold.size())), Loc::Grouped(m.Gold));
}

} // namespace Taluma::Game::Shell::MarketText
