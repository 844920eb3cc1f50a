// Glossary texts of the fight.
#include "core/rules/combat/glossary.h"

#include "core/rules/game/alchemy.h"
#include "core/text/loc.h"

namespace Taluma::Core::Combat::Glossary {

namespace {

// The fight's tonic: heals this share of max hp, then waits 80 ticks of 100 ms.
constexpr double HealthTonicShare = 0.3;
// 80 ticks of 100 ms make 8 s. Both tonic texts print this constant, so it has to change together
// with the fight's wait.
constexpr int TonicCooldownSeconds = 8;

} // namespace

// Every kind without its own case is named a curse, so a newly added status would show as one
// until it gets a case here. Status has the same default, which keeps name and description in
// step.
std::string StatusName(StatusKind kind) {
    switch (kind) {
    case StatusKind::Burn:
        return Loc::T("Podpalenie");
    case StatusKind::Acid:
        return Loc::T("Kwas");
    case StatusKind::Frost:
        return Loc::T("Mróz");
    case StatusKind::Shock:
        return Loc::T("Iskra");
    case StatusKind::Bleed:
        return Loc::T("Krwawienie");
    case StatusKind::Stun:
        return Loc::T("Ogłuszenie");
    default:
        return Loc::T("Klątwa");
    }
}

// The percentages, durations and stack counts are written into the sentences and not read from the
// combat rules, so a balance change must be repeated here by hand.
std::string Status(StatusKind kind) {
    switch (kind) {
    case StatusKind::Burn:
        return Loc::T("Pali co sekundę. Wróg, który płonie, leczy się o połowę słabiej.");
    case StatusKind::Acid:
        return Loc::T("Obrona słabsza o 40%: każdy cios wchodzi głębiej.");
    case StatusKind::Frost:
        return Loc::T("Zamachy trwają o połowę dłużej. Trzy kumulacje zamrażają na sekundę.");
    case StatusKind::Shock:
        return Loc::T("Iskra.");
    case StatusKind::Bleed:
        return Loc::T("Rani co sekundę, mocniej z każdą kumulacją. Wróg, który krwawi, leczy się o połowę "
                      "słabiej.");
    case StatusKind::Stun:
        return Loc::T("Nie może nic zrobić, a jego zamach czeka do końca ogłuszenia.");
    default:
        return Loc::T("Przyjmuje o 20% więcej obrażeń i leczy się o połowę słabiej.");
    }
}

// Gives the advice for an announced move. `unavoidable` matters for Cast alone, where it drops the
// hint to dodge; a Heavy move gets the dodge advice whatever the flag says.
std::string Intent(IntentKind kind, bool unavoidable) {
    switch (kind) {
    case IntentKind::Heavy:
        return Loc::T("Mocny cios. Zrób Unik, gdy pierścień wokół Uniku zrobi się turkusowy, a chybi.");
    case IntentKind::Cast:
        return unavoidable
                   ? Loc::T("Zaklęcie, którego nie da się uniknąć. Przerwij je umiejętnością, która "
                            "przerywa.")
                   : Loc::T("Zaklęcie. Przerwij je umiejętnością, która przerywa, albo zrób Unik w porę.");
    case IntentKind::Buff:
        return Loc::T("Wzmacnia innych wrogów. Przerwij albo skup ogień na nim.");
    case IntentKind::Heal:
        return Loc::T("Leczy. Przerwij, a ogień i krwawienie osłabią leczenie o połowę.");
    // Plain attacks land here, as does any kind without a case above.
    default:
        return Loc::T("Zwykłe ciosy. Na nie działa obrona, zdrowie i szansa na unik.");
    }
}

std::string GuardName() {
    return Loc::T("Garda");
}

std::string Guard() {
    return Loc::T(
        "Paruje każdy bezpośredni cios, a szermierz walczy dalej. Bij wtedy kogoś innego albo rozbij "
        "gardę przerwaniem. Krwawienie i ogień przechodzą. Pojedynczy cios ręką w gardę dostaje "
        "ripostę.");
}

// Covers the moment before the guard is up, when an interrupt still prevents it; Guard describes
// the guard once it stands.
std::string GuardRising() {
    return Loc::T("Staje w gardzie: zaraz sparuje każdy cios. Przerwij teraz albo bij kogoś innego, aż garda "
                  "opadnie.");
}

// `single` chooses between the warning for one target, which also mentions the riposte, and the
// one for a blow where everyone in range is guarding.
std::string IntoGuard(bool single) {
    return single ? Loc::T("Cel stoi w gardzie: ten cios zostanie sparowany, a szermierz odpowie ripostą. "
                           "Wybierz innego wroga albo przerwij gardę.")
                  : Loc::T("Wszyscy w zasięgu stoją w gardzie: każdy cios zostanie sparowany.");
}

std::string TonicName() {
    return Loc::T("Tonik zdrowia");
}

std::string ZealTonicName() {
    return Loc::T("Tonik Zapału");
}

// `potionBonus` is a fraction that scales the base share and is not added to it: 0.2 gives 1.2 *
// 0.3 * 100 = 36 percent, where adding would give 50.
std::string Tonic(double potionBonus) {
    const double percent = (1 + potionBonus) * HealthTonicShare * 100;
    return Loc::F(
        "Leczy {0:0}% zdrowia. Następny tonik po {1} s. Walka bez toników to jedna gwiazdka więcej.", percent,
        TonicCooldownSeconds);
}

std::string ZealTonic() {
    return Loc::F("Napełnia Zapał do pełna: umiejętności od razu. Następny tonik po {0} s.",
                  TonicCooldownSeconds);
}

std::string Elixir(const Game::ElixirDef* e) {
    // No elixir gives an empty text; the check must come first because the line below reads
    // through the pointer.
    if (e == nullptr)
        return {};
    return Loc::F("{0} Pomaga na {1}. Wypity przed walką, działa do jej końca.", e->Effect(), e->Against());
}

} // namespace Taluma::Core::Combat::Glossary
