// A character with every part filled and a full bag, shared by the wire's tests and benchmarks.
#pragma once

#include <string>

#include "core/rules/game/character_state.h"

namespace WireTest {

// Builds the same character on each call from fixed numbers and the loop index, with no
// randomness, so tests can compare copies and encoded bytes exactly. The bag takes its size from
// the argument, and its items vary by remainders of their index, which mixes null, empty and
// filled parts in one character. Tests that need a special case change the result afterwards.
inline Taluma::Core::Game::CharacterState FullCharacter(int bagSize = 100) {
    using namespace Taluma::Core;
    Game::CharacterState c;
    c.Id = 41;
    c.WorldId = 2;
    c.Name = "Łucja z Portu";
    c.Level = 37;
    c.Xp = 123456789012LL;
    c.Gold = 98765;
    c.Stats = {12, 30, 9, 5, 22, 7};
    c.HighestStage = 57;
    c.Chest.FillingSinceMs = 1700000000000;
    c.Chest.BankedMinutes = 33;
    c.Female = true;
    c.OutfitColors = {3, -1, 17, 132};
    // One entry for each of the 57 stages that HighestStage names.
    c.StageStars = Array<int32_t>(57, 3);
    c.StageMarks = Array<int32_t>(57, 5);
    for (int i = 0; i < bagSize; ++i) {
        Items::ItemState item;
        item.Uid = i + 1;
        item.Base = "base_" + std::to_string(i % 17);
        item.Level = 30 + i % 7;
        item.Rarity = static_cast<Items::Rarity>(i % 5);
        // Item 30 with a = 3 gets kind 33 % 32 = 1 and value 0.125 * 33 = 4.125. Multiples of an
        // eighth are exact in binary, so equality checks need no tolerance.
        for (int a = 0; a < 4; ++a)
            item.Affixes.push_back({static_cast<Items::AffixKind>((i + a) % 32), 0.125 * (a + i)});
        item.Upgrade = i % 16;
        // Falls on the items whose rarity number is 4; the others hold a null text, not an empty
        // one.
        item.Effect = i % 5 == 4 ? Text("legendary_ember") : Text::Null();
        item.Locked = i % 3 == 0;
        // Items 0, 9, 18 and so on carry one offer, the rest an empty list that is not null.
        item.Offer =
            i % 9 == 0 ? List<Items::Affix>{{Items::AffixKind::Luck, 2.5}} : List<Items::Affix>::Empty();
        c.Inventory.push_back(item);
    }
    // Fixed uids: with a bag of fewer than 8 items, some of them name no item in it.
    c.Equipped = {1, 2, 3, 4, 5, 6, 7, 8, 0};
    // Uids run from 1 to bagSize, so this is the first free one.
    c.NextItemUid = bagSize + 1;
    // Holds a null and an empty text side by side, which the wire must keep apart.
    c.Loadouts.push_back({3, {"skill_dead_eye", "skill_explosive_round", Text::Null(), ""}});
    c.Materials = 4400;
    c.PathMasteryXp = {0, 0, 0, 77777, 0, 0};
    c.SkillRules.push_back({"skill_dead_eye", Combat::AutoRuleKind::HpBelow, 40});
    c.Passives.push_back({"fire_keystone", 2});
    c.Rift = {20455, 2, 1900, 3, 4};
    c.Quests.Day = 20455;
    c.Quests.Quests.push_back({"quest_kill", Text::Null(), 20, 7, false});
    c.Quests.Seen = {"quest_kill", "quest_dodge"};
    c.Chronicle.Wins = 300;
    c.Chronicle.Bestiary.push_back({"rat_swarm", 1200});
    c.Chronicle.ItemsFound = {10, 9, 8, 7, 6};
    c.Elixirs.push_back({"elixir_vigil", 3});
    return c;
}

} // namespace WireTest
