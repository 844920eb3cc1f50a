// Refusal codes become the texts the player reads, in the language in force.
#include <gtest/gtest.h>

#include "core/text/loc.h"
#include "game/service/locked_words.h"
#include "game/service/refusals.h"

namespace Taluma::Game::Service {
namespace {

using Core::Game::ErrorCode;
namespace Loc = Core::Texts::Loc;

class RefusalsTest : public ::testing::Test {
protected:
    void TearDown() override { Loc::SetLanguage(Core::Texts::Language::Polish); }
};

TEST_F(RefusalsTest, EachFunctionHasItsOwnWordsForItsCodesAndHandsTheRestOn) {
    struct Case {
        std::string (*Fn)(ErrorCode);
        ErrorCode Code;
        std::string Text;
    };
    const Case cases[] = {
        {Refusals::Say, ErrorCode::NothingToClaim, "Skrzynia jest jeszcze pusta."},
        {Refusals::Say, ErrorCode::DailyLimitReached, "Szybki łup na dziś już wzięty."},
        {Refusals::Say, ErrorCode::ServerBusy, "Serwer jest zajęty albo połączenie zostało przerwane."},
        {Refusals::Say, ErrorCode::BadRequest,
         "Serwer nie przyjął tej prośby. Odśwież ekran i spróbuj jeszcze raz."},
        {Refusals::Say, ErrorCode::ShopClosed, "Sklep jest jeszcze zamknięty."},
        {Refusals::Say, ErrorCode::ChestLocked, LockedWords::ChestLockedWords()},
        {Refusals::Say, ErrorCode::TransmuteLocked, LockedWords::TransmuteLockedWords()},
        {Refusals::Say, ErrorCode::ElixirStockFull,
         "Więcej się nie zmieści: najwyżej 10 dawek jednego eliksiru."},
        // Locked rift and market have words only in their own functions.
        {Refusals::Say, ErrorCode::RiftLocked, "Serwer odmówił (kod 33)."},
        {Refusals::Say, ErrorCode::MarketLocked, "Serwer odmówił (kod 51)."},
        {Refusals::Say, ErrorCode::None, "Serwer odmówił (kod 0)."},
        {Refusals::Say, static_cast<ErrorCode>(99), "Serwer odmówił (kod 99)."},
        {Refusals::SayRift, ErrorCode::DailyLimitReached, LockedWords::RiftNoTriesWords()},
        {Refusals::SayRift, ErrorCode::RiftLocked, LockedWords::RiftLockedWords()},
        {Refusals::SayRift, ErrorCode::ServerBusy, "Serwer jest zajęty albo połączenie zostało przerwane."},
        {Refusals::SayQuest, ErrorCode::BadRequest, "Minęła północ: zlecenia dnia są już nowe."},
        {Refusals::SayQuest, ErrorCode::NothingToClaim,
         "To zlecenie nie jest jeszcze wykonane albo już odebrane."},
        {Refusals::SayQuest, ErrorCode::DailyLimitReached, LockedWords::QuestNoSwapWords()},
        {Refusals::SayQuest, ErrorCode::QuestsLocked, LockedWords::QuestsLockedWords()},
        {Refusals::SayMarket, ErrorCode::BadRequest, "Cena: od 10 do 1 000 000 000 złota."},
        {Refusals::SayMarket, ErrorCode::MarketLocked, LockedWords::MarketLockedWords()},
        {Refusals::SayMarket, ErrorCode::PriceChanged,
         "Sprzedawca zmienił właśnie cenę. Lista pokazuje już nową."},
        {Refusals::SayMarket, ErrorCode::NotEnoughGold, "Za mało złota."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Fn(c.Code), c.Text) << static_cast<int>(c.Code);
}

TEST_F(RefusalsTest, EnglishGivesEveryTextItsPair) {
    Loc::SetLanguage(Core::Texts::Language::English);
    EXPECT_EQ(Refusals::Say(ErrorCode::UserTaken), "This account already exists.");
    EXPECT_EQ(Refusals::Say(ErrorCode::RiftLocked), "The server refused (code 33).");
    EXPECT_EQ(Refusals::Say(ErrorCode::ElixirStockFull), "No more will fit: at most 10 doses of one elixir.");
    EXPECT_EQ(Refusals::SayMarket(ErrorCode::BadRequest), "Price: from 10 to 1,000,000,000 gold.");
    // Every code of the tables has an English pair.
    const auto before = Loc::Missing();
    for (int code = 0; code < 70; ++code) {
        Refusals::Say(static_cast<ErrorCode>(code));
        Refusals::SayRift(static_cast<ErrorCode>(code));
        Refusals::SayQuest(static_cast<ErrorCode>(code));
        Refusals::SayMarket(static_cast<ErrorCode>(code));
    }
    for (const auto& miss : Loc::Missing()) {
        if (!before.contains(miss))
            ADD_FAILURE() << "no English for: " << miss;
    }
}

} // namespace
} // namespace Taluma::Game::Service
