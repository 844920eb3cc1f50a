// Making, placing, drawing and removing the enemy plates.
#include "game/hud/enemy_plates.h"

#include <algorithm>
#include <cmath>

#include "core/rules/combat/glossary.h"
#include "core/text/loc.h"
#include "engine/render/color.h"
#include "engine/ui/row.h"
#include "game/hud/trail.h"

namespace Taluma::Game::Hud {

namespace Loc = Core::Texts::Loc;
namespace Glossary = Core::Combat::Glossary;
using Engine::Render::Clamp01;
using Engine::Render::Lerp;
using Engine::Render::WithAlpha;
using Engine::Ui::ImageType;
using Kit::Colored;

namespace {
// Keeps one plate per enemy id, places it over the fight and draws life, cast, guard and statuses
// on it. EnemyPlates::Render first lowers plates that reach above the floor and spreads them
// apart, then makes missing views, draws each one and erases those whose enemy has left the
// record. Lowering writes into the record's anchors, so it has to come before the drawing that
// reads them. PlateView builds its nodes once and afterwards only changes them, remembering some
// last values to avoid needless sprite lookups.
const Color Trail{0.918f, 0.875f, 0.784f, 0.55f};

} // namespace

// Root's position is its bottom middle, counted from the layer's bottom left, and it starts
// transparent so that Render fades it in. The other parts hang from Root's centre.
PlateView::PlateView(CombatHud& hud, Node& layer, int id) : _hud(hud) {
    const UiSkin& sk = hud.Sk();
    Root = &Kit::Rect("Enemy" + std::to_string(id), layer, {0, 0}, {0, 0}, {0.5f, 0}, {0, 0}, {PW, 30});
    Root->Opacity = 0;
    Node& tap = hud.Box("Tap", *Root, {0, 20}, {236, 70});
    _body = &hud.Box("BodyTap", *Root, {0, 0}, {230, 250});
    for (Node* area : {&tap, _body}) {
        Kit::Press(*area, [&hud, id] { hud.TapEnemy(id); });
        // The enemy is looked up by id when the tip is asked for, since the records change between
        // frames. An enemy no longer there gives an empty title and text.
        hud.AddTip(*area, [&hud, id]() -> std::pair<std::string, std::string> {
            if (const HudState* s = hud.Drawn()) {
                for (const HudEnemy& e : s->Enemies) {
                    if (e.Id == id) {
                        return Tip(e);
                    }
                }
            }
            return {};
        });
    }
    Node& guardGlow = hud.Img("GuardGlow", *Root, "enemy_bar", {0, 0}, {238, 46}, ImageType::Sliced);
    _guardGlow = guardGlow.Image.get();
    _guardGlow->Color = {0, 0, 0, 0};
    Node& target = hud.Img("TargetGlow", *Root, "enemy_bar", {0, 0}, {230, 40}, ImageType::Sliced);
    _glow = target.Image.get();
    _glow->Color = {0, 0, 0, 0};
    auto hp = hud.FramedBar("Hp", *Root, "enemy_bar", "fill_crimson", {0, 0}, {208, 26},
                            {0.06f, 0.25f, 0.06f, 0.25f}, Trail);
    _hpGhost = hp.Trail;
    _hpFill = hp.Fill;
    _shield = &hud.FillImage(*hp.Box->Child("Channel"), "fill_teal", {0.9f, 0.95f, 1, 0.55f});
    _shield->FillAmount = 0;
    const float frameMultiplier = hp.Box->Child("Frame")->Image->PixelsPerUnitMultiplier;
    _glow->PixelsPerUnitMultiplier = 0.7f * frameMultiplier;
    _guardGlow->PixelsPerUnitMultiplier = _glow->PixelsPerUnitMultiplier;

    _castRow = &hud.Box("CastRow", *Root, {0, 30}, {PW, 30});
    // The trail colour is fully transparent because a cast bar shows no lagging trail.
    auto cast = hud.FramedBar("Cast", *_castRow, "cast_bar", "fill_violet", {4, 0}, {112, 18},
                              {0.06f, 0.22f, 0.06f, 0.22f}, {0, 0, 0, 0});
    _castFill = cast.Fill;
    _intentBack = &hud.Img("IntentBack", *_castRow, "slot_round", {-84, 0}, {46, 46});
    _intent = hud.Img("Intent", *_intentBack, "intent_attack", {0, 0}, {32, 32}).Image.get();
    hud.Img("Ring", *_intentBack, "roundel", {0, 0}, {50, 50}).Image->Color = UiSkin::Gold;
    _lands = &hud.Text("Lands", *_castRow, sk.Number, 26, UiSkin::Cream, {84, 0}, {60, 34});
    Kit::CombatBorder(*_lands, 0.3f, UiSkin::Soot);
    _castName = &hud.Text("CastName", *_castRow, sk.Title, 28, UiSkin::Cream, {0, 28}, {246, 46});
    Kit::CombatBorder(*_castName, 0.3f, UiSkin::Soot);
    _castName->Style.AutoSize = true;
    _castName->Style.MinSize = 26;
    _castName->Style.MaxSize = 28;
    _castRow->Active = false;

    _statusRow = &hud.Box("Statuses", *Root, {0, 31}, {PW, 30});
    _statusRow->Row = std::make_unique<Engine::Ui::Row>();
    _statusRow->Row->Spacing = 4;
    _statusRow->Row->FitContent = true;
    _guard = &hud.Img("GuardBack", *_statusRow, "slot_round", {0, 0}, {34, 34});
    hud.Img("Sabres", *_guard, CombatHud::GuardSprite, {0, 0}, {26, 26}).Image->Color = UiSkin::Steel;
    _guardTime = hud.Img("Time", *_guard, "roundel", {0, 0}, {38, 38}).Image.get();
    _guardTime->Type = ImageType::Filled;
    _guardTime->Fill = Engine::Ui::FillMethod::Radial;
    _guardTime->FillOrigin = 2;
    _guardTime->Color = UiSkin::Steel;
    _guard->Active = false;
    for (int i = 0; i < 6; ++i) {
        _statuses[static_cast<size_t>(i)] =
            &hud.Img("Status" + std::to_string(i), *_statusRow, "status_burn", {0, 0}, {30, 30});
        _statuses[static_cast<size_t>(i)]->Active = false;
    }
    _name = &hud.Text("Name", *Root, sk.Title, 30, UiSkin::GoldLight, {0, 34}, {276, 40});
    Kit::CombatBorder(*_name, 0.3f, UiSkin::Soot);
    // Text returns only the label, so the node is fetched by name to be moved and hidden.
    _nameNode = Root->Child("Name");
    _nameNode->Active = false;
}

// The plate owns its nodes in the tree: erasing a view from the map takes its bars and tap areas
// off the screen too.
PlateView::~PlateView() {
    if (Root) {
        Root->Active = false;
        Root->Tree().Destroy(*Root);
    }
}

int PlateView::StatusesShown() const {
    int n = 0;
    for (Node* s : _statuses) {
        n += s->Active ? 1 : 0;
    }
    return n;
}

void PlateView::Render(const HudEnemy& e, float dt, float clock, float w, float h) {
    const float target = e.Visible ? 1.0f : 0.0f;
    // Fades fully in or out in 0.2 of clock time, while presses below follow e.Visible at once, so
    // a fading plate cannot be tapped.
    _shown = target > _shown ? std::min(target, _shown + 5 * dt) : std::max(target, _shown - 5 * dt);
    Root->Opacity = _shown;
    Root->SubtreeHits = e.Visible;
    // Body is not lowered with Anchor, so this offset keeps the tap area over the enemy when the
    // floor pushes its plate down. With Body.y 0.5, Anchor.y 0.6 and h 2000 it is -200.
    _body->Pos = (e.Body - e.Anchor) * glm::vec2{w, h};

    const float frac = e.MaxHp <= 0 ? 0 : Clamp01(e.Hp / e.MaxHp);
    _hpFill->FillAmount = frac;
    const float p = Clamp01(e.HitPulse);
    // A full pulse gives {2.2, 2, 1.8}, brighter than the sprite's own colours; no pulse gives
    // plain white.
    _hpFill->Color = {1 + 1.2f * p, 1 + p, 1 + 0.8f * p, 1};
    StepTrail(frac, dt, 0.9f, _ghost, _hold);
    _hpGhost->FillAmount = _ghost;
    // Measured against MaxHp like the life fill and laid over it in the same channel: a shield of
    // 30 on 120 covers a quarter.
    _shield->FillAmount = e.MaxHp <= 0 ? 0 : Clamp01(e.Shield / e.MaxHp);

    // Root is 30 high and its children count from the centre, so 15 is its top edge. The status
    // row and name stack up from base, which a cast raises to 45, or to 73 when its name is shown.
    float base = 15;
    _castRow->Active = e.Cast > 0;
    if (e.Cast > 0) {
        _castRow->Pos = {0, 32};
        _castFill->FillAmount = e.Cast;
        if (e.GuardCast != _steelFill) {
            _steelFill = e.GuardCast;
            _castFill->Sprite = _hud.Sk().Get(e.GuardCast ? "fill_steel" : "fill_violet");
        }
        const bool heavy = e.Intent == IntentKind::Heavy;
        // Heavy wins over the other tints, and a guard cast keeps its steel sprite untinted even
        // when it is a Buff or Heal.
        const bool kind = e.Intent == IntentKind::Buff || e.Intent == IntentKind::Heal;
        _castFill->Color = heavy                    ? UiSkin::OxbloodLight
                           : (kind && !e.GuardCast) ? UiSkin::Heal
                                                    : Color{1, 1, 1, 1};
        Node* nameNode = _castRow->Child("CastName");
        nameNode->Active = !e.CastName.empty();
        _castName->Text = e.CastName.str();
        _castName->Color = heavy ? UiSkin::Danger : UiSkin::Cream;
        Node* landsNode = _castRow->Child("Lands");
        // Hidden near the end, where one decimal would read 0.0.
        landsNode->Active = e.LandsIn > 0.05f;
        _lands->Text = Loc::Number(e.LandsIn, "0.0");
        const bool dodgeable = heavy || e.Intent == IntentKind::Cast;
        _lands->Color = e.LandsIn <= 0.6f && dodgeable ? UiSkin::TealGlow : UiSkin::Cream;
        if (static_cast<int>(e.Intent) != _shownIntent || e.GuardCast != _shownGuard) {
            _shownIntent = static_cast<int>(e.Intent);
            _shownGuard = e.GuardCast;
            _intent->Sprite = _hud.Sk().Get(e.GuardCast ? std::string(CombatHud::GuardSprite)
                                                        : Kit::IntentSprite(static_cast<int>(e.Intent)));
        }
        const float pulse = 1 + 0.1f * std::sin((14 * e.Cast + 6) * clock);
        // The icon's scale swings between 0.9 and 1.1.
        _intentBack->Scale = {pulse, pulse};
        _intent->Color = heavy         ? Lerp(UiSkin::Cream, UiSkin::Danger, Clamp01(e.Cast))
                         : e.GuardCast ? UiSkin::Steel
                                       : UiSkin::Cream;
        base = e.CastName.empty() ? 45.0f : 73.0f;
    }

    _guard->Active = e.Guard > 0;
    // The lower bound of 0.1 keeps a zero GuardMax from being divided by.
    _guardTime->FillAmount = Clamp01(e.Guard / std::max(e.GuardMax, 0.1f));
    // Stun goes first and uses one of the six slots, so a stunned enemy with seven statuses shows
    // stun and its first five. Tip still lists them all.
    std::vector<StatusKind> shown;
    if (e.StunLeft > 0) {
        shown.push_back(StatusKind::Stun);
    }
    for (size_t i = 0; i < e.Statuses.size() && shown.size() < 6; ++i) {
        shown.push_back(e.Statuses[i]);
    }
    for (size_t i = 0; i < 6; ++i) {
        Node& slot = *_statuses[i];
        slot.Active = i < shown.size();
        if (slot.Active) {
            const int k = static_cast<int>(shown[i]);
            const std::string sprite = Kit::StatusSprite(k);
            if (!slot.Image->Sprite || slot.Image->Sprite->Name != sprite) {
                slot.Image->Sprite = _hud.Sk().Get(sprite);
            }
            slot.Image->Color = Kit::StatusColor(k);
        }
    }
    const int n = static_cast<int>(shown.size());
    _statusRow->Pos = {0, base + 16};
    _nameNode->Active = e.Elite;
    if (e.Elite) {
        _name->Text = e.Name.str();
        // A filled status row takes 32 above base, so the name moves over it: with a named cast
        // and a status its centre is at 73 + 32 + 18 = 123.
        const float y = (n > 0 || e.Guard > 0) ? base + 32 : base;
        _nameNode->Pos = {0, y + 18};
    }
    if (e.Guard > 0) {
        // The glow flickers faster once less than 0.6 of guard is left; its alpha runs from 0.6 to
        // 1.
        const float k = e.Guard < 0.6f ? 16.0f : 5.0f;
        _guardGlow->Color =
            WithAlpha(Lerp(UiSkin::Steel, {1, 1, 1, 1}, 0.35f), 0.8f + 0.2f * std::sin(k * clock));
    } else {
        _guardGlow->Color = {0, 0, 0, 0};
    }
    _glow->Color = e.Targeted ? WithAlpha(UiSkin::GoldLight, (0.6f + 0.4f * std::sin(4 * clock)) * 0.85f)
                              : Color{0, 0, 0, 0};
}

std::pair<std::string, std::string> PlateView::Tip(const HudEnemy& e) {
    std::string title = e.Name.str();
    if (!e.Rank.IsNull()) {
        title += " \xC2\xB7 " + e.Rank.str();
    }
    std::vector<std::string> lines;
    if (e.Guard > 0) {
        lines.push_back(Colored(UiSkin::Steel, Glossary::GuardName()) + ": " + Glossary::Guard());
    }
    // A plain cast by number, as with the statuses below: the HUD's enums and the combat rules'
    // enums must keep the same values, or the tip describes the wrong thing.
    const auto intent = static_cast<Core::Combat::IntentKind>(e.Intent);
    switch (e.Intent) {
    case IntentKind::Heavy:
    case IntentKind::Cast:
    case IntentKind::Buff:
    case IntentKind::Heal: {
        const std::string prefix =
            e.CastName.empty()
                ? ""
                : Colored(e.GuardCast ? UiSkin::Steel : UiSkin::GoldLight, e.CastName.str()) + ": ";
        lines.push_back(prefix +
                        (e.GuardCast ? Glossary::GuardRising() : Glossary::Intent(intent, e.Unavoidable)));
        break;
    }
    // Any other intent is described as an ordinary attack, without a cast name.
    default:
        lines.push_back(Glossary::Intent(Core::Combat::IntentKind::Attack, false));
    }
    if (e.StunLeft > 0) {
        lines.push_back(Colored(UiSkin::Cream, Glossary::StatusName(Core::Combat::StatusKind::Stun)) + ": " +
                        Glossary::Status(Core::Combat::StatusKind::Stun));
    }
    for (StatusKind k : e.Statuses) {
        const auto ck = static_cast<Core::Combat::StatusKind>(k);
        lines.push_back(Colored(Kit::StatusColor(static_cast<int>(k)), Glossary::StatusName(ck)) + ": " +
                        Glossary::Status(ck));
    }
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        text += (i ? "\n" : "") + lines[i];
    }
    return {title, text};
}

void EnemyPlates::Render(HudState& s, float dt, std::optional<float> floor) {
    Node* layer = _hud.Plates();
    if (!layer) {
        return;
    }
    _seen.clear();
    const glm::vec2 size = layer->RectSize();
    const float w = size.x, h = size.y;
    _lowered.clear();
    for (HudEnemy& e : s.Enemies) {
        // A plate reaches PlateHeight above its anchor. With a floor of 1500, h 2000, an anchor of
        // 0.75 and a height of 60, the top is 1560, so the anchor drops to 1440 / 2000 = 0.72. The
        // test on h guards that division and those in SettleUnderFloor.
        if (floor && h > 0 && *floor < h * e.Anchor.y + e.PlateHeight()) {
            // The old height is kept because lowered plates of equal height all land on one line,
            // which would lose their order.
            _lowered.push_back({e.Anchor.y, &e});
            e.Anchor.y = (*floor - e.PlateHeight()) / h;
        }
    }
    if (!_lowered.empty()) {
        SettleUnderFloor(s, h);
    }
    for (HudEnemy& e : s.Enemies) {
        _seen.insert(e.Id);
        // A new id gets an empty entry here, which the next test fills.
        auto& view = _plateViews[e.Id];
        if (!view) {
            view = std::make_unique<PlateView>(_hud, *layer, e.Id);
        }
        view->Root->Pos = {w * e.Anchor.x, h * e.Anchor.y};
        view->Render(e, dt, _hud.Clock(), w, h);
    }
    _gone.clear();
    for (const auto& [id, view] : _plateViews) {
        if (!_seen.contains(id)) {
            // Ids are gathered first because erasing inside the loop would invalidate its
            // iterator. An enemy that is merely not visible stays in the record and keeps its
            // plate.
            _gone.push_back(id);
        }
    }
    for (int id : _gone) {
        _plateViews.erase(id);
    }
}

void EnemyPlates::SettleUnderFloor(HudState& s, float h) {
    // Plates the floor lowered keep the order they had; every plate left where it was stands
    // where the presenter put it, apart from the others.
    _order.clear();
    for (HudEnemy& e : s.Enemies) {
        auto it =
            std::find_if(_lowered.begin(), _lowered.end(), [&](const auto& l) { return l.second == &e; });
        _order.push_back({it == _lowered.end() ? e.Anchor.y : it->first, &e});
    }
    // Highest first, by the heights from before the lowering; equal heights keep the record's
    // order, so plates do not swap places between frames.
    std::stable_sort(_order.begin(), _order.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // From the top down, a plate lying on one above it goes down to PlateSpace under it.
    for (size_t i = 1; i < _order.size(); ++i) {
        HudEnemy& p = *_order[i].second;
        // Moving under one plate can bring p onto another already checked, so the scan repeats
        // until nothing moves, at most once per plate. Only p moves, always down; those before it
        // in the order are settled.
        for (size_t pass = 0; pass < _order.size(); ++pass) {
            bool moved = false;
            for (size_t j = 0; j < i; ++j) {
                const HudEnemy& q = *_order[j].second;
                // Plates grow upwards from the anchor, so p needs its own height below q, but q's
                // height above it. The tests are strict, so a plate standing exactly at the limit
                // is not moved again. PlateWidth is compared with raw anchors and so is a fraction
                // of the layer's width, while heights are divided by h.
                const float below = q.Anchor.y - (p.PlateHeight() + PlateSpace) / h;
                const float above = q.Anchor.y + (q.PlateHeight() + PlateSpace) / h;
                if (std::abs(p.Anchor.x - q.Anchor.x) < PlateWidth && below < p.Anchor.y &&
                    p.Anchor.y < above) {
                    p.Anchor.y = below;
                    moved = true;
                }
            }
            if (!moved) {
                break;
            }
        }
    }
}

// Null for an id without a plate. The pointer holds only until that enemy's plate is erased.
PlateView* EnemyPlates::Plate(int id) {
    auto it = _plateViews.find(id);
    return it == _plateViews.end() ? nullptr : it->second.get();
}

} // namespace Taluma::Game::Hud
