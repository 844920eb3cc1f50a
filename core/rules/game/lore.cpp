// The journal between the regions (a clue and a letter a page) and the epithets of named enemies.
#include "core/rules/game/lore.h"

#include <algorithm>

#include "core/rules/combat/campaign.h"
#include "core/text/loc.h"

namespace Taluma::Core::Game {

namespace {

// clang-format off
constexpr LorePage Pages[Lore::PageCount] = {
    {1,
     nullptr,
     "Witaj w Zakonie Latarni. Od miesiąca w Zaułkach znikają ludzie, a na drzwiach ich domów ktoś maluje oko w kręgu. Policja rozkłada ręce, Rada milczy. Zacznij od rzezimieszków: ktoś im płaci za ciszę. Dowiedz się, kto i czym. Niech latarnia prowadzi twoją rękę."},
    {2,
     "Pod tronem Szczurzego Króla: plan kanałów. Ktoś zakreślił na nim gniazdo pod starym zbiornikiem i dopisał: „Matka je z ręki”. Pismo staranne, kancelaryjne.",
     "Zaginieni schodzili pod ziemię z własnej woli, pod rękę z akolitami. Nie porywa ich kult: kult ich prowadzi. Zejdź do gniazda i sprawdź, co karmi Matkę."},
    {3,
     "W gnieździe Matki: rozdarte worki szarego kamienia. Na każdym ta sama pieczęć, kotwica z okiem.",
     "To mglit, kamień, którym palą fabryki. Wwozić go wolno tylko Kompanii Portowej, a kotwica z okiem to jej znak. Ktoś wynosi go z ładowni, zanim trafi do ksiąg. Znajdź statek, który przywozi więcej, niż deklaruje."},
    {4,
     "W skafandrze kapitana: list przewozowy. Dwanaście ton mglitu dla Kompanii Portowej, podpisany przez jej własnego rewidenta. W rubryce „cło” ktoś wpisał zero.",
     "Kompania kupuje od przemytników własny kamień, żeby nikt go nie liczył. Nieliczony mglit jedzie nocą do fabryk, a nocna zmiana nie wraca. Zobacz, co w nich wytapiają."},
    {5,
     "Za piecem Kolosa: brama dla wozów i księga wywozu. Co noc jeden wóz do Nekropolii, ładunek: „popiół”. Popiół nie waży osiemdziesięciu kilogramów od sztuki.",
     "Mgła przemienia żywych, ale kultowi potrzebni są zmarli. Na Nekropolii podnoszą ich kapłani kości i prowadzą w głąb krypt. Policz pieczęcie na wrotach. Trzy znaczą rytuał."},
    {6,
     "Przy Arcykapłanie: list na papierze ze złoconym brzegiem. „Rytuał opłacony. Dyskrecja do balu.” Zamiast podpisu herb: gryf nad siedmioma wieżami.",
     "Siedem Domów trzyma Kompanię, fabryki i połowę Rady. Dziś wydają bal u Grotów, a gośćmi są zaginieni. Nie ufaj nikomu, kto nosi gryfa."},
    {7,
     "W gabinecie Hrabiego: mapa Przedmieść z kamieniołomami Kompanii. Nad najstarszym dopisek: „Tu mgła wychodzi z ziemi. Siostra nie może się dowiedzieć.”",
     "Tak, Hrabia to mój brat. Domy od trzydziestu lat wiedzą, że mglit to mgła zamknięta w kamieniu, i kopią dalej. Teraz wiem i ja. Zasyp to, co wykopali."},
};

// Pairs an enemy id with its epithet in Polish. The text is stored untranslated and goes through
// Loc::T only when it is looked up.
struct EpithetRow {
    std::string_view Enemy;
    const char* Text;
};

// Searched from the top by exact, case-sensitive id, so the order of rows matters only if an id
// appears twice: the first row would win. An enemy left out of the table simply has no epithet.
// New sentences have to stay within MaxEpithet characters.
constexpr EpithetRow Epithets[] = {
    {"thug_boss", "Bije dla każdego, kto płaci. Ostatnio płacą mu szarym kamieniem."},
    {"giant_rat", "We mgle szczury rosną szybciej niż dzieci."},
    {"adept", "Maluje oko w kręgu na drzwiach tych, którzy mają zniknąć."},
    {"rat_king", "Podobno był kiedyś człowiekiem. Szczury słuchają jego, a on słucha mgły."},
    {"scavenger_boss", "Wyławia z kanałów wszystko, co zgubi miasto. Ludzi też."},
    {"leech_mother", "Ssie, aż przestaniesz się bać. Potem ssie dalej."},
    {"ghoul_alpha", "Najstarszy z ghuli. Jeszcze pamięta, że kiedyś bał się ciemności."},
    {"sewer_mother", "Kult przynosi jej szary kamień w workach. Ona rośnie, a jej pomiot płynie z prądem."},
    {"boatswain", "Pilnuje, żeby ładunek nie zamókł. Ludzie mogą."},
    {"giant_crab", "Przypłynął z kolonii w ładowni, na gapę. Nikt nie odważył się go wyprosić."},
    {"hold_witch", "Sprzedaje marynarzom pomyślny wiatr. Mgłę rozdaje za darmo."},
    {"glass_eye", "Prawe oko zostawił w kolonii. Lewym, szklanym, widzi we mgle."},
    {"foreman", "Norma to norma. Także dla tych, którzy już nie oddychają."},
    {"siege_automaton", "Zbudowany na wojnę w koloniach. Tutaj pilnuje nocnej zmiany."},
    {"heretic_engineer", "Wierzy, że maszyna z mglitem w sercu nie umrze nigdy. Sprawdza to na ludziach."},
    {"forge_colossus", "W jego piecu płonie mglit. Kto stanie obok, oddycha tym samym co robotnicy."},
    {"crypt_warden", "Strzeże krypt od dwustu lat. Dopiero teraz ktoś z nich wychodzi."},
    {"mist_widow", "Płacze za każdym, kto zginie we mgle. Ma dużo pracy."},
    {"bone_priest", "Zna z imienia każdego zmarłego, którego podnosi."},
    {"mist_archpriest", "Oddycha mgłą od trzydziestu lat. Mówi, że mgła mu odpowiada."},
    {"majordomo", "Prowadzi dom Grotów od czterdziestu lat. Mgła nie zmieniła mu ani jednego nawyku."},
    {"fencing_master", "Uczył fechtunku trzy pokolenia Grotów. Każdy błąd wciąż poprawia ostrzem."},
    {"lady_of_the_house", "Wydaje bal co noc. Goście są ci sami od lat, choć żaden z nich już nie oddycha."},
    {"count_grot", "Pan Domu Grotów. Płaci kultowi za ciszę, a mgle za młodość."},
};
// clang-format on

} // namespace

// The null test must come before the translation, because the first page has no clue to pass on. A
// page's clue belongs to the region before it: page 2 shows what was found under the Rat King's
// throne in region 1.
std::optional<std::string_view> LorePage::Clue() const {
    if (ClueText == nullptr)
        return std::nullopt;
    return Loc::T(ClueText);
}

// Has no null test, unlike Clue(), because every row of Pages carries a letter. A default-built
// LorePage does not, so this is meant for pages taken from the table.
std::string_view LorePage::Letter() const {
    return Loc::T(LetterText);
}

std::string_view LorePage::Title() const {
    // Regions count from 1 and the names from 0, so region 1 reads entry 0. A Region of 0 would
    // turn into a huge index in the cast; the rows of Pages keep to 1..7.
    return Combat::Campaign::RegionNames()[static_cast<size_t>(Region - 1)];
}

namespace Lore {

// The pointer leads into the constant table: it stays valid for the whole run and the caller must
// not free it. Indices count from 0, so index 0 is the page of region 1.
const LorePage* Page(int index) {
    if (index < 0 || index >= PageCount)
        return nullptr;
    return &Pages[index];
}

int Unlocked(const CharacterState& c) {
    // Every 20 stages open one more page: stages 0 to 19 give 1, stage 20 gives 2, and stage 120
    // gives 7. Stage 140 would give 8 and is held at 7. The result is a count, so the newest open
    // page is Page(Unlocked(c) - 1).
    return std::max(1, std::min(PageCount, c.HighestStage / 20 + 1));
}

// A linear search, with the text translated at each call, so nothing here keeps an old
// translation. An unknown id and a known enemy without a row both give an empty result.
std::optional<std::string_view> Epithet(std::string_view enemyId) {
    for (const EpithetRow& row : Epithets)
        if (row.Enemy == enemyId)
            return Loc::T(row.Text);
    return std::nullopt;
}

std::string_view Signature() {
    // Stored in Polish and passed through Loc::T at each call, as the letters are.
    return Loc::T("K. Grot, Mistrzyni Zakonu Latarni");
}

} // namespace Lore

} // namespace Taluma::Core::Game
