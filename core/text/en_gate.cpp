// English rows of the Gate group.
// Texts of the entry gate: sign-in, Google linking, character creation and the three paths.
#include "core/text/en.h"

namespace Taluma::Core::Texts::En {
namespace {

// One row a line; the Polish key is the literal exactly as the calling code writes it.
// clang-format off
constexpr Row Rows[] = {
    {"SPRÓBUJ PONOWNIE", "TRY AGAIN"},
    {"ZAKTUALIZUJ", "UPDATE"},
    {"Nie da się odczytać zapisanych danych logowania. Odblokuj pęk kluczy i spróbuj ponownie.", "The saved sign-in details can't be read. Unlock the keyring and try again."},
    {"graj offline", "play offline"},
    {"Nowa postać", "New character"},
    {"Imię", "Name"},
    {"Imię łowcy", "Hunter's name"},
    {"3–16 liter", "3–16 letters"},
    {"Łowca", "Hunter"},
    {"Łowczyni", "Huntress"},
    {"Broń na start", "Starting weapon"},
    {"Rewolwer", "Revolver"},
    {"Szabla", "Sabre"},
    {"Brzytwa", "Razor"},
    {"STWÓRZ POSTAĆ", "CREATE CHARACTER"},
    {"Postacie", "Characters"},
    {"Usuń wybraną postać", "Delete the chosen character"},
    {"GRAJ", "PLAY"},
    {"Masz już postać? Zaloguj przez Google", "Already have a character? Sign in with Google"},
    {"Przejdź na postacie z Google", "Go over to your Google characters"},
    {"To konto Google ma już inne postacie. Postacie z tego telefonu zostaną na koncie gościa.", "This Google account already has other characters. The characters from this phone stay on the guest account."},
    {"Konto połączone z Google: postacie wrócą na każdym telefonie.", "Account linked to Google: your characters come back on any phone."},
    {"To konto Google ma inne postacie. Przejdź na nie przez „Zmień postać”.", "This Google account has other characters. Switch to them through “Change character”."},
    {"Logowanie przez Google nie działa w tej wersji gry.", "Google sign-in does not work in this version of the game."},
    {"Logowanie przez Google nie działa w edytorze.", "Google sign-in does not work in the editor."},
    {"Google nie dało tokenu logowania.", "Google gave no sign-in token."},
    {"Logowanie przez Google nie działa na tym telefonie.", "Google sign-in does not work on this phone."},
    {"Na telefonie nie ma konta Google. Dodaj je w ustawieniach telefonu.", "There is no Google account on this phone. Add one in the phone's settings."},
    {"Logowanie przez Google się nie udało. Spróbuj ponownie.", "Google sign-in failed. Please try again."},
    {"Google nie potwierdziło logowania. Spróbuj ponownie.", "Google didn't confirm the sign-in. Please try again."},
    {"To konto Google ma już inne postacie.", "This Google account already has other characters."},
    {"To konto gry jest już połączone z innym kontem Google.", "This game account is already linked to another Google account."},
    {"Połącz z Google", "Link to Google"},
    {"Konto Google", "Google account"},
    {"Postacie są na serwerze i wracają na każdym telefonie po zalogowaniu przez Google.", "Characters live on the server and come back on any phone once you sign in with Google."},
    {"Usunąć postać?", "Delete character?"},
    {"Przepadnie na zawsze: poziom, przedmioty, złoto, eliksiry i cały postęp tej postaci. Stroje i diamenty zostają na koncie.", "Lost for good: the level, items, gold, elixirs and all of this character's progress. Outfits and diamonds stay on the account."},
    {"Imię postaci", "Character's name"},
    {"Anuluj", "Cancel"},
    {"Usuń na zawsze", "Delete for good"},
    {"Szabla i puklerz: walka z bliska.\nUdany unik otwiera Gardę i kontrę.", "Sabre and buckler: close fighting.\nA good dodge opens Guard and a counter."},
    {"Brzytwy i sztylety: szybkie cięcia.\nKażdy cios to rana, umiejętności ją otwierają.", "Razors and daggers: quick cuts.\nEvery blow is a wound, and skills open them."},
    {"Broń palna: strzały z dystansu.\nBęben na 6 naboi, potem przeładowanie.", "Firearms: shots from a distance.\nA cylinder of 6 rounds, then a reload."},
    {"Poziom {0}", "Level {0}"},
    {"Kampania ukończona", "Campaign complete"},
    {"etap {0}-{1}", "stage {0}-{1}"},
    {"Wpisz imię „{0}”, żeby potwierdzić:", "Type the name “{0}” to confirm:"},
    {"Wpisz imię postaci tak, jak jest na karcie.", "Type the character's name as it is on the card."},
    {"Imię musi mieć co najmniej 3 litery.", "The name needs at least 3 letters."},
};
// clang-format on

} // namespace

// Hands out a view of the table above without copying; the array has static storage, so the view
// stays valid for the whole run. Tables places this group fifth, after Combat, Content, Flow and
// Game, and BuildEnglish lets later rows replace earlier ones. A key here therefore overrides the
// same key in those four groups, and loses to one in Hero, Hud, Lore, Settings or Trade. Keys
// compare byte for byte, so the Polish quotes, the long dash in "3–16 liter" and the line breaks
// inside the weapon descriptions are all part of the key and must match the caller's literal.
std::span<const Row> Gate() {
    // The span takes its length from the array's type, so a row added above is picked up with no
    // count to update. The whole array is returned, unlike in Content, which cuts its single blank
    // row away with first(0); a blank row left here would enter the dictionary under an empty key.
    // Two rows with the same Polish text would compile, and the lower one would win. Placeholders
    // such as {0} and {1} are stored as plain text in both columns, so a translation has to carry
    // the same numbers as its key: "etap {0}-{1}" pairs with "stage {0}-{1}".
    return Rows;
}

} // namespace Taluma::Core::Texts::En
