// Asking for, merging, stepping aside, ticking and pooling the floating texts.
#include "game/hud/floating_texts.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "core/text/loc.h"
#include "engine/render/color.h"
#include "game/hud/combat_hud.h"
#include "game/kit/polish_text.h"

namespace Taluma::Game::Hud {
using Engine::Render::Clamp01;

namespace {
// Turns requests for combat text into labels that rise and fade over one layer. Float first offers
// a request to the live texts; when none takes it, Start sets up a pooled or new FloatText with
// the look from StyleOf. Tick ages the live list, then moves finished texts to the pool. Uniform
// draws from the one generator of FloatingTexts, so each started text shifts the numbers the next
// one gets.
float Uniform(Core::Rng& rng, float lo, float hi) {
    return lo + static_cast<float>(rng.Value()) * (hi - lo);
}
} // namespace

FloatStyle StyleOf(FloatKind kind) {
    using S = UiSkin;
    switch (kind) {
    case FloatKind::Damage:
        return {0, 52, S::Cream, 0.34f, S::Soot, 0.9f, 92, true};
    case FloatKind::Crit:
        return {0, 84, S::GoldLight, 0.36f, S::Oxblood, 1.15f, 110, true};
    case FloatKind::Heal:
        return {0, 50, S::Heal, 0.34f, S::Soot, 0.9f, 92, true};
    case FloatKind::Dodge:
    case FloatKind::Notice:
        return {1, 64, S::TealGlow, 0.3f, S::Soot, 0.9f, 92, false};
    case FloatKind::Resist:
        return {2, 36, S::CreamDim, 0.32f, S::Soot, 0.9f, 70, true};
    case FloatKind::Hurt:
        return {0, 60, S::Hex("ff6a55"), 0.36f, S::Hex("3a0b0a"), 0.9f, 96, true};
    case FloatKind::Dot:
        return {0, 36, S::Hex("ffb070"), 0.32f, S::Soot, 0.7f, 80, true};
    case FloatKind::Weak:
        return {0, 60, S::Hex("ffd9a0"), 0.34f, S::Soot, 0.9f, 92, true};
    case FloatKind::Skill:
        return {2, 40, S::GoldLight, 0.3f, S::Soot, 1.0f, 70, false};
    case FloatKind::Big:
        return {1, 112, S::GoldLight, 0.26f, S::Oxblood, 1.5f, 60, false};
    }
    return {};
}

// Strips the text down to sign and digits first, then reads them: "+1,250" gives 1250, while "5-3"
// gives nothing, because a minus counts only in front.
std::optional<int64_t> ParseFloatNumber(std::string_view text) {
    std::string s;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == ',' || c == '+') {
            continue;
        }
        if (text.compare(i, 2, "\xC2\xA0") == 0) {
            ++i;
            continue;
        }
        if (text.compare(i, 3, "\xE2\x88\x92") == 0) {
            s += '-';
            i += 2;
            continue;
        }
        s += c;
    }
    size_t at = 0;
    bool negative = false;
    if (at < s.size() && s[at] == '-') {
        negative = true;
        ++at;
    }
    // Rejects an empty text or a lone sign; the limit of 18 digits keeps v under 10^18, which
    // int64_t holds without overflow.
    if (at == s.size() || s.size() - at > 18) {
        return std::nullopt;
    }
    int64_t v = 0;
    for (; at < s.size(); ++at) {
        if (s[at] < '0' || s[at] > '9') {
            return std::nullopt;
        }
        v = v * 10 + (s[at] - '0');
    }
    return negative ? -v : v;
}

const std::string& FloatText::Shown() const {
    return Node->Label->Text;
}

// The age limit runs from Start and merging does not renew it, so a text takes numbers only until
// age 0.32. Distance is measured to Origin, which includes any crowd step, not to the moving
// label.
bool FloatText::Offer(glm::vec2 p, std::string_view text, FloatKind kind) {
    if (!_number || kind != _kind || _age > 0.32f || glm::length(p - Origin) > 60 ||
        kind == FloatKind::Crit || kind == FloatKind::Big) {
        return false;
    }
    const auto v = ParseFloatNumber(text);
    if (!v) {
        return false;
    }
    _sum += *v;
    const std::string sign = _sum < 0 ? "-" : kind == FloatKind::Heal ? "+" : "";
    Node->Label->Text = sign + Core::Texts::Loc::Grouped(_sum < 0 ? -_sum : _sum);
    // Only the pop restarts; the rise goes on. An offer at age 0.3 stretches a life of 0.9 to 1.0,
    // one at 0.1 leaves it at 0.9.
    _pop = 0;
    _life = std::max(_life, _age + 0.7f);
    return true;
}

// Sets every private field anew, since a pooled text still holds those of its last run. The style
// must be on the label and the drift final before KeepInside, which measures with both.
void FloatText::Start(glm::vec2 p, const std::string& text, FloatKind kind, Core::Rng& rng) {
    _kind = kind;
    Origin = p;
    _pop = 0;
    const auto v = ParseFloatNumber(text);
    _number = v.has_value();
    _sum = v.value_or(0);
    // One draw per statement: the offset, then the drift.
    const float dx = Uniform(rng, -26, 26);
    _from = {p.x + dx, p.y};
    _rise = 92;
    _drift = Uniform(rng, -30, 30);
    _age = 0;
    _life = 0.9f;
    Node->Active = true;
    Node->Label->Text = text;
    Node->SetAsLastSibling();
    const FloatStyle st = StyleOf(kind);
    Node->Label->Style.Size = st.Size;
    Node->Label->Color = st.Color;
    Kit::CombatBorder(*Node->Label, st.Outline, st.OutlineColor);
    _life = st.Life;
    _rise = st.Rise;
    // The drift is drawn even for kinds that rise straight, so every Start takes two numbers from
    // the generator.
    if (!st.Drifts) {
        _drift = 0;
    }
    KeepInside();
    Node->Pos = _from;
    Node->Scale = {1, 1};
}

void FloatText::KeepInside() {
    constexpr float Margin = 12;
    const Engine::Ui::Node* layer = Node->Parent();
    if (layer == nullptr) {
        return;
    }
    const float width = layer->RectSize().x;
    // On a layer 1000 wide, a text 200 wide has half = 112; with a drift of -30 it may start
    // between 142 and 888.
    const float half = Node->Label->PreferredWidth() / 2 + Margin;
    const float lo = half - std::min(0.0f, _drift);
    const float hi = width - half - std::max(0.0f, _drift);
    // A text too wide for the layer leaves lo above hi, which std::clamp does not allow; it is
    // centred instead.
    _from.x = lo <= hi ? std::clamp(_from.x, lo, hi) : width / 2;
}

bool FloatText::Tick(float dt) {
    _age += dt;
    _pop += dt;
    const float a = _age / _life;
    if (a >= 1) {
        Node->Active = false;
        return false;
    }
    // Eases out: at half the life e is 0.75, so the text has covered three quarters of its way.
    const float e = 1 - (1 - a) * (1 - a);
    Node->Pos = _from + glm::vec2{_drift * e, _rise * e};
    const bool big = _kind == FloatKind::Crit || _kind == FloatKind::Big;
    const float s = big ? 1.8f - 0.8f * Clamp01(_pop / 0.16f) : 1.3f - 0.3f * Clamp01(_pop / 0.12f);
    Node->Scale = {s, s};
    Node->Label->Color.a = a <= 0.7f ? 1.0f : 1 - (a - 0.7f) / 0.3f;
    return true;
}

// Origin scales too, or the distance tests in Offer and the crowd count would compare points from
// two layer sizes.
void FloatText::Scale(glm::vec2 by) {
    Origin *= by;
    _from *= by;
    Node->Pos *= by;
}

void FloatingTexts::Float(float x, float y, const std::string& text, FloatKind kind) {
    Engine::Ui::Node* layer = _hud.Floats();
    if (!_hud.Built() || !layer) {
        return;
    }
    const FloatStyle st = StyleOf(kind);
    const UiSkin& sk = _hud.Sk();
    const auto& font = static_cast<int>(kind) > 10 ? sk.Number
                       : st.Font == 1              ? sk.Title
                       : st.Font == 2              ? sk.Label
                                                   : sk.Number;
    // The font is set only when a node is made, never in Start, so a text may be reused only for
    // the same font.
    auto& pool = _pool[font.get()];
    const glm::vec2 size = layer->RectSize();
    glm::vec2 p{x * size.x, y * size.y};
    for (auto& live : _live) {
        if (live->Offer(p, text, kind)) {
            return;
        }
    }
    std::unique_ptr<FloatText> ft;
    if (!pool.empty()) {
        ft = std::move(pool.back());
        pool.pop_back();
    } else {
        ft = std::make_unique<FloatText>();
        ft->Font = font;
        Engine::Ui::Node& n = Kit::Rect("Float", *layer, {0, 0}, {0, 0}, {0.5f, 0.5f}, p, {900, 140});
        auto& label = n.AddLabel();
        label.Style.Font = font;
        label.Style.Size = 56;
        label.Preprocessor = Kit::PolishText::Instance();
        Kit::CombatBorder(label, 0.34f, UiSkin::Soot);
        ft->Node = &n;
    }
    // Counted before ft joins _live, so it does not count itself. One neighbour moves it 58 right
    // and 38 up, two move it 58 left and 76 up.
    int crowd = 0;
    for (auto& live : _live) {
        if (live->Young() && std::abs(live->Origin.x - p.x) < 110 && std::abs(live->Origin.y - p.y) < 70) {
            ++crowd;
        }
    }
    if (crowd > 0) {
        // Crowded texts step out left and right in turn, one pair a step.
        const int pair = (crowd + 1) / 2;
        const float step = 58.0f * static_cast<float>(pair);
        p.x += crowd % 2 == 1 ? step : -step;
        p.y += 38.0f * static_cast<float>(crowd);
    }
    ft->Start(p, text, kind, _rng);
    _live.push_back(std::move(ft));
}

void FloatingTexts::Clear() {
    for (auto& live : _live) {
        // Ages the text past its life, so that the Tick(0) below hides and pools it at once.
        live->End();
    }
    Tick(0);
}

void FloatingTexts::Scale(glm::vec2 by) {
    for (auto& live : _live) {
        live->Scale(by);
    }
}

void FloatingTexts::Tick(float dt) {
    for (auto& live : _live) {
        live->Tick(dt);
    }
    for (size_t i = _live.size(); i-- > 0;) {
        if (!_live[i]->Node->Active) {
            auto ft = std::move(_live[i]);
            _live.erase(_live.begin() + static_cast<std::ptrdiff_t>(i));
            _pool[ft->Font.get()].push_back(std::move(ft));
        }
    }
}

size_t FloatingTexts::Pooled() const {
    size_t n = 0;
    for (const auto& [font, list] : _pool) {
        n += list.size();
    }
    return n;
}

} // namespace Taluma::Game::Hud
