// The nine kinds of daily quest.
#include <vector>

#include "core/rules/game/quests.h"
#include "core/text/loc.h"

namespace Taluma::Core::Game {

// Keeps the fixed list of quest definitions and finds one by id. The list is built on the first
// call to All and not changed later, so pointers from Get stay valid while the program runs. Names
// and texts are stored as source strings and go through Loc when read.
std::string_view QuestDef::Name() const {
    return Loc::T("quest", NamePl);
}

// The placeholders are still in the result; Quests::Text is the one that fills them in.
std::string_view QuestDef::Text() const {
    return Loc::T(TextPl);
}

namespace QuestDB {

std::span<const QuestDef> All() {
    using G = QuestGoal;
    // Fields left out take the QuestDef defaults. Kills and Bounty leave Count at 0 because
    // Quests::Make works out their target from the hero's stages.
    static const std::vector<QuestDef> table = {
        {.Id = std::string(Wins),
         .Goal = G::Wins,
         .NamePl = "Patrol",
         .TextPl = "Wygraj {0} walk w kampanii.",
         .Count = 5},
        {.Id = std::string(Kills),
         .Goal = G::Kills,
         .NamePl = "Łowy",
         .TextPl = "Pokonaj {0} wrogów w kampanii lub w Wyrwie."},
        {.Id = std::string(Bounty),
         .Goal = G::Bounty,
         .NamePl = "List gończy",
         .TextPl = "{1}: pokonaj {0}."},
        {.Id = std::string(Stars),
         .Goal = G::ThreeStars,
         .NamePl = "Czysta robota",
         .TextPl = "Wygraj {0} walki z kompletem gwiazdek.",
         .Count = 3},
        {.Id = std::string(Elites),
         .Goal = G::Elites,
         .NamePl = "Łowca elit",
         .TextPl = "Wygraj {0} razy etap elity lub bossa.",
         .Count = 2},
        {.Id = std::string(Rift),
         .Goal = G::Rift,
         .NamePl = "Przez Wyrwę",
         .TextPl = "Przejdź dzisiejszą Wyrwę.",
         .Count = 1},
        {.Id = std::string(Dodges),
         .Goal = G::HandDodges,
         .NamePl = "Ręka łowcy",
         .TextPl = "Unik ręką tuż przed ciężkim ciosem: {0} razy.",
         .Count = 3,
         .Hand = true,
         .From = 20,
         .Weight = Rare},
        {.Id = std::string(Ultimates),
         .Goal = G::HandUltimates,
         .NamePl = "Popis",
         .TextPl = "Odpal ultimate ręką {0} razy.",
         .Count = 3,
         .Hand = true,
         .Weight = Rare},
        {.Id = std::string(Forge),
         .Goal = G::Upgrades,
         .NamePl = "U Kowala",
         .TextPl = "Spróbuj ulepszyć u Kowala któryś z noszonych przedmiotów.",
         .Count = 1},
    };
    return table;
}

// Returns null for an unknown id, so callers holding a stored quest id must test the result.
const QuestDef* Get(std::string_view id) {
    for (const QuestDef& d : All())
        if (d.Id == id)
            return &d;
    return nullptr;
}

} // namespace QuestDB

} // namespace Taluma::Core::Game
