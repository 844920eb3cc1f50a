// English rows of the Settings group.
// Texts of settings, account deletion, help topics and the version line.
#include "core/text/en.h"

namespace Taluma::Core::Texts::En {
namespace {

// One row a line; the Polish key is the literal exactly as the calling code writes it.
// clang-format off
constexpr Row Rows[] = {
    {"Ustawienia", "Settings"},
    {"Dźwięk", "Sound"},
    {"Dźwięki", "Sounds"},
    {"Muzyka", "Music"},
    {"wył.", "off"},
    {"Język", "Language"},
    {"Konto", "Account"},
    {"Gość", "Guest"},
    {"Zmień postać", "Change character"},
    {"Kronika", "Chronicle"},
    {"Pomoc", "Help"},
    {"Postać jest na serwerze, a konto gościa zapisane w grze na tym urządzeniu.", "The character is on the server, and the guest account is saved in the game on this device."},
    {"Postać jest na serwerze.", "The character is on the server."},
    {"Gra offline", "Offline game"},
    {"Postęp jest tylko na tym urządzeniu. Serwer go nie zna i nie liczy Kroniki.", "Progress is on this device only. The server does not know it and keeps no Chronicle of it."},
    {"Taluma Online  ·  wersja {0}  ·  {1}", "Taluma Online  ·  version {0}  ·  {1}"},
    {"połączono z serwerem", "connected to the server"},
    {"offline", "offline"},
    {"Discord", "Discord"},
    {"Prywatność", "Privacy"},
    {"Usuń konto", "Delete account"},
    {"Usunąć konto?", "Delete your account?"},
    {"Konto zniknie z serwera na zawsze, a z nim wszystkie postacie, przedmioty, złoto, stroje i diamenty, oferty na rynku i czasy w Wyrwie. Tego nie da się cofnąć.", "The account will vanish from the server for good, and with it every character, item, gold, outfit and diamond, market listing and Rift time. This cannot be undone."},
    {"Usuń na zawsze", "Delete for good"},
    {"Zostaw konto", "Keep the account"},
    {"Walka", "Fighting"},
    {"Na Auto bohater sam używa umiejętności według twoich reguł i sam unika, ale tylko co drugiego mocnego ciosu. Bez Auto wszystko jest w twoich rękach.", "On Auto the hero uses skills by your rules and dodges alone, but only every other heavy blow. Without Auto, it is all in your hands."},
    {"Unik ręką", "Dodging by hand"},
    {"Przed mocnym ciosem wokół Uniku zamyka się pierścień. Dotknij, gdy zrobi się turkusowy: cios chybi, a bohater zyska Zapał.", "Before a heavy blow a ring closes around Dodge. Tap it when it turns turquoise: the blow misses, and the hero gains Zeal."},
    {"Zapał i ultimate", "Zeal and ultimate"},
    {"Zapał rośnie z ciosów, przyjętych trafień i uników, a umiejętności go wydają. Ultimate ładuje się osobno, z zadanych obrażeń.", "Zeal grows from blows, hits taken and dodges, and skills spend it. The ultimate charges on its own, from damage dealt."},
    {"Gwiazdki", "Stars"},
    {"Wygrana daje gwiazdkę, walka bez toników drugą, a szybka wygrana trzecią.", "A win gives a star, a fight without tonics a second, and a quick win the third."},
    {"Moc i szewrony", "Power and chevrons"},
    {"Moc mówi, ile wart jest twój zestaw w regionie, w którym walczysz. Zielony szewron: przedmiot podniesie Moc. Złoty: najlepszy na to miejsce.", "Power tells what your gear is worth in the region where you fight. Green chevron: the item will raise Power. Gold: the best for that place."},
    {"Skrzynia", "Chest"},
    {"Napełnia się złotem i doświadczeniem także wtedy, gdy nie grasz, do 12 godzin. Raz dziennie Szybki łup daje od razu 2 godziny.", "It fills with gold and experience even while you are not playing, for up to 12 hours. Once a day, Quick loot gives 2 hours at once."},
    {"Kowal", "Smith"},
    {"Ulepsza przedmioty do +15 za materiały z rozebranych łupów. Wyższe ulepszenia mogą się nie udać, a każda porażka podnosi szansę następnej próby.", "Upgrades items to +15 with materials from salvaged loot. Higher upgrades may fail, and every failure raises the chance of the next try."},
    {"Wyrwa", "The Rift"},
    {"Codziennie nowy loch na czas, z klątwą i darem. Trzy próby dziennie, medale za czas i tabela ligi.", "A new timed dungeon every day, with a curse and a boon. Three tries a day, medals for time and a league table."},
    {"Zlecenia", "Contracts"},
    {"Trzy zadania dnia, za komplet szkatułka. Jedno zadanie można raz dziennie wymienić.", "Three tasks a day, and a casket for the set. One task may be swapped once a day."},
};
// clang-format on

} // namespace

// Returns a view of the table above. The version line is a pattern: its {0} and {1} must stay in
// the English text, because Compose fills whichever text Loc::T returns and an argument whose
// placeholder is gone is dropped without notice. The two spaces on each side of its dots are part
// of the key as well. Rows with the same text on both sides, such as "offline", still matter: an
// English lookup that finds no entry records the text in Missing(), even where the Polish would
// read the same.
std::span<const Row> Settings() {
    // The span points at a constexpr array with static storage, so callers may keep it, and its
    // length follows the number of rows. No key here has the context + "|" prefix that the
    // two-argument Loc::T tries first; such a call falls back to the plain text and can still find
    // these rows. Figures such as 12 hours or +15 are written into both texts and are not filled
    // in, so a change to one means editing the key, its translation and the literal in the calling
    // code together.
    return Rows;
}

} // namespace Taluma::Core::Texts::En
