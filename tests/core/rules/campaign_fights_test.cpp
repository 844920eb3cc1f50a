// Campaign fights pinned as the SHA-256 of their whole trace: every stage, three paths and six
// seeds, the reference hero of the stage and nothing more. An independent implementation of the
// rules reproduced each trace event for event and frame for frame, so any change to one of them
// is a change of the rules. The stages are checked in blocks so that the blocks run in parallel.
#include <array>
#include <charconv>
#include <fstream>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sstream>
#include <string>
#include <vector>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/combat_sim.h"
#include "core/rules/combat/reference_hero.h"

namespace Taluma::Core::Combat {
namespace {

constexpr int MaxSteps = 100000;
constexpr int StagesPerBlock = 10;

struct Pinned {
    int Stage = 0;
    int Path = 0;
    uint64_t Seed = 0;
    size_t Records = 0; // the trace's lines other than frames: the events and the end
    std::string End;    // "outcome tick stars"
    std::string Sha256;
};

const std::vector<Pinned>& Table() {
    static const std::vector<Pinned> rows = [] {
        std::vector<Pinned> out;
        std::ifstream in(TALUMA_CAMPAIGN_FIGHTS);
        std::string line;
        std::getline(in, line); // the header
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            Pinned p;
            std::string end[3];
            fields >> p.Stage >> p.Path >> p.Seed >> p.Records >> end[0] >> end[1] >> end[2] >> p.Sha256;
            if (!fields)
                ADD_FAILURE() << "unreadable row: " << line;
            p.End = end[0] + " " + end[1] + " " + end[2];
            out.push_back(std::move(p));
        }
        return out;
    }();
    return rows;
}

void Hex(std::string& out, unsigned char byte) {
    static constexpr char digits[] = "0123456789abcdef";
    out.push_back(digits[byte >> 4]);
    out.push_back(digits[byte & 15]);
}

// The text that is hashed: one line a record, fields split by one space.
class Trace {
public:
    void Number(int64_t v) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
        _text.push_back(' ');
        _text.append(digits, end);
    }
    void Word(std::string_view w) {
        if (!_text.empty() && _text.back() != '\n')
            _text.push_back(' ');
        _text.append(w);
    }
    void List(const Array<int32_t>& values) {
        _text.push_back(' ');
        for (size_t i = 0; i < values.size(); ++i) {
            if (i > 0)
                _text.push_back(',');
            char digits[12];
            _text.append(digits, std::to_chars(digits, digits + sizeof digits, values[i]).ptr);
        }
    }
    // A JSON string, or null.
    void Json(const Core::Text& t) {
        if (t.IsNull()) {
            Word("null");
            return;
        }
        // The short escapes JSON has; other control characters as \u00XX.
        static constexpr std::string_view escaped = "\"\\\b\f\n\r\t", letters = "\"\\bfnrt";
        _text.append(" \"");
        for (unsigned char c : t.str()) {
            if (const size_t k = escaped.find(static_cast<char>(c)); k != std::string_view::npos) {
                _text.push_back('\\');
                _text.push_back(letters[k]);
            } else if (c < 0x20) {
                _text.append("\\u00");
                Hex(_text, c);
            } else {
                _text.push_back(static_cast<char>(c));
            }
        }
        _text.push_back('"');
    }
    void EndLine() { _text.push_back('\n'); }

    void Events(const std::vector<CombatEvent>& events) {
        for (const auto& e : events) {
            Word("E");
            for (int v : {static_cast<int>(e.Kind), e.Tick, e.Source, e.Target, e.A, e.B, e.C, e.D, e.Flags})
                Number(v);
            Json(e.Text);
            EndLine();
        }
    }
    void Frame(int tick, const HeroFrame& f) {
        Word("F");
        for (int v : {tick, f.Hp, f.MaxHp, f.Shield, f.Zeal, f.Ammo, f.Drum, f.ReloadLeft, f.Ult,
                      f.DodgeCooldown, f.PotionCooldown, f.DodgeWindow ? 1 : 0})
            Number(v);
        List(f.Cooldowns);
        List(f.Potions);
        for (int v : {f.TargetId, f.Auto ? 1 : 0, f.Garda ? 1 : 0, f.GardaLeft})
            Number(v);
        EndLine();
    }

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

std::string Sha256Hex(const std::string& text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    EXPECT_EQ(EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr), 1);
    std::string out;
    for (unsigned int i = 0; i < size; ++i)
        Hex(out, digest[i]);
    return out;
}

struct Fought {
    size_t Records = 0;
    std::string End;
    std::string Sha256;
};

// Exactly as every driver runs a fight: step, take the events, take the frame.
Fought Fight(const Pinned& p) {
    CombatSetup setup;
    setup.Stage = Campaign::Stage(p.Stage);
    setup.Hero = HeroBuilder::Reference(setup.Stage.PlayerLevel, static_cast<Items::WeaponPath>(p.Path));
    CombatSim sim(setup, p.Seed);
    Trace trace;
    Fought out;
    // One buffer for the whole fight, as the drivers keep it: each take hands the batch before
    // back, and its texts are reused by later events.
    std::vector<CombatEvent> events;
    for (int steps = 0; sim.Outcome == CombatOutcome::Running && steps < MaxSteps; ++steps) {
        sim.Step();
        sim.TakeEvents(events);
        out.Records += events.size();
        trace.Events(events);
        if (const HeroFrame* frame = sim.TakeFrame())
            trace.Frame(sim.Tick, *frame);
    }
    sim.TakeEvents(events);
    out.Records += events.size() + 1;
    trace.Events(events);
    trace.Word("END");
    trace.Number(static_cast<int>(sim.Outcome));
    trace.Number(sim.Tick);
    trace.Number(sim.Stars);
    trace.EndLine();
    out.End = std::to_string(static_cast<int>(sim.Outcome)) + " " + std::to_string(sim.Tick) + " " +
              std::to_string(sim.Stars);
    out.Sha256 = Sha256Hex(trace.Text());
    return out;
}

TEST(CampaignFightTable, CoversEveryStagePathAndSeed) {
    const auto& rows = Table();
    ASSERT_EQ(rows.size(), 2160u);
    std::vector<int> seen(Campaign::Stages + 1, 0);
    for (const auto& r : rows) {
        ASSERT_TRUE(r.Stage >= 1 && r.Stage <= Campaign::Stages) << r.Stage;
        EXPECT_TRUE(r.Path == 0 || r.Path == 2 || r.Path == 3) << r.Path;
        EXPECT_TRUE(r.Seed >= 1 && r.Seed <= 6) << r.Seed;
        EXPECT_EQ(r.Sha256.size(), 64u);
        seen[r.Stage] += 1;
    }
    for (int stage = 1; stage <= Campaign::Stages; ++stage)
        EXPECT_EQ(seen[stage], 18) << "stage " << stage;
}

class CampaignFights : public testing::TestWithParam<int> {};

TEST_P(CampaignFights, EveryTraceHasItsPinnedDigest) {
    const int first = GetParam() * StagesPerBlock + 1;
    int checked = 0;
    for (const auto& p : Table()) {
        if (p.Stage < first || p.Stage >= first + StagesPerBlock)
            continue;
        const Fought f = Fight(p);
        ++checked;
        const auto where = testing::Message()
                           << "stage " << p.Stage << ", path " << p.Path << ", seed " << p.Seed;
        EXPECT_EQ(f.Records, p.Records) << where;
        EXPECT_EQ(f.End, p.End) << where;
        EXPECT_EQ(f.Sha256, p.Sha256) << where;
    }
    EXPECT_EQ(checked, StagesPerBlock * 18);
}

INSTANTIATE_TEST_SUITE_P(Stages, CampaignFights, testing::Range(0, Campaign::Stages / StagesPerBlock),
                         [](const testing::TestParamInfo<int>& info) {
                             const int first = info.param * StagesPerBlock + 1;
                             return "From" + std::to_string(first) + "To" +
                                    std::to_string(first + StagesPerBlock - 1);
                         });

} // namespace
} // namespace Taluma::Core::Combat
