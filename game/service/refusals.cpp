// Refusal codes to the player's words, looked up in the language in force at the call.
#include "game/service/refusals.h"

#include <array>
#include <utility>

#include "core/rules/game/alchemy.h"
#include "core/rules/game/market.h"
#include "core/text/loc.h"
#include "game/service/locked_words.h"

namespace Taluma::Game::Service::Refusals {

namespace Loc = Core::Texts::Loc;

namespace {

// Codes with a plain text; the locked features, the stock cap and the rest are below.
constexpr std::pair<ErrorCode, const char*> Plain[] = {
    {ErrorCode::BadRequest, "Serwer nie przyjął tej prośby. Odśwież ekran i spróbuj jeszcze raz."},
    {ErrorCode::NotLoggedIn, "Sesja się skończyła. Połącz się ponownie."},
    {ErrorCode::NoCharacter, "Postać jest teraz w grze na innym urządzeniu."},
    {ErrorCode::NotEnoughPoints, "Za mało punktów do rozdania."},
    {ErrorCode::NothingToClaim, "Skrzynia jest jeszcze pusta."},
    {ErrorCode::DailyLimitReached, "Szybki łup na dziś już wzięty."},
    {ErrorCode::NameTaken, "To imię jest już zajęte."},
    {ErrorCode::NameInvalid, "Imię: 3–16 liter, słowa oddzielone spacją."},
    {ErrorCode::TooManyCharacters, "Na tym koncie nie ma miejsca na kolejną postać."},
    {ErrorCode::UserInvalid, "Nazwa konta: 3–20 liter, cyfr lub podkreśleń, bez polskich znaków."},
    {ErrorCode::PasswordInvalid, "Hasło musi mieć co najmniej 8 znaków."},
    {ErrorCode::UserTaken, "To konto już istnieje."},
    {ErrorCode::WrongCredentials, "Nieprawidłowe dane logowania."},
    {ErrorCode::TooManyAttempts, "Za dużo prób. Spróbuj za chwilę."},
    {ErrorCode::SessionExpired, "Sesja wygasła. Zaloguj się ponownie."},
    {ErrorCode::ServerBusy, "Serwer jest zajęty albo połączenie zostało przerwane."},
    {ErrorCode::Conflict, "Postać zmieniła się w międzyczasie. Spróbuj jeszcze raz."},
    {ErrorCode::PremiumRequired, "To wymaga konta premium."},
    {ErrorCode::StageLocked, "Ten etap jest jeszcze zamknięty."},
    {ErrorCode::InCombat, "Trwa już inna walka."},
    {ErrorCode::NotInCombat, "Ta walka już się skończyła."},
    {ErrorCode::ItemNotFound, "Tego przedmiotu już nie ma w torbie."},
    {ErrorCode::WrongSlot, "Tego nie można założyć ani zdjąć w tym miejscu."},
    {ErrorCode::LevelTooLow, "Za niski poziom na ten przedmiot."},
    {ErrorCode::SkillLocked, "Ta umiejętność jest jeszcze zablokowana: potrzebna wyższa maestria."},
    {ErrorCode::NotEnoughGold, "Za mało złota."},
    {ErrorCode::PassiveLocked, "Ten węzeł jest jeszcze zamknięty."},
    {ErrorCode::NotEnoughMaterials, "Za mało materiałów. Rozbierz zbędne przedmioty w torbie."},
    {ErrorCode::MaxUpgrade, "Ten przedmiot jest już ulepszony do końca."},
    {ErrorCode::NothingToUpgrade, "Ten przedmiot nie ma czego wzmacniać."},
    {ErrorCode::ItemLocked, "Ten przedmiot jest zablokowany: odblokuj go na jego karcie, żeby go rozebrać."},
    {ErrorCode::NothingBetter, "Nic w torbie nie jest lepsze od tego, co nosisz."},
    {ErrorCode::RecipeLocked, "Alchemik pozna ten przepis w dalszej dzielnicy."},
    {ErrorCode::NoElixir, "Tego eliksiru już nie ma. Uwarz go u Alchemika."},
    {ErrorCode::NothingToTransmute, "Ten przedmiot nie ma cech do przemiany."},
    {ErrorCode::WrongAffix, "Ten przedmiot zmienia już inną cechę: tylko ją można przemieniać dalej."},
    {ErrorCode::OfferPending, "Najpierw wybierz z propozycji, która czeka na tym przedmiocie."},
    {ErrorCode::NoOffer, "Na tym przedmiocie nie czeka żadna propozycja."},
    {ErrorCode::OutfitLocked, "Tego stroju jeszcze nie masz."},
    {ErrorCode::NotEnoughDiamonds, "Za mało diamentów."},
    {ErrorCode::AlreadyOwned, "Ten strój już jest Twój."},
    {ErrorCode::CharacterInUse, "Ta postać jest teraz w grze na innym urządzeniu."},
    {ErrorCode::NameMismatch, "Wpisz imię postaci tak, jak jest na karcie."},
    {ErrorCode::GoogleFailed, "Google nie potwierdziło logowania. Spróbuj ponownie."},
    {ErrorCode::GoogleOtherAccount, "To konto Google ma już inne postacie."},
    {ErrorCode::GoogleLinkedElsewhere, "To konto gry jest już połączone z innym kontem Google."},
    {ErrorCode::ShopClosed, "Sklep jest jeszcze zamknięty."},
};

// Walks the table from the top and returns the first row's text for the code. The pointer is to a
// literal, so it stays valid, but the text is still untranslated: Say passes it through Loc::T.
const char* PlainText(ErrorCode code) {
    for (const auto& [c, text] : Plain) {
        if (c == code)
            return text;
    }
    // Null means that the table has no row for the code, and it sends Say on to its numbered
    // sentence.
    return nullptr;
}

} // namespace

// Tries three sources in order: the switch for texts made elsewhere or holding a number, then the
// Plain table, then a sentence with the bare code, so no code is left without words. RiftLocked,
// QuestsLocked and the market's ListingGone have no words here; they get theirs in the variants
// below, and passed straight to Say they come out as the numbered sentence.
std::string Say(ErrorCode code) {
    switch (code) {
    case ErrorCode::ChestLocked:
        return LockedWords::ChestLockedWords();
    case ErrorCode::ForgeLocked:
        return LockedWords::ForgeLockedWords();
    case ErrorCode::AlchemistLocked:
        return LockedWords::AlchemistLockedWords();
    case ErrorCode::TransmuteLocked:
        return LockedWords::TransmuteLockedWords();
    // Kept out of Plain because its text has a placeholder: {0} is filled from the alchemy rules,
    // so the sentence follows a change of MaxStock.
    case ErrorCode::ElixirStockFull:
        return Loc::F("Więcej się nie zmieści: najwyżej {0} dawek jednego eliksiru.",
                      Core::Game::Alchemy::MaxStock);
    default:
        break;
    }
    // The table is consulted only after the switch, so a row added to Plain for a code handled
    // above would never be shown.
    if (const char* text = PlainText(code))
        return std::string(Loc::T(text));
    // Reached by a code with neither a case nor a row. The cast gives the formatter a plain
    // number, which the player can at least quote.
    return Loc::F("Serwer odmówił (kod {0}).", static_cast<int32_t>(code));
}

// Replaces two codes and hands the rest to Say. DailyLimitReached has to be caught here, since its
// row in Plain speaks of the quick loot and not of rift attempts.
std::string SayRift(ErrorCode code) {
    switch (code) {
    case ErrorCode::DailyLimitReached:
        return LockedWords::RiftNoTriesWords();
    case ErrorCode::RiftLocked:
        return LockedWords::RiftLockedWords();
    default:
        return Say(code);
    }
}

// The same codes mean other things for quests, so four are caught before Say could answer with its
// general words.
std::string SayQuest(ErrorCode code) {
    switch (code) {
    // For quests this is read as a request about yesterday's set, sent after midnight had replaced
    // it.
    case ErrorCode::BadRequest:
        return std::string(Loc::T("Minęła północ: zlecenia dnia są już nowe."));
    // One code stands for both an unfinished quest and one already claimed, so the sentence names
    // both. Say would talk about an empty chest.
    case ErrorCode::NothingToClaim:
        return std::string(Loc::T("To zlecenie nie jest jeszcze wykonane albo już odebrane."));
    // Here the daily limit is the one on swapping a quest, not the quick loot that Say would name.
    case ErrorCode::DailyLimitReached:
        return LockedWords::QuestNoSwapWords();
    case ErrorCode::QuestsLocked:
        return LockedWords::QuestsLockedWords();
    default:
        return Say(code);
    }
}

// The market's wording for listing, buying and prices. Codes without a case here, such as
// NotEnoughGold, read the same as everywhere else through Say.
std::string SayMarket(ErrorCode code) {
    switch (code) {
    // On the market a bad request is explained as a price out of range. Both bounds come from the
    // market rules and are grouped for reading, so the sentence stays in step with them.
    case ErrorCode::BadRequest:
        return Loc::F("Cena: od {0} do {1} złota.", Loc::Grouped(Core::Game::Market::MinPrice),
                      Loc::Grouped(Core::Game::Market::MaxPrice));
    // The general text speaks of putting on or taking off; here the item is still worn and has to
    // come off before it can be listed.
    case ErrorCode::WrongSlot:
        return std::string(Loc::T("Najpierw zdejmij ten przedmiot."));
    // Differs from the row in Plain only in its ending: the item must be unlocked to be listed,
    // not to be dismantled.
    case ErrorCode::ItemLocked:
        return std::string(
            Loc::T("Ten przedmiot jest zablokowany: odblokuj go na jego karcie, żeby go wystawić."));
    case ErrorCode::MarketLocked:
        return LockedWords::MarketLockedWords();
    case ErrorCode::BagFull:
        return std::string(Loc::T("Torba jest pełna: zrób w niej miejsce."));
    case ErrorCode::ItemBound:
        return std::string(Loc::T("Ten przedmiot jest związany z postacią: nie trafi na rynek."));
    case ErrorCode::TooManyListings:
        return std::string(
            Loc::T("Wszystkie miejsca na rynku są zajęte. Poczekaj na sprzedaż albo zdejmij którąś ofertę."));
    // The code does not tell a sold offer from an expired one, so the text allows for both.
    case ErrorCode::ListingGone:
        return std::string(Loc::T("Tej oferty już nie ma: ktoś był szybszy albo minął jej czas."));
    case ErrorCode::OwnListing:
        return std::string(Loc::T("To Twoja oferta."));
    case ErrorCode::PriceChanged:
        return std::string(Loc::T("Sprzedawca zmienił właśnie cenę. Lista pokazuje już nową."));
    default:
        return Say(code);
    }
}

} // namespace Taluma::Game::Service::Refusals
