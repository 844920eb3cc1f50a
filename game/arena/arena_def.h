// What arena a stage or a daily rift is fought in: its seed, layout, mood and boss landmark, and
// the look of each campaign region.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/combat/combat_records.h"
#include "core/rules/combat/enemy_def.h"

namespace Taluma::Game::Arena {

struct ArenaDef {
    // Empty: the builder picks one of the kit's layouts with the seed.
    std::string Layout;
    uint32_t Seed = 0;
    // Empty: the builder picks a mood with the seed.
    std::string Mood;
    // The moods that suit the region; steers the seeded choice.
    std::vector<std::string> MoodPool;
    // A boss stage's landmark; the builder looks for the piece "Prop_" + this name.
    std::string Landmark;

    using Predicate = bool (*)(const Core::Combat::StageDef&);

    struct RegionLook {
        std::string Kit;
        std::string Open;
        std::string Landmark;
        std::vector<std::string> Plain;
        std::string Special;
        Predicate Marked = nullptr;
    };

    static constexpr std::string_view RiftMood = "rift";

    // Index 0 is region 1.
    static const std::array<RegionLook, 6>& Looks();
    // Regions outside 1..6 get the first look.
    static const RegionLook& LookOf(int region);
    static std::string KitOf(std::string_view arenaId);
    static ArenaDef ForStage(std::string_view stageId, std::string_view layout = {},
                             std::string_view mood = {});
    static ArenaDef ForRift(int region, int day);
    static std::string RiftId(int region, int day);
    // FNV-1a over the UTF-16 code units of the text.
    static uint32_t SeedOf(std::string_view text);

    static bool CultHolds(const Core::Combat::StageDef& stage);
    static bool AcidStands(const Core::Combat::StageDef& stage);
    static bool ForgeBurns(const Core::Combat::StageDef& stage);
    static bool RitualHolds(const Core::Combat::StageDef& stage);
    static bool BallHolds(const Core::Combat::StageDef& stage);
    static bool DeepRises(const Core::Combat::StageDef& stage);
    static bool CallsUp(const Core::Combat::EnemyDef& enemy, std::string_view id);
};

} // namespace Taluma::Game::Arena
