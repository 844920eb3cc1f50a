// The frames, bars and icons put together the way the screens use them, at their canvas sizes, so
// the sheet shows slices, channel openings, tints and icon sizes as a phone would.
#include <gtest/gtest.h>
#include <string>

#include "art/sprite_manifest.h"
#include "tests/art/atlas_pixels.h"
#include "tests/art/canvas.h"

namespace Taluma::Art::Tests {
namespace {

Tint Hex(unsigned rgb, double a = 1) {
    return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, a};
}

class InUse {
public:
    InUse(const SpriteManifest& m, Canvas& c) : _m(m), _pixels(m), _c(c) {}

    // Centred at (x, y), as the interface places images.
    void Image(const std::string& key, int x, int y, int w, int h, Tint t = {}) {
        if (const SpriteRect* s = _m.Find(key))
            _c.Draw(_pixels.Sprite(*s), x - w / 2, y - h / 2, w, h, t);
    }
    void Mirrored(const std::string& key, int x, int y, int w, int h) {
        if (const SpriteRect* s = _m.Find(key))
            _c.DrawMirrored(_pixels.Sprite(*s), x - w / 2, y - h / 2, w, h);
    }
    void Sliced(const std::string& key, double multiplier, int x, int y, int w, int h, Tint t = {}) {
        if (const SpriteRect* s = _m.Find(key))
            _c.DrawSliced(_pixels.Sprite(*s), s->Border, multiplier, x - w / 2, y - h / 2, w, h, t);
    }
    // A framed bar: the frame sliced at its own height's scale, the fill in the channel that the
    // insets (shares of the bar's width and height) leave open.
    void Bar(const std::string& frame, const std::string& fill, int x, int y, int w, int h, double left,
             double right, double top, double bottom, double share, Tint fillTint = {}) {
        const SpriteRect* s = _m.Find(frame);
        if (!s)
            return;
        Sliced(frame, static_cast<double>(s->Height) / h, x, y, w, h);
        Channel(fill, x - w / 2 + static_cast<int>(w * left), y - h / 2 + static_cast<int>(h * top),
                static_cast<int>(w * (1 - left - right)), static_cast<int>(h * (1 - top - bottom)), share,
                fillTint);
    }
    void Channel(const std::string& fill, int x0, int y0, int w, int h, double share, Tint t = {}) {
        if (const SpriteRect* f = _m.Find(fill))
            _c.DrawFilled(_pixels.Sprite(*f), share, x0, y0, w, h, t);
    }

private:
    const SpriteManifest& _m;
    AtlasPixels _pixels;
    Canvas& _c;
};

TEST(InUse, WritesTheFramesAsTheScreensUseThem) {
    auto m = SpriteManifest::Load(std::filesystem::path(TALUMA_ART_DIR) / "manifest.json");
    ASSERT_TRUE(m);
    Canvas c(1080, 1560, 0x14, 0x11, 0x10);
    c.Fill(0, 0, 1080, 520, 0x22, 0x24, 0x2a); // a fight's dim ground behind the HUD
    InUse u(*m, c);

    // Top bar: stage plate, timer, pause seal, a rift rule chip; the boss bar below.
    u.Sliced("plate", 2, 330, 84, 620, 132);
    u.Sliced("plate", 2.4, 802, 84, 170, 96);
    u.Image("medal_gold", 718, 124, 58, 58);
    u.Image("seal_small", 944, 84, 104, 104);
    u.Image("pause", 944, 85, 52, 52);
    u.Sliced("plate", 3.2, 233, 192, 306, 68);
    u.Image("slot_round", 115, 192, 62, 62);
    u.Image("rift_curse_fever", 115, 192, 46, 46, Hex(0xff9c88));
    u.Bar("boss_bar", "fill_crimson", 540, 300, 1000, 96, 0.088, 0.089, 0.281, 0.208, 0.7);
    u.Channel("fill_teal", 540 - 500 + 88, 300 - 48 + 27, 823, 49, 0.25, {0.85, 0.95, 1, 0.7});

    // An enemy plate: health with its trail, a cast, the intent in its socket.
    u.Bar("enemy_bar", "fill_crimson", 300, 440, 208, 26, 0.06, 0.06, 0.25, 0.25, 0.62);
    u.Bar("cast_bar", "fill_violet", 304, 410, 112, 18, 0.06, 0.06, 0.22, 0.22, 0.5);
    u.Image("slot_round", 216, 410, 46, 46);
    u.Image("intent_heavy", 216, 410, 32, 32, Hex(0xff8a70));
    u.Image("roundel", 216, 410, 50, 50, Hex(0xc9a25a));
    u.Image("status_burn", 270, 474, 30, 30, Hex(0xffa04a));
    u.Image("status_frost", 304, 474, 30, 30, Hex(0x9fdcff));
    u.Image("crossed_sabres", 338, 474, 26, 26, Hex(0xc8d6e4));
    u.Sliced("enemy_bar", 2 / 0.7, 700, 440, 230, 40, Hex(0x08ffd4, 0.8));
    u.Bar("enemy_bar", "fill_crimson", 700, 440, 208, 26, 0.06, 0.06, 0.25, 0.25, 0.3);

    // The hero panel, potions and the auto switch.
    u.Sliced("plate", 2.2, 380, 620, 700, 146);
    u.Bar("hero_bar", "fill_crimson", 380, 598, 640, 46, 0.045, 0.045, 0.24, 0.24, 0.66);
    u.Bar("resource_bar", "fill_teal", 300, 646, 480, 34, 0.045, 0.045, 0.24, 0.24, 0.4);
    for (int i = 0; i < 8; ++i)
        u.Image("icon_cartridge", 597 + 19 * i, 646, 18, 42);
    u.Image("slot_round", 800, 600, 116, 116);
    u.Image("icon_health_tonic", 800, 600, 84, 84);
    u.Image("slot_round", 930, 600, 116, 116);
    u.Image("icon_zeal_elixir", 930, 600, 84, 84);
    u.Sliced("plate", 2.6, 880, 720, 176, 112);
    u.Image("toggle", 880, 740, 124, 50);

    // Skill cards, the ultimate and the dodge seal.
    const char* skills[] = {"skill_slash", "skill_parry", "skill_riposte", "skill_lunge"};
    for (int k = 0; k < 4; ++k) {
        u.Image("card", 100 + 158 * k, 880, 140, 194);
        u.Image(skills[k], 100 + 158 * k, 866, 96, 96);
    }
    u.Image("card_ultimate", 730, 880, 140, 220);
    u.Image("skill_iron_guard", 730, 884, 110, 110);
    u.Image("seal_large", 930, 880, 244, 244);
    u.Image("icon_dodge", 930, 880, 120, 120, Hex(0x3fd6c6));

    // Shell: item tiles tinted to their rarity, buttons, a tab, map nodes.
    const unsigned rims[] = {0xffffff, 0x9be08a, 0x8cc4ff, 0xcfa2ff, 0xffc27a};
    const char* items[] = {"revolver_service", "sabre_officer", "hunter_coat", "cameo", "razor_ivory"};
    for (int k = 0; k < 5; ++k) {
        u.Image("item_tile", 80 + 140 * k, 1080, 124, 124, Hex(rims[k]));
        u.Image(items[k], 80 + 140 * k, 1080, 100, 100);
    }
    u.Sliced("button_plain", 2, 860, 1060, 360, 110);
    u.Image("button_fight", 300, 1260, 560, 219);
    u.Image("brass_button", 650, 1220, 92, 92);
    u.Image("hourglass", 650, 1221, 36, 58, Hex(0x3a2416));
    u.Sliced("label_tab", 2, 880, 1230, 344, 172);
    u.Image("tab_map", 880, 1220, 110, 110, Hex(0xf0d58c));
    u.Image("level_seal", 1008, 1166, 70, 70);
    u.Image("roundel", 120, 1470, 134, 134, Hex(0x08ffd4));
    u.Image("node_brass", 120, 1470, 108, 108);
    u.Image("node_brass", 300, 1470, 124, 124);
    u.Image("node_elite", 300, 1458, 200, 200);
    u.Image("node_locked", 460, 1470, 100, 100, {0.8, 0.76, 0.72, 0.96});
    u.Image("node_boss", 640, 1440, 204, 204);
    for (int k = 0; k < 3; ++k)
        u.Image("star_gold", 610 + 30 * k, 1546 - (k == 1 ? 5 : 0), 32, 32);
    u.Sliced("label_tab", 2, 880, 1470, 330, 66);

    EXPECT_TRUE(c.Save(std::filesystem::path(TALUMA_CAPTURE_DIR) / "in_use.png"));
}

// The town picture with its four shop signs hung at their hooks, as the City tab builds them: a
// board 340 by 351 whose swinging part sits 42 above the hook, mirrored when it hangs from the
// right, the emblem and the wax seal on it.
TEST(InUse, HangsTheShopSignsOnTheTownPicture) {
    auto m = SpriteManifest::Load(std::filesystem::path(TALUMA_ART_DIR) / "manifest.json");
    ASSERT_TRUE(m);
    Canvas c(1072, 1920, 0x14, 0x11, 0x10);
    InUse u(*m, c);
    u.Image("city", 536, 960, 1072, 1920);
    struct Shop {
        const char* Emblem;
        int X, Y;
        bool FromRight;
    };
    const Shop shops[] = {{"emblem_smith", 300, 1080, false},
                          {"emblem_guild", 780, 700, true},
                          {"emblem_market", 330, 690, false},
                          {"emblem_alchemist", 790, 1100, true}};
    for (const Shop& s : shops) {
        const int side = s.FromRight ? -1 : 1, x0 = -25 * side;
        const int cx = s.X, cy = s.Y - 42;
        if (s.FromRight)
            u.Mirrored("sign_board", cx, cy, 340, 351);
        else
            u.Image("sign_board", cx, cy, 340, 351);
        u.Image(s.Emblem, cx + x0, cy + 48, 96, 96, {1, 1, 1, 0.92});
        u.Image("wax_stamp", cx + x0 + 108 * side, cy + 150, 64, 64);
    }
    u.Image("ribbon_light", 536, 272, 640, 166);
    EXPECT_TRUE(c.Save(std::filesystem::path(TALUMA_CAPTURE_DIR) / "city_signs.png"));
}

} // namespace
} // namespace Taluma::Art::Tests
