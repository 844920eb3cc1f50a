// Glossary texts: fallbacks for unknown kinds and the numbers placed in the tonic lines.
#include <gtest/gtest.h>

#include "core/rules/combat/glossary.h"
#include "core/rules/game/alchemy.h"

using namespace Taluma::Core::Combat;

TEST(Glossary, UnknownKindsFallBack) {
    // The name of Curse doubles as the fallback. Values cast from 42 and -1 have no text of their
    // own, so one beyond each end is tried, and both must read as Curse. Shock keeps its own name,
    // which shows that the fallback does not swallow known kinds.
    EXPECT_EQ(Glossary::StatusName(StatusKind::Curse), "Klątwa");
    EXPECT_EQ(Glossary::StatusName(static_cast<StatusKind>(42)), "Klątwa");
    EXPECT_EQ(Glossary::Status(static_cast<StatusKind>(-1)), Glossary::Status(StatusKind::Curse));
    EXPECT_EQ(Glossary::StatusName(StatusKind::Shock), "Iskra");
    const std::string plain = "Zwykłe ciosy. Na nie działa obrona, zdrowie i szansa na unik.";
    EXPECT_EQ(Glossary::Intent(IntentKind::None, false), plain);
    // An attack gives the plain text even with the flag set, whereas the text for Cast changes
    // with the flag.
    EXPECT_EQ(Glossary::Intent(IntentKind::Attack, true), plain);
    EXPECT_EQ(Glossary::Intent(static_cast<IntentKind>(9), false), plain);
    EXPECT_NE(Glossary::Intent(IntentKind::Cast, true), Glossary::Intent(IntentKind::Cast, false));
    EXPECT_NE(Glossary::IntoGuard(true), Glossary::IntoGuard(false));
}

TEST(Glossary, TonicLinesPlaceTheirNumbers) {
    // The healing shown is 30 × (1 + bonus): 0.5 gives 45, and 0.25 gives 37.5, which is shown as
    // 38, so a half is rounded up.
    const std::pair<double, const char*> cases[] = {{0, "30"}, {0.5, "45"}, {0.25, "38"}};
    for (auto [bonus, shown] : cases)
        EXPECT_EQ(Glossary::Tonic(bonus), std::string("Leczy ") + shown +
                                              "% zdrowia. Następny tonik po 8 s. Walka bez toników to jedna "
                                              "gwiazdka więcej.")
            << bonus;
    EXPECT_EQ(Glossary::ZealTonic(), "Napełnia Zapał do pełna: umiejętności od razu. Następny tonik po 8 s.");
    EXPECT_EQ(Glossary::Elixir(nullptr), "");
    // With an empty list the loop below would pass without checking a single elixir.
    ASSERT_FALSE(Taluma::Core::Game::Alchemy::All().empty());
    for (const Taluma::Core::Game::ElixirDef& e : Taluma::Core::Game::Alchemy::All())
        EXPECT_EQ(Glossary::Elixir(&e),
                  e.EffectPl + " Pomaga na " + e.AgainstPl + ". Wypity przed walką, działa do jej końca.")
            << e.Id;
}
