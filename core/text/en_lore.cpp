// English rows of the Lore group.
// Texts of the lore pages, the signature of the letters and the enemy epithets.
#include "core/text/en.h"

namespace Taluma::Core::Texts::En {
namespace {

// One row a line; the Polish key is the literal exactly as the calling code writes it.
// clang-format off
constexpr Row Rows[] = {
    {"K. Grot, Mistrzyni Zakonu Latarni", "K. Grot, Mistress of the Order of the Lantern"},
    {"Witaj w Zakonie Latarni. Od miesiąca w Zaułkach znikają ludzie, a na drzwiach ich domów ktoś maluje oko w kręgu. Policja rozkłada ręce, Rada milczy. Zacznij od rzezimieszków: ktoś im płaci za ciszę. Dowiedz się, kto i czym. Niech latarnia prowadzi twoją rękę.", "Welcome to the Order of the Lantern. For a month now people have been vanishing in the Alleys, and someone paints a circled eye on the doors of their houses. The police shrug, the Council keeps silent. Begin with the cutthroats: someone pays them for quiet. Find out who, and with what. May the lantern guide your hand."},
    {"Pod tronem Szczurzego Króla: plan kanałów. Ktoś zakreślił na nim gniazdo pod starym zbiornikiem i dopisał: „Matka je z ręki”. Pismo staranne, kancelaryjne.", "Under the Rat King's throne: a sewer plan. Someone circled a nest below the old cistern and wrote: “The Mother eats from the hand.” A clerk's hand."},
    {"Zaginieni schodzili pod ziemię z własnej woli, pod rękę z akolitami. Nie porywa ich kult: kult ich prowadzi. Zejdź do gniazda i sprawdź, co karmi Matkę.", "The missing went below of their own will, arm in arm with acolytes. The cult does not take them: it leads them. Go down to the nest and see what feeds the Mother."},
    {"W gnieździe Matki: rozdarte worki szarego kamienia. Na każdym ta sama pieczęć, kotwica z okiem.", "In the Mother's nest: torn sacks of grey stone. On each, the same seal: an anchor with an eye."},
    {"To mglit, kamień, którym palą fabryki. Wwozić go wolno tylko Kompanii Portowej, a kotwica z okiem to jej znak. Ktoś wynosi go z ładowni, zanim trafi do ksiąg. Znajdź statek, który przywozi więcej, niż deklaruje.", "This is mistite, the stone the factories burn. Only the Harbour Company may import it; the eyed anchor is its mark. Someone takes it from the holds before it reaches the books. Find the ship that brings more than it declares."},
    {"W skafandrze kapitana: list przewozowy. Dwanaście ton mglitu dla Kompanii Portowej, podpisany przez jej własnego rewidenta. W rubryce „cło” ktoś wpisał zero.", "In the captain's diving suit: a bill of lading. Twelve tons of mistite for the Harbour Company, signed by its own auditor. Under “duty”: nought."},
    {"Kompania kupuje od przemytników własny kamień, żeby nikt go nie liczył. Nieliczony mglit jedzie nocą do fabryk, a nocna zmiana nie wraca. Zobacz, co w nich wytapiają.", "The Company buys its own stone from smugglers so that no one counts it. Uncounted mistite goes to the factories by night, and the night shift never comes back. See what they smelt there."},
    {"Za piecem Kolosa: brama dla wozów i księga wywozu. Co noc jeden wóz do Nekropolii, ładunek: „popiół”. Popiół nie waży osiemdziesięciu kilogramów od sztuki.", "Behind the Colossus's furnace: a cart gate and a ledger. One cart a night to the Necropolis, cargo: “ash”. Ash does not weigh eighty kilograms apiece."},
    {"Mgła przemienia żywych, ale kultowi potrzebni są zmarli. Na Nekropolii podnoszą ich kapłani kości i prowadzą w głąb krypt. Policz pieczęcie na wrotach. Trzy znaczą rytuał.", "The fog turns the living; the cult needs the dead. Bone priests raise them in the Necropolis and lead them into the crypts. Count the seals on the doors. Three mean a rite."},
    {"Przy Arcykapłanie: list na papierze ze złoconym brzegiem. „Rytuał opłacony. Dyskrecja do balu.” Zamiast podpisu herb: gryf nad siedmioma wieżami.", "Beside the Archpriest: a letter on gilt-edged paper. “The rite is paid for. Discretion until the ball.” For a signature, a crest: a griffin over seven towers."},
    {"Siedem Domów trzyma Kompanię, fabryki i połowę Rady. Dziś wydają bal u Grotów, a gośćmi są zaginieni. Nie ufaj nikomu, kto nosi gryfa.", "The Seven Houses hold the Company, the factories and half the Council. Tonight they give a ball at the Grots', and the guests are the vanished. Trust no one who wears the griffin."},
    {"W gabinecie Hrabiego: mapa Przedmieść z kamieniołomami Kompanii. Nad najstarszym dopisek: „Tu mgła wychodzi z ziemi. Siostra nie może się dowiedzieć.”", "In the Count's study: a map of the Outskirts and the Company's quarries. Above the oldest: “Here the fog rises from the earth. My sister must not know.”"},
    {"Tak, Hrabia to mój brat. Domy od trzydziestu lat wiedzą, że mglit to mgła zamknięta w kamieniu, i kopią dalej. Teraz wiem i ja. Zasyp to, co wykopali.", "Yes, the Count is my brother. For thirty years the Houses have known mistite is fog locked in stone, and they dig on. Now I know too. Bury what they have dug."},
    {"Bije dla każdego, kto płaci. Ostatnio płacą mu szarym kamieniem.", "Breaks heads for anyone who pays. Of late they pay him in grey stone."},
    {"We mgle szczury rosną szybciej niż dzieci.", "In the fog, rats grow faster than children."},
    {"Maluje oko w kręgu na drzwiach tych, którzy mają zniknąć.", "Paints the circled eye on the doors of those who are to vanish."},
    {"Podobno był kiedyś człowiekiem. Szczury słuchają jego, a on słucha mgły.", "They say he was a man once. The rats obey him, and he obeys the fog."},
    {"Wyławia z kanałów wszystko, co zgubi miasto. Ludzi też.", "Fishes out of the sewers all that the city loses. People too."},
    {"Ssie, aż przestaniesz się bać. Potem ssie dalej.", "She drinks until you are no longer afraid. Then she drinks on."},
    {"Najstarszy z ghuli. Jeszcze pamięta, że kiedyś bał się ciemności.", "The eldest of the ghouls. He still remembers that he once feared the dark."},
    {"Kult przynosi jej szary kamień w workach. Ona rośnie, a jej pomiot płynie z prądem.", "The cult brings her grey stone by the sack. She grows, and her spawn drifts with the current."},
    {"Pilnuje, żeby ładunek nie zamókł. Ludzie mogą.", "Sees that the cargo stays dry. The men may drown."},
    {"Przypłynął z kolonii w ładowni, na gapę. Nikt nie odważył się go wyprosić.", "Came from the colonies in the hold, a stowaway. No one has dared to ask it to leave."},
    {"Sprzedaje marynarzom pomyślny wiatr. Mgłę rozdaje za darmo.", "Sells sailors a fair wind. The fog she gives away."},
    {"Prawe oko zostawił w kolonii. Lewym, szklanym, widzi we mgle.", "Left his right eye in the colonies. With the left, of glass, he sees through the fog."},
    {"Norma to norma. Także dla tych, którzy już nie oddychają.", "The quota is the quota. Even for those who no longer breathe."},
    {"Zbudowany na wojnę w koloniach. Tutaj pilnuje nocnej zmiany.", "Built for the colonial wars. Here it watches the night shift."},
    {"Wierzy, że maszyna z mglitem w sercu nie umrze nigdy. Sprawdza to na ludziach.", "Believes a machine with mistite at its heart will never die. He tests it on people."},
    {"W jego piecu płonie mglit. Kto stanie obok, oddycha tym samym co robotnicy.", "Mistite burns in its furnace. Stand beside it and you breathe what the workers breathe."},
    {"Strzeże krypt od dwustu lat. Dopiero teraz ktoś z nich wychodzi.", "Has kept the crypts for two hundred years. Only now does anyone come out."},
    {"Płacze za każdym, kto zginie we mgle. Ma dużo pracy.", "Weeps for everyone who dies in the fog. She is kept busy."},
    {"Zna z imienia każdego zmarłego, którego podnosi.", "Knows by name every dead man he raises."},
    {"Oddycha mgłą od trzydziestu lat. Mówi, że mgła mu odpowiada.", "Has breathed the fog for thirty years. Says the fog answers him."},
    {"Prowadzi dom Grotów od czterdziestu lat. Mgła nie zmieniła mu ani jednego nawyku.", "Has kept the Grot household for forty years. The fog has not changed a single one of his habits."},
    {"Uczył fechtunku trzy pokolenia Grotów. Każdy błąd wciąż poprawia ostrzem.", "Taught fencing to three generations of Grots. He still corrects every fault with the blade."},
    {"Wydaje bal co noc. Goście są ci sami od lat, choć żaden z nich już nie oddycha.", "Gives a ball every night. The guests have been the same for years, though none of them breathes any more."},
    {"Pan Domu Grotów. Płaci kultowi za ciszę, a mgle za młodość.", "Master of the House of Grot. He pays the cult for silence, and the fog for youth."},
};
// clang-format on

} // namespace

// Hands out the table above as a view, so no row is copied. In each row the Polish text comes
// first and the English second, and Loc::EnglishPairs reads a row's Pl and En in that order.
// Loc::T looks a text up by the whole Polish literal, so a key must match the calling code to the
// last byte: a changed comma, a „ ” pair typed as plain quotes or a lost final stop makes it
// another key. The lookup then misses, the Polish text is shown in English too, and the text is
// added to Missing().
std::span<const Row> Lore() {
    // The array turns into a span that carries its own length, so a row added above is included
    // with no count to update. Rows is a constexpr array at namespace scope: it lives as long as
    // the program, and the span stays valid after the return. The unnamed namespace keeps the name
    // Rows private to this source file, which lets another group use the same name for its own
    // table. Several rows share terms, such as mistite for mglit, so a new wording for one has to
    // be carried through the others.
    return Rows;
}

} // namespace Taluma::Core::Texts::En
