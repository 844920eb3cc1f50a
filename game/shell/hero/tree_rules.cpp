// The passive tree's node states, card texts, add refusals and field layout.
#include "game/shell/hero/tree_rules.h"

#include <algorithm>

#include "core/text/loc.h"
#include "game/service/refusals.h"
#include "game/shell/hero/hero_texts.h"

namespace Taluma::Game::Shell::TreeRules {

namespace Loc = Core::Loc;
namespace PassiveDB = Core::Game::PassiveDB;
using Core::Game::ErrorCode;
using Core::Game::PassiveKind;
using Core::Items::WeaponPath;

namespace {
// Answers what the passive tree page needs to know about a node and where to draw it, reading the
// character and the passive tables and changing neither. The first group of functions turns rank,
// points above and the path's chosen keystone into a state or a sentence. The second is plain
// geometry: LayField fits the field to a height, and its result must be passed to RowY and
// LinkAbove so that nodes and links agree.
WeaponPath PathOf(const PassiveNode& n) {
    return static_cast<WeaponPath>(n.Path);
}
bool IsKeystone(const PassiveNode& n) {
    return n.Kind == PassiveKind::Keystone;
}
} // namespace

NodeState StateOf(const CharacterState& c, const PassiveNode& node) {
    NodeState s;
    s.Rank = PassiveDB::RankOf(c, node.Id);
    // Keeps an out-of-range row from indexing outside Require.
    const int row = std::clamp(node.Row, 0, PassiveDB::Rows - 1);
    s.Blocked = PassiveDB::Above(c, node) < PassiveDB::Require[row];
    // A path holds one keystone, so a keystone is open if it is the one taken or if none is. Once
    // one is taken, the others on that path close while it stays open. Free points and the highest
    // rank play no part here; AddRefusal covers adding.
    if (IsKeystone(node))
        s.Open = !s.Blocked && (s.Rank > 0 || PassiveDB::Keystone(c, PathOf(node)) == nullptr);
    else
        s.Open = !s.Blocked;
    return s;
}

std::string SubLine(const CharacterState& c, const PassiveNode& node) {
    const std::string line = std::string(PassiveDB::BranchName(PathOf(node), node.Branch)) + " · ";
    if (IsKeystone(node))
        return line + Loc::T("zwornik");
    return line + Loc::F("ranga {0}/{1}", PassiveDB::RankOf(c, node.Id), node.MaxRank);
}

std::string NowText(const CharacterState& c, const PassiveNode& node) {
    if (IsKeystone(node))
        return std::string(node.Text());
    // An unlearned node shows its first rank instead of an empty effect, which is what the line
    // from NextText for rank 0 refers to.
    return HeroText::NodeEffect(node, std::max(1, PassiveDB::RankOf(c, node.Id)), c.Level);
}

std::string NextText(const CharacterState& c, const PassiveNode& node) {
    if (IsKeystone(node))
        return {};
    const int q = PassiveDB::RankOf(c, node.Id);
    if (q <= 0)
        return std::string(Loc::T("Tyle da pierwsza ranga."));
    // With a highest rank of 3, rank 2 previews rank 3, and rank 3 falls through to the last line.
    if (q < node.MaxRank)
        return Loc::F("Następna ranga: {0}", HeroText::NodeEffect(node, q + 1, c.Level));
    return std::string(Loc::T("Najwyższa ranga."));
}

// The first case that fits wins, so the order matters. Another keystone already taken is reported
// before missing points above, because more points wouldn't open this one.
std::string NeedText(const CharacterState& c, const PassiveNode& node) {
    const int q = PassiveDB::RankOf(c, node.Id);
    const auto* chosen = PassiveDB::Keystone(c, PathOf(node));
    if (IsKeystone(node) && q > 0)
        return std::string(Loc::T("Wybrany zwornik tej ścieżki."));
    if (IsKeystone(node) && chosen && chosen->Id != node.Id)
        return Loc::F("Ścieżka ma już zwornik: {0}. Inny weźmiesz po resecie.", chosen->Name());
    const int row = std::clamp(node.Row, 0, PassiveDB::Rows - 1);
    const int above = PassiveDB::Above(c, node);
    if (above < PassiveDB::Require[row])
        return Loc::F("Wymaga {0} punktów wyżej w tej gałęzi (masz {1}).", PassiveDB::Require[row], above);
    // Comes before the free points check, so a finished node doesn't ask for points it can't use.
    if (q >= node.MaxRank)
        return {};
    if (PassiveDB::CanAdd(c, &node) == ErrorCode::NotEnoughPoints)
        return std::string(Loc::T("Nie masz wolnych punktów: punkt przychodzi co 2 poziomy maestrii."));
    if (IsKeystone(node))
        return std::string(Loc::T("Ścieżka bierze jeden zwornik."));
    if (node.Kind == PassiveKind::Affix)
        return std::string(Loc::T("Rośnie z poziomem postaci, jak afiksy przedmiotów."));
    return {};
}

std::string AddWord(const PassiveNode& node) {
    return std::string(IsKeystone(node) ? Loc::T("Weź zwornik") : Loc::T("Dodaj punkt"));
}

// An empty string means the point can be added.
std::string AddRefusal(const CharacterState& c, const PassiveNode& node) {
    ErrorCode code = PassiveDB::CanAdd(c, &node);
    if (code == ErrorCode::None)
        return {};
    // A node at its highest rank reads as closed, not as a malformed request.
    if (code == ErrorCode::BadRequest)
        code = ErrorCode::PassiveLocked;
    return Service::Refusals::Say(code);
}

std::string Title(WeaponPath path) {
    return Loc::F("Drzewko: {0}",
                  Core::Game::GameRules::LowerUtf8(HeroText::PathName(static_cast<int>(path))));
}

std::string ResetWord(const CharacterState& c, WeaponPath path) {
    // With nothing spent on the path there is nothing to pay for, so the button names no price.
    if (PassiveDB::Spent(c, path) == 0)
        return std::string(Loc::T("Rozdaj od nowa"));
    return Loc::F("Od nowa: {0} złota", Loc::Grouped(PassiveDB::ResetCost(c, path)));
}

Field LayField(float h) {
    Field f;
    // A low field is shrunk, but a tall one isn't enlarged; its extra height goes into the row
    // step instead.
    f.Scale = std::min(1.f, h / FieldHeight);
    // The height in units before scaling. A zero height gives a zero scale, and the fallback
    // avoids dividing by it.
    const float inner = f.Scale > 0 ? h / f.Scale : FieldHeight;
    // An inner height of 1242 gives a step of 200. The step stops growing at 1492 and stops
    // shrinking at 1102.
    f.Step = std::clamp((inner - 242) / 5, 172.f, 250.f);
    return f;
}

float RowY(const Field& f, int row) {
    // Rows run downwards: with a step of 200, row 0 is at -72 and row 1 at -272. The keystone row
    // sits 40 lower to make room for its larger node.
    return -72 - f.Step * static_cast<float>(row) - (row == PassiveDB::KeystoneRow ? 40.f : 0.f);
}

float ColumnX(int branch) {
    return Column * static_cast<float>(branch - 1);
}

// Reads the row before, so row must be at least 1.
Link LinkAbove(const Field& f, int row) {
    const float top = RowY(f, row - 1) - NodeSize / 2 - Under;
    const float half = row == PassiveDB::KeystoneRow ? KeystoneSize / 2 : NodeSize / 2;
    // The link ends 4 units inside the node's upper edge, so no gap shows between them.
    const float bottom = RowY(f, row) + half - 4;
    Link l;
    // If the rows are too close for a link, its height is 0, not negative.
    l.Height = std::max(0.f, top - bottom);
    l.Y = (top + bottom) / 2;
    return l;
}

float PipX(int i, int n) {
    const float width = static_cast<float>(n) * PipSize + static_cast<float>(n - 1) * PipGap;
    // Centres the row of pips on 0. Three pips of size 10 with a gap of 4 are 38 wide and land at
    // -14, 0 and 14.
    return -width / 2 + PipSize / 2 + (PipSize + PipGap) * static_cast<float>(i);
}

} // namespace Taluma::Game::Shell::TreeRules
