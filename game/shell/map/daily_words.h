// The daily screens' plain words: the rift button and page (enemies, medals, the table's head,
// place and note, the enter word) and the quests button and cards (pay, go-to words, the done
// line), with the countdown clock both pages share.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/combat_messages.h"
#include "core/rules/combat/rift.h"
#include "core/rules/game/character_state.h"

namespace Taluma::Game::Shell::DailyWords {

using Core::Game::CharacterState;

// Time to a reset: "{0} h {1} min" from an hour, "{0} min" from a minute, else "{0} s" (at
// least 1). Not translated.
std::string Clock(int64_t ms);

// --- The rift.
inline constexpr int32_t RiftTeaserStage = 10;
inline constexpr const char* CurseInk = "8a2420";
inline constexpr const char* BoonInk = "1c5e56";

struct RiftButton {
    bool Shown = false;
    bool Locked = false;
    std::string Sub;
    bool Dim = false;
    bool Glow = false; // pulses violet
};
RiftButton RiftButtonOf(const CharacterState& c, bool unlocked, int32_t day, int64_t resetMs);
std::string RiftAbout(int32_t level, size_t waves);
// Normal enemies once each in order of first appearance, then the elite's line.
std::string RiftEnemies(const Core::Combat::RiftDef& r);
std::string RiftBest(int32_t bestTicks);
// Medal i (0 bronze .. 2 gold): what it needs and what it pays.
std::string MedalTime(int32_t i, int32_t par);
std::string MedalPay(int32_t i, int32_t level, bool earned);
std::string MaterialsWord(int64_t n);
std::string TableHead(int32_t tier);
// The rows of the day's table, none for a status of another day.
std::span<const Core::Net::RiftScore> TableRows(const std::optional<Core::Net::RiftStatusMsg>& s,
                                                int32_t day);
std::string TablePlace(const std::optional<Core::Net::RiftStatusMsg>& s, int32_t day);
// The note in place of an empty table; none when there are rows.
std::optional<std::string> TableNote(const std::optional<Core::Net::RiftStatusMsg>& s, int32_t day,
                                     bool online);
std::string EnterWord(int32_t left);

// --- The daily quests.
inline constexpr int32_t QuestsTeaserStage = 3;

struct QuestButton {
    bool Shown = false;
    bool Locked = false;
    std::string Sub;
    bool Dim = false;
    bool Glow = false;
};
QuestButton QuestButtonOf(const CharacterState& c, bool unlocked,
                          std::span<const Core::Game::QuestProgress> today, int64_t resetMs);
std::string QuestIcon(std::string_view id);
std::string QuestPay(bool claimed, const Core::Game::ChestContents& pay);
// "{region}-{position}", untranslated.
std::string StageLabel(int32_t stage);
// From the highest stage down, the first whose place in its region is a multiple of five.
int32_t LastElite(const CharacterState& c);

// Where an unfinished quest leads.
enum class WayKind { None, Stage, Rift, Forge };
struct Way {
    WayKind Kind = WayKind::None;
    int32_t Stage = 0;
    std::string Word;
};
Way WayOf(const CharacterState& c, const Core::Game::QuestProgress& q);

// Ids of today's quests that reached their target, claimed ones included.
std::vector<std::string> DoneIds(std::span<const Core::Game::QuestProgress> today);
// The toast of newly finished quests; none for no known id.
std::optional<std::string> DoneLine(std::span<const std::string> ids);
std::string CasketLine(bool paid);
std::string SwapNote(int32_t rerollsLeft);

} // namespace Taluma::Game::Shell::DailyWords
