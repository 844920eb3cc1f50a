// The market's stored filters, chips, time texts, notes, card texts and notices.
#include <gtest/gtest.h>

#include "core/text/loc.h"
#include "game/shell/city/market_text.h"
#include "tests/game/shell/city/city_items.h"

namespace Taluma::Game::Shell::Testing {
namespace {

using namespace MarketText;
using Core::Game::ErrorCode;
using Core::Game::ListingState;

TEST(MarketText, StoredFiltersAreClamped) {
    // The arguments are the better flag, the rarity, the order and the kind. Here the rarity -3
    // rises to 0 and the kind 9 falls to 7, while the order 1 is in range and stays.
    const Filters f = ReadFilters(1, -3, 1, 9);
    EXPECT_TRUE(f.OnlyBetter);
    EXPECT_EQ(f.MinRarity, 0);
    EXPECT_EQ(f.Kind, 7);
    EXPECT_EQ(f.Order, 1);
    // Sorting by gain needs the better filter; the stored value itself is left alone.
    EXPECT_EQ(ReadFilters(0, 0, 2, -1).Order, 0);
    EXPECT_EQ(ReadFilters(1, 0, 2, -1).Order, 2);
    // These values overshoot the other ends: rarity stops at 4, the order at 2 and the kind at -1.
    EXPECT_EQ(ReadFilters(1, 7, 5, -4).Order, 2);
    EXPECT_EQ(ReadFilters(1, 7, 5, -4).MinRarity, 4);
    EXPECT_EQ(ReadFilters(1, 7, 5, -4).Kind, -1);
    // Without the better filter just the orders 0 and 1 can be chosen, the same limit that turned
    // a stored 2 into 0 above.
    EXPECT_EQ(SortChoices(false), 2);
    EXPECT_EQ(SortChoices(true), 3);
}

TEST(MarketText, ChipCellsCountCharacters) {
    // Eight characters or more get the wide cell here and six the narrow one. In UTF-8 ś and ń
    // take two bytes each, so a byte length would overstate the label.
    EXPECT_EQ(ChipCell("Pierścień"), 214); // nine characters, eleven bytes
    EXPECT_EQ(ChipCell("Wszystko"), 214);  // exactly eight
    EXPECT_EQ(ChipCell("Amulet"), 170);
    EXPECT_EQ(ChipCell("Dłonie"), 170); // six characters, seven bytes
}

TEST(MarketText, TimeTexts) {
    // The same span is read once as time left and once as time passed. Minutes are cut, not
    // rounded: 3599999 ms is 59 min. A remainder under a minute still reads as 1 min, and a full
    // day stays in hours for Left but becomes a day word for Ago.
    struct Case {
        int64_t Ms;
        const char* Left;
        const char* Ago;
    } cases[] = {
        {0, "wygasła", "przed chwilą"},
        {30000, "zostało 1 min", "przed chwilą"},
        {59999, "zostało 1 min", "przed chwilą"},
        {3599999, "zostało 59 min", "59 min temu"},
        {3600000, "zostało 1 h", "1 h temu"},
        {86400000, "zostało 24 h", "wczoraj"},
        {172800000, "zostało 48 h", "2 dni temu"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Left(c.Ms), c.Left) << c.Ms;
        EXPECT_EQ(Ago(c.Ms), c.Ago) << c.Ms;
    }
    // A negative remainder, an offer already past its end, reads the same as zero.
    EXPECT_EQ(Left(-5), "wygasła");
    EXPECT_EQ(Pct(0.125), "12,5%");
    // Polish needs different noun forms after 2 and after 5, so both are checked.
    EXPECT_EQ(Things(2), "2 przedmioty");
    EXPECT_EQ(Things(5), "5 przedmiotów");
}

TEST(MarketText, SoldWords) {
    Core::Net::MarketPricesMsg p;
    // A null reply reads like one without sales, so callers can ask before any prices have come.
    EXPECT_EQ(SoldWords(nullptr, false), "Podobnych nikt jeszcze nie sprzedał.");
    p.SoldCount = 1;
    p.SoldMedian = 1500;
    EXPECT_EQ(SoldWords(&p, false), "Podobny sprzedał się za 1 500 (w ostatnich 14 dniach).");
    p.SoldCount = 3;
    // The flag picks the short form with the median and the count; the long form above speaks of a
    // single sale.
    EXPECT_EQ(SoldWords(&p, true), "Podobne sprzedane (14 dni): mediana <b>1 500</b> · 3 przedmioty");
}

TEST(MarketText, BuyNotesAndCard) {
    CharacterState c = Hero(10);
    c.Gold = 100;
    ItemState high = Item(1, "bowler", 12, Rarity::Rare);
    // A higher level wins over a gain.
    EXPECT_EQ(BuyNote(c, high, 1.2), "<color=#8a2420>wymaga poziomu 12</color>");
    // The gain is a ratio: 1.125 is one plus 0.125, shown as +12,5%. A gain of 0, as in the next
    // check, gives no note.
    EXPECT_EQ(BuyNote(c, Item(2, "bowler", 5), 1.125), "<color=#2f6e28>Moc +12,5%</color>");
    EXPECT_EQ(BuyNote(c, Item(2, "bowler", 5), 0), "");

    MarketListing l;
    l.Id = 5;
    l.Seller = "<b>Zbir</b>";
    l.Item = Item(3, "bowler");
    l.Price = 250;
    l.ExpiresMs = 7200000;
    const BuyCard k = BuyCardOf(c, l, 0, false);
    // Another player's name never opens a tag.
    EXPECT_EQ(k.Lines.find("<b>Zbir"), std::string::npos) << k.Lines;
    EXPECT_NE(k.Lines.find("zostało 2 h"), std::string::npos);
    EXPECT_FALSE(k.Gold);
    // The price of 250 against a purse of 100 leaves 150 missing. The button words below still
    // carry the price.
    EXPECT_EQ(k.Warning, "\n<color=#8a2420>Brakuje 150 złota.</color>");
    EXPECT_EQ(k.Word, "Kup · 250");
    EXPECT_EQ(k.Confirm, "Na pewno? 250");
    Core::Net::MarketPricesMsg p;
    p.Cheapest = 200;
    const std::string fuller = BuyCardPrices(k, l, p);
    // The cheapest similar offer, 200, is below this one's 250, so the card names it. With 300
    // below, this offer is the cheapest and the sentence changes.
    EXPECT_NE(fuller.find("\nPodobnych nikt jeszcze nie sprzedał.\nNajtańszy podobny teraz: 200\n"),
              std::string::npos)
        << fuller;
    p.Cheapest = 300;
    EXPECT_NE(BuyCardPrices(k, l, p).find("To najtańsza podobna oferta."), std::string::npos);
}

TEST(MarketText, SellListOrder) {
    CharacterState c = Hero();
    ItemState locked = Item(1, "bowler", 10, Rarity::Legendary);
    locked.Locked = true;
    Give(c, locked);
    Give(c, Item(2, "bowler", 3, Rarity::Common));
    Give(c, Item(3, "bowler", 3, Rarity::Common));
    Give(c, Item(4, "work_coat", 3, Rarity::Rare), int(EquipSlot::Body));
    Give(c, Item(5, "nowhere", 3, Rarity::Rare));
    std::vector<int32_t> uids;
    for (const auto* i : SellCandidates(c))
        uids.push_back(i->Uid);
    // The worn coat and the item with the base "nowhere" are left out. The locked bowler stays in
    // the list, and its note tells why it can't be sold.
    EXPECT_EQ(uids, (std::vector<int32_t>{3, 2, 1}));
    // Both reasons hold here, locked and better than the worn one; the refusal wins.
    EXPECT_EQ(SellNote(ErrorCode::ItemLocked, true), "zablokowany: odblokuj na jego karcie");
    EXPECT_EQ(SellNote(ErrorCode::None, true), "<color=#2f6e28>lepszy od noszonego</color>");
}

TEST(MarketText, PlacesWaitingAndFullWords) {
    MarketStatusMsg s;
    s.MaxListings = 10;
    for (int i = 0; i < 10; ++i) {
        MarketListing l;
        l.Id = i + 1;
        // At the time 5000 used below, the first three offers have run out and wait to be
        // collected, while the other seven still run.
        l.ExpiresMs = i < 3 ? 1000 : 999999;
        s.Mine.push_back(l);
    }
    EXPECT_EQ(Held(nullptr), 0);
    // Before the first status the page already has numbers to show: none held out of ten.
    EXPECT_EQ(MaxListings(nullptr), 10);
    EXPECT_EQ(Waiting(&s, 5000), 3);
    // The first argument is the tab: the player's own offers tell what waits, the sell tab tells
    // the tax.
    EXPECT_EQ(HeadLine(2, &s, 5000),
              "Miejsca na rynku: <color=#f0d58c>10 z 10</color> · czeka w odbiorze: 3");
    EXPECT_EQ(HeadLine(1, nullptr, 0),
              "Miejsca na rynku: <color=#f0d58c>0 z 10</color> · podatek 6% od sprzedaży");
    EXPECT_NE(FullWords(3).find("w tym 3 przez"), std::string::npos);
    EXPECT_EQ(FullWords(0),
              "Wszystkie miejsca na rynku są zajęte. Poczekaj na sprzedaż albo zdejmij którąś ofertę.");
    MarketListing w = s.Mine[5];
    // This offer still has time left at 5000, so the state must be looked at before the clock.
    w.State = ListingState::Withdrawn;
    EXPECT_EQ(MineNote(w, 5000), "<color=#8a2420>zdjęta: czeka na miejsce w torbie</color>");
    EXPECT_EQ(MineNote(s.Mine[0], 5000), "<color=#8a2420>wygasła: czeka na miejsce w torbie</color>");
    MarketListing live = s.Mine[5];
    live.Price = 1000;
    // 999999 ms is cut to 16 full minutes, and 1 000 less the 6% tax leaves 940.
    EXPECT_EQ(MineNote(live, 0), "zostało 16 min · na konto 940");
    // No status yet means the list is loading, not that it is empty.
    EXPECT_EQ(MineEmpty(nullptr), "Wczytuję…");
}

TEST(MarketText, CollectReports) {
    MarketStatusMsg s;
    s.Collected = 1250;
    s.Returned = 2;
    Report r = Collected(s, false, 0);
    EXPECT_EQ(r.Toast, "Odebrano +1 250 złota za sprzedane, wróciło do torby: 2 przedmioty.");
    // Gold sets the sound when both gold and items come back; items alone use the equip sound.
    EXPECT_EQ(r.Sound, "coins");
    s.Collected = 0;
    r = Collected(s, false, 0);
    EXPECT_EQ(r.Toast, "Wróciło do torby: 2 przedmioty.");
    EXPECT_EQ(r.Sound, "equip");
    s.Returned = 0;
    // Nothing came back: only a press of "Odbierz" with offers waiting is refused.
    EXPECT_EQ(Collected(s, false, 3).Deny, "");
    EXPECT_EQ(Collected(s, true, 0).Deny, "");
    EXPECT_EQ(Collected(s, true, 3).Deny, "Torba jest pełna: zrób w niej miejsce, a przedmioty wrócą.");
}

TEST(MarketText, SaleNotices) {
    Core::Net::MarketSoldMsg m;
    EXPECT_EQ(SoldNotice(m), "");
    MarketListing l;
    l.Item = Item(1, "bowler", 1, Rarity::Common, 2);
    l.Price = 1200;
    m.Sold.push_back(l);
    // 1 200 less 6% is 1 128. The notice takes this sum from the message: after a second sale is
    // added below it stays 1 128.
    m.Gold = 1128;
    EXPECT_EQ(SoldNotice(m), "Sprzedano na rynku: Melonik +2 za 1 200. Na konto: +1 128 złota.");
    m.Sold.push_back(l);
    EXPECT_EQ(SoldNotice(m), "Sprzedano na rynku 2 przedmioty. Na konto: +1 128 złota.");
}

} // namespace
} // namespace Taluma::Game::Shell::Testing
