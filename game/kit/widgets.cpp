// Rectangles, presses, punches, tooltips and the small lookups.
#include "game/kit/widgets.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numbers>

#include "core/rules/game/alchemy.h"
#include "core/rules/numbers.h"
#include "core/text/loc.h"
#include "engine/render/per_context.h"
#include "engine/render/texture.h"
#include "engine/text/rich_text.h"
#include "engine/ui/ui_tree.h"

namespace Taluma::Game::Kit {

namespace Loc = Core::Texts::Loc;

namespace {

// The parts a node carries beyond the engine's own, keyed by its handle; an entry whose node
// has gone is swept when another is added.
struct Parts {
    // Tells the node the entry was made for from a later node allocated at the same address.
    Engine::Ui::NodeHandle Handle;
    // Shared with the node's tick, which steps it without looking it up every frame.
    std::shared_ptr<PressPunch> Punch;
    std::unique_ptr<HoldTip> Tip;
};
// A std::map keeps references to its entries valid while others are inserted or erased, which lets
// callers hold a Parts& as the registry grows.
std::map<const Node*, Parts>& Registry() {
    static std::map<const Node*, Parts> parts;
    return parts;
}
// Finds the node's entry or makes an empty one. An entry left at this address by an earlier node
// fails the handle comparison and is overwritten, so its punch and tip are not inherited.
Parts& PartsOf(Node& node) {
    auto& reg = Registry();
    auto it = reg.find(&node);
    if (it != reg.end() && it->second.Handle == node.Handle()) {
        return it->second;
    }
    // Dead entries are swept once more than 256 have gathered, and before the new one is added, so
    // the reference returned below is not affected.
    if (reg.size() > 256) {
        std::erase_if(reg, [](const auto& e) { return !e.second.Handle; });
    }
    Parts& p = reg[&node];
    p = Parts{.Handle = node.Handle()};
    return p;
}
// Lookup without creation: null both for a node that has no parts and for an entry that belongs to
// an earlier node at the address.
const Parts* FindParts(const Node& node) {
    auto& reg = Registry();
    auto it = reg.find(&node);
    if (it == reg.end() || !(it->second.Handle == node.Handle())) {
        return nullptr;
    }
    return &it->second;
}

} // namespace

Node& Rect(std::string name, Node& parent, glm::vec2 aMin, glm::vec2 aMax, glm::vec2 pivot, glm::vec2 pos,
           glm::vec2 size) {
    Node& n = parent.Tree().Create(std::move(name), parent);
    n.AnchorMin = aMin;
    n.AnchorMax = aMax;
    n.Pivot = pivot;
    n.Pos = pos;
    n.Size = size;
    return n;
}

void Stretch(Node& rt, float padX) {
    rt.AnchorMin = {0, 0};
    rt.AnchorMax = {1, 1};
    rt.Pivot = {0.5f, 0.5f};
    rt.Pos = {0, 0};
    // The size is relative to the span between the anchors: a padX of 10 gives -20, and the
    // centred pivot splits that into 10 on each side.
    rt.Size = {-2 * padX, 0};
}

Engine::Event<Node&>& Pressed() {
    static Engine::Event<Node&> event;
    return event;
}

bool Shown(const Engine::Ui::NodeHandle& node) {
    const Node* n = node.Get();
    return n != nullptr && n->Active;
}

// Wraps the present tick in a new one that calls it first. Each call adds a layer and nothing here
// takes one off, so adding the same function twice runs it twice a frame.
void AddTick(Node& node, std::function<void(Node&, double)> fn) {
    auto before = std::move(node.Tick);
    node.Tick = [before = std::move(before), fn = std::move(fn)](Node& n, double dt) {
        if (before) {
            before(n, dt);
        }
        fn(n, dt);
    };
}

// Chains in the same way as AddTick: the earlier handler runs first.
void AddHidden(Node& node, std::function<void(Node&)> fn) {
    auto before = std::move(node.Hidden);
    node.Hidden = [before = std::move(before), fn = std::move(fn)](Node& n) {
        if (before) {
            before(n);
        }
        fn(n);
    };
}

bool PressPunch::Step(double dt, float& scale) {
    if (_t >= 1) {
        return false;
    }
    // Progress is clamped to 1, so the last step lands on a scale of about 1 and still returns
    // true. The caller thus writes the resting scale before the punch goes idle. With dt 0.09 from
    // the start, progress is 0.5 and the scale 1 - 0.08 = 0.92.
    _t = std::min(1.0f, _t + static_cast<float>(dt) / Length);
    scale = 1 + 0.08f * std::sin(-std::numbers::pi_v<float> * _t);
    return true;
}

PressPunch* PunchOf(const Node& node) {
    const Parts* p = FindParts(node);
    return p ? p->Punch.get() : nullptr;
}

// A second call on the same node replaces the action but keeps the punch and its single tick. The
// punch also marks the node as a button, which the click handler below relies on.
void Press(Node& target, std::function<void()> onClick) {
    Parts& parts = PartsOf(target);
    if (!parts.Punch) {
        parts.Punch = std::make_shared<PressPunch>();
        AddTick(target, [punch = parts.Punch](Node& n, double dt) {
            float s = 1;
            if (punch->Step(dt, s) && punch->Moves) {
                // A mirrored node stays mirrored: half-way through the dip its x scale is -0.92,
                // not 0.92.
                n.Scale = {n.Scale.x < 0 ? -s : s, s};
            }
        });
    }
    target.AddHandlers().Click = [onClick = std::move(onClick)](const Engine::Ui::PointerEvent& e) {
        Node* self = e.Target.Get();
        // The target may be a child such as a label, so the search goes up to the nearest node
        // with a punch. If the target has gone, or no ancestor has a punch, the click is dropped.
        Node* n = self;
        // The press climbs to this handler; find the node that owns it.
        while (n && !PunchOf(*n)) {
            n = n->Parent();
        }
        if (!n) {
            return;
        }
        // Asked before anything else happens, so a click that ends a shown tooltip neither dips
        // the node, nor raises Pressed, nor runs the action. Asking also clears the flag, and the
        // next click acts again.
        if (HoldTip* tip = TipOf(*n); tip && tip->Swallow()) {
            return;
        }
        PunchOf(*n)->Play();
        Pressed().Raise(*n);
        if (onClick) {
            // The action may call Press on this node or remove it, which would destroy the stored
            // function while it runs; the local copy outlives that.
            auto copy = onClick;
            copy();
        }
    };
}

void PressStill(Node& target, std::function<void()> onClick) {
    Press(target, std::move(onClick));
    // Press has to come first: it creates the punch that is changed here.
    PunchOf(target)->Moves = false;
}

// Stamps the press with the tip's own clock, which Tick advances. Clearing the swallow flag keeps
// a hold that ended without a click from eating the click of this press.
void HoldTip::Down() {
    _shown = false;
    _swallow = false;
    _down = _now;
}

// The swallow flag is set just when a tooltip was showing; after a shorter press the click goes
// through. The release has to be handled before the click, which reads the flag.
void HoldTip::Up(Node& self) {
    _down = -1;
    if (_shown) {
        if (_hide) {
            _hide(self);
        }
        _shown = false;
        _swallow = true;
    }
}

// Leaving the node cancels a hold that is still waiting, but a tooltip already showing stays until
// the release.
void HoldTip::Exit() {
    if (!_shown) {
        _down = -1;
    }
}

void HoldTip::Tick(Node& self, double dt) {
    _now += dt;
    if (_down >= 0 && !_shown && _now - _down >= After) {
        // Ends the wait before the text is asked for, so an empty title is not asked for again
        // every frame. In that case nothing counts as shown and the release still clicks. A press
        // at clock 2.0 gets here in the first frame at or after 2.4.
        _down = -1;
        auto [title, text] = _say ? _say() : std::pair<std::string, std::string>{};
        if (title.empty()) {
            return;
        }
        _shown = true;
        if (_show) {
            _show(self, title, text);
        }
    }
}

// Hides an open tooltip when the node is hidden. Unlike Up, it does not set the swallow flag.
void HoldTip::Disabled(Node& self) {
    if (_shown && _hide) {
        _hide(self);
    }
    _shown = false;
    _down = -1;
}

// Takes the down, up and exit handlers and leaves the click to Press, so a node can have both, set
// up in either order. The handlers look the tip up at each event instead of holding a pointer to
// it, so they follow a tip that has been replaced.
HoldTip& AttachTip(Node& target, HoldTip::Say say, HoldTip::Show show, HoldTip::Hide hide) {
    Parts& parts = PartsOf(target);
    parts.Tip = std::make_unique<HoldTip>(std::move(say), std::move(show), std::move(hide));
    auto& h = target.AddHandlers();
    h.Down = [&target](const Engine::Ui::PointerEvent&) {
        if (HoldTip* t = TipOf(target)) {
            t->Down();
        }
    };
    h.Up = [&target](const Engine::Ui::PointerEvent&) {
        if (HoldTip* t = TipOf(target)) {
            t->Up(target);
        }
    };
    h.Exit = [&target](const Engine::Ui::PointerEvent&) {
        if (HoldTip* t = TipOf(target)) {
            t->Exit();
        }
    };
    AddTick(target, [](Node& n, double dt) {
        if (HoldTip* t = TipOf(n)) {
            t->Tick(n, dt);
        }
    });
    AddHidden(target, [](Node& n) {
        if (HoldTip* t = TipOf(n)) {
            t->Disabled(n);
        }
    });
    return *parts.Tip;
}

HoldTip* TipOf(const Node& node) {
    const Parts* p = FindParts(node);
    return p ? p->Tip.get() : nullptr;
}

void Outline(Engine::Ui::Label& t, float width, Color color) {
    t.Effects.OutlineWidth = width;
    t.Effects.OutlineColor = color;
}

void CombatBorder(Engine::Ui::Label& t, float width, Color border) {
    Outline(t, width, border);
    t.Effects.Shadow = true;
    t.Effects.ShadowColor = {0, 0, 0, 0.75f};
    t.Effects.ShadowOffset = {0.35f, -0.55f};
    t.Effects.ShadowSoftness = 0.45f;
    t.Effects.ShadowDilate = 0.25f;
}

std::string ElixirSprite(std::string_view id) {
    // The id of a known elixir is also its sprite name; an empty or unknown id gets the general
    // icon.
    if (!id.empty() && Core::Game::Alchemy::Get(id) != nullptr) {
        return std::string(id);
    }
    return "icon_zeal_elixir";
}

Color ElixirTint(std::string_view id) {
    static const std::pair<std::string_view, std::string_view> tints[] = {
        {"elixir_vigil", "ffb04a"}, {"elixir_spark", "cfefff"}, {"elixir_ward", "6fe0a0"},
        {"elixir_crush", "c4a070"}, {"elixir_ember", "ff8a3a"}, {"elixir_focus", "a77bff"},
    };
    for (auto [key, hex] : tints) {
        if (key == id) {
            return UiSkin::Hex(hex);
        }
    }
    // An id outside the table gets opaque white.
    return {1, 1, 1, 1};
}

Color RuleTint(bool boon) {
    return UiSkin::Hex(boon ? "8ff0dc" : "ff9c88");
}

// 3 and above is gold, 2 is silver, and everything else, 0 and negatives included, is bronze.
std::string MedalSprite(int medal) {
    if (medal > 2) {
        return "medal_gold";
    }
    return medal == 2 ? "medal_silver" : "medal_bronze";
}

std::string StatusSprite(int status) {
    static const char* names[] = {"status_burn",  "status_acid",  "status_frost",
                                  "status_shock", "status_bleed", "status_stun"};
    return status >= 0 && status < 6 ? names[status] : "status_curse";
}

Color StatusColor(int status) {
    static const char* hex[] = {"ffa04a", "9be35a", "9fdcff", "ffe46a", "ff5a4a"};
    // The table stops at 4 because status 5 takes its colour from the palette; other values share
    // the last one.
    if (status >= 0 && status < 5) {
        return UiSkin::Hex(hex[status]);
    }
    return status == 5 ? UiSkin::Cream : UiSkin::Hex("c48cff");
}

std::string IntentSprite(int intent) {
    switch (intent) {
    case 2:
        return "intent_heavy";
    case 3:
        return "intent_cast";
    case 4:
        return "intent_buff";
    case 5:
        return "intent_heal";
    default:
        return "intent_attack";
    }
}

std::string HexOf(Color c) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (float v : {c.r, c.g, c.b}) {
        // Rounding to the nearest byte makes this the inverse of UiSkin::Hex: 201 / 255 comes back
        // as 201, whose halves 12 and 9 print as "c9". Alpha is dropped.
        const int b = static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

std::string UpperHexOf(Color c) {
    std::string hex = HexOf(c);
    for (char& ch : hex) {
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
    return hex;
}

std::string Colored(Color c, std::string_view text) {
    return Engine::Text::Colored(HexOf(c), text);
}

std::string Grouped(int64_t v) {
    return Loc::Grouped(v);
}

std::string Tenths(double seconds) {
    // Rounds to whole tenths before splitting, so a carry reaches the minutes: 59.96 s becomes 600
    // tenths and reads 1:00 and 0 tenths, not 0:60. Negative times show as zero, and minutes run
    // on past 59.
    int64_t n = static_cast<int64_t>(Core::Num::RoundHalfEven(seconds * 10));
    if (n < 0) {
        n = 0;
    }
    const int64_t sec = (n / 10) % 60;
    std::string out = std::to_string(n / 600) + ":" + (sec < 10 ? "0" : "") + std::to_string(sec);
    return out + (Loc::English() ? "." : ",") + std::to_string(n % 10);
}

Engine::Render::Image EdgeImage() {
    Engine::Render::Image im(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Distance from the centre line, 0 in the middle and nearly 1 at the border. The
            // factor 0.92 makes the top and bottom fainter than the sides: half-way along an edge
            // the outermost alpha is 210 there against 254 at the left and right.
            const double a = std::abs(2 * (y + 0.5) / 64 - 1) * 0.92;
            const double b = std::abs(2 * (x + 0.5) / 64 - 1);
            // The inner half stays fully clear; the fade runs over the outer half, eased by a
            // smoothstep and then squared to keep it faint until near the border.
            const double c = std::clamp((std::max(a, b) - 0.5) * 2, 0.0, 1.0);
            const double d = c * c * (3 - 2 * c);
            im.Set(x, y, {255, 255, 255, AlphaByte(d * d)});
        }
    }
    return im;
}

Engine::Render::Image StarImage() {
    constexpr int N = 128;
    glm::dvec2 pts[10];
    for (int k = 0; k < 10; ++k) {
        // Corners are 36 degrees apart, starting straight up; even ones are the tips and odd ones
        // the notches between them.
        const double ang = (k * 36.0 + 90.0) * std::numbers::pi / 180.0;
        const double r = (k % 2 == 0) ? 0.94 : 0.4;
        pts[k] = {r * std::cos(ang), r * std::sin(ang)};
    }
    // Even-odd test: a ray to the right of the point flips the answer at each edge it crosses.
    auto inside = [&](double px, double py) {
        bool in = false;
        for (int i = 0, j = 9; i < 10; j = i++) {
            // An edge counts when its ends lie on different sides of the ray. That also rules out
            // level edges, for which the division below would be by zero.
            if ((pts[i].y > py) != (pts[j].y > py) &&
                px < (pts[j].x - pts[i].x) * (py - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x) {
                in = !in;
            }
        }
        return in;
    };
    Engine::Render::Image im(N, N);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            int count = 0;
            // Nine samples per pixel smooth the outline: with 4 of them inside, alpha is 4 * 255 /
            // 9, rounded to 113.
            for (int j = 0; j < 3; ++j) {
                for (int i = 0; i < 3; ++i) {
                    const double sx = (x + (i + 0.5) / 3) / N * 2 - 1;
                    // Row 0 is the top of the picture: y grows downwards there.
                    const double sy = 1 - (y + (j + 0.5) / 3) / N * 2;
                    count += inside(sx, sy) ? 1 : 0;
                }
            }
            im.Set(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(count * 255.0 / 9))});
        }
    }
    return im;
}

std::uint8_t AlphaByte(double a) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0, 1.0) * 255));
}

SpritePtr MakeSprite(const Engine::Render::Image& im, std::string name) {
    auto tex = Engine::Render::Texture::FromImage(im, {.Linear = true, .Repeat = false});
    return Engine::Render::Sprite::Whole(tex, std::move(name));
}

// Their textures belong to the GL context they were made in: a later game's window gets its own.
SpritePtr EdgeSprite() {
    static Engine::Render::PerContext<SpritePtr> sprite([] { return MakeSprite(EdgeImage(), "edge"); });
    return sprite.Get();
}

SpritePtr StarSprite() {
    static Engine::Render::PerContext<SpritePtr> sprite([] { return MakeSprite(StarImage(), "star"); });
    return sprite.Get();
}

} // namespace Taluma::Game::Kit
