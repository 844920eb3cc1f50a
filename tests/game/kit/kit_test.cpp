// The kit without a display: time with tenths, the Polish spaces, the lookups, the generated
// sprites' pixels, the skin's missing-name log, rarity stones, and the press-and-hold tip.
#include <gtest/gtest.h>

#include "core/text/loc.h"
#include "engine/platform/log.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tree.h"
#include "game/kit/polish_text.h"
#include "game/kit/rarity_mark.h"
#include "game/kit/ui_skin.h"
#include "game/kit/widgets.h"

using namespace Taluma;
using namespace Taluma::Game::Kit;
namespace Loc = Core::Texts::Loc;
using Core::Texts::Language;

namespace {

// Checks the kit by plain calls with compared results, and drives the button tests by sending
// pointer events into a UI tree and stepping its time by hand. The language is shared by the whole
// process and the tests count on Polish, so a test that needs English declares this guard after
// its Polish checks; the guard switches on construction and sets Polish again when the scope ends,
// even after a failed check. The log listener is shared as well, so the test that sets it clears
// it before its counter goes out of scope.
struct English {
    English() { Loc::SetLanguage(Language::English); }
    ~English() { Loc::SetLanguage(Language::Polish); }
};

TEST(Kit, TenthsRoundHalfEvenAndUseTheLanguagesMark) {
    // Negative time counts as zero. Rounding to tenths comes before the split into minutes: 59.96
    // s is 599.6 tenths, rounded to 600, which gives 1:00,0 and not 0:60,0.
    EXPECT_EQ(Tenths(-3), "0:00,0");
    EXPECT_EQ(Tenths(59.96), "1:00,0");
    EXPECT_EQ(Tenths(83.46), "1:23,5");
    EXPECT_EQ(Tenths(0.25), "0:00,2"); // 2.5 tenths round to even
    English en;
    EXPECT_EQ(Tenths(83.46), "1:23.5");
}

TEST(Kit, OneLetterWordsKeepTheNextWordInPolishOnly) {
    // The no-break space, U+00A0, in UTF-8. It is joined with + because inside one literal the hex
    // escape would also swallow a following hex digit, such as the b of "bój".
    const std::string nb = "\xC2\xA0";
    const struct {
        std::string In, Out;
    } cases[] = {
        {"Idę w bój i z nim", "Idę w" + nb + "bój i" + nb + "z" + nb + "nim"},
        {"a kot", "a" + nb + "kot"},
        {"<i>w domu</i>", "<i>w" + nb + "domu</i>"},
        {"Ala ma kota", "Ala ma kota"},
        {"kot a", "kot a"},
        {"(o tym", "(o" + nb + "tym"},
        {"<color=#a0a0a0>x</color>", "<color=#a0a0a0>x</color>"},
        {"ma w  dwóch", "ma w  dwóch"}, // a second space follows
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PolishText::PreprocessText(c.In), c.Out) << c.In;
    }
    English en;
    EXPECT_EQ(PolishText::PreprocessText("Idę w bój i z nim"), "Idę w bój i z nim");
}

TEST(Kit, LookupsFallBackAsListed) {
    EXPECT_EQ(StatusSprite(0), "status_burn");
    EXPECT_EQ(StatusSprite(5), "status_stun");
    // A status outside the known ones, 42 here and -1 below, gets the curse look instead of an
    // error, so callers need no range check.
    EXPECT_EQ(StatusSprite(42), "status_curse");
    EXPECT_EQ(StatusColor(5), UiSkin::Cream);
    EXPECT_EQ(StatusColor(-1), UiSkin::Hex("c48cff"));
    EXPECT_EQ(IntentSprite(2), "intent_heavy");
    EXPECT_EQ(IntentSprite(0), "intent_attack");
    EXPECT_EQ(MedalSprite(3), "medal_gold");
    EXPECT_EQ(MedalSprite(2), "medal_silver");
    EXPECT_EQ(MedalSprite(0), "medal_bronze");
    EXPECT_EQ(ElixirSprite("no_such_elixir"), "icon_zeal_elixir");
    EXPECT_EQ(ElixirSprite(""), "icon_zeal_elixir");
    EXPECT_EQ(ElixirTint("elixir_ember"), UiSkin::Hex("ff8a3a"));
    EXPECT_EQ(ElixirTint("x"), Color(1, 1, 1, 1));
    EXPECT_EQ(UiSkin::RarityRim(4), UiSkin::Hex("ffc27a"));
    EXPECT_EQ(UiSkin::RarityRim(0), Color(1, 1, 1, 1));
    // Two hex digits make one channel: 80 is 128, divided by 255. Dividing by 256 would give 0.5
    // and miss the tolerance.
    EXPECT_NEAR(UiSkin::Hex("ff8000").g, 128 / 255.0f, 1e-6);
}

TEST(Kit, GeneratedSprites) {
    const auto edge = EdgeImage();
    EXPECT_EQ(edge.At(32, 32).A, 0);  // clear in the middle
    EXPECT_EQ(edge.At(0, 32).A, 254); // b = 0.984, c = 0.969: all but opaque at the side
    EXPECT_LT(edge.At(32, 0).A, 255); // the top and bottom are softened by 0.92
    EXPECT_GT(edge.At(32, 0).A, 128);
    const auto star = StarImage();
    EXPECT_EQ(star.At(64, 64).A, 255); // centre
    EXPECT_EQ(star.At(2, 2).A, 0);     // corner
    // Rows 6 and 122 lie 58 pixels either side of the centre row, so this pair fixes which way up
    // the star is: a flipped image would fail both checks.
    EXPECT_EQ(star.At(64, 6).A, 255);  // the upper point, near the top
    EXPECT_EQ(star.At(64, 122).A, 0);  // no point straight down
}

TEST(Kit, MissingSpriteIsLoggedOncePerName) {
    int warnings = 0;
    Engine::Log::SetListener([&](Engine::Log::Level level, std::string_view m) {
        if (level == Engine::Log::Level::Warn &&
            m.find("UI sprite missing: card") != std::string_view::npos) {
            ++warnings;
        }
    });
    UiSkin skin;
    auto a = std::make_shared<Engine::Render::Sprite>();
    a->Name = "plate";
    auto b = std::make_shared<Engine::Render::Sprite>();
    b->Name = "plate";
    // The null entry checks that the lookup steps over empty slots, and the two equal names show
    // which one it returns.
    skin.Sprites = {a, nullptr, b};
    EXPECT_EQ(skin.Get("plate"), b); // the later wins
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(skin.Get("card"), nullptr);
    }
    // The listener holds a reference to the local counter, so it must be gone before the test
    // returns.
    Engine::Log::SetListener(nullptr);
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(skin.Missing().contains("card"));
}

TEST(Kit, RarityStonesClampToFour) {
    Engine::Ui::UiTree ui;
    Node& row = RarityMark::Add(ui.Root(), {0, 0}, 7, 20);
    int shown = 0;
    for (Node* s : row.Children()) {
        shown += s->Active ? 1 : 0;
        EXPECT_EQ(s->Child("Light")->Image->Color, RarityMark::Light(4));
    }
    EXPECT_EQ(shown, 4);
    EXPECT_FLOAT_EQ(row.Child("Stone0")->Pos.x, -45); // 1.5 × 20 × (0 − 1.5)
    // Below zero the rarity clamps to no stones, just as 7 clamped to four above.
    RarityMark::Set(row, -1, 20);
    for (Node* s : row.Children()) {
        EXPECT_FALSE(s->Active);
    }
    RarityMark::Set(row, 1, 20);
    EXPECT_TRUE(row.Child("Stone0")->Active);
    // The row is centred on the stones shown: with one, the offset is 1.5 × 20 × (0 − 0) = 0, so
    // the first stone moves from -45 to the middle.
    EXPECT_FLOAT_EQ(row.Child("Stone0")->Pos.x, 0);
}

class PressTest : public ::testing::Test {
protected:
    Engine::Ui::UiTree Ui;
    void SetUp() override { Ui.SetScreen({0, 0, 1080, 1920}); }
    // The pointer is at the middle of the 1080 × 1920 screen. The tests give their button a size
    // but no position, so they rely on its default place covering this point.
    void Send(Engine::InputKind kind) { Ui.HandleInput({{.Kind = kind, .Position = {540, 960}}}, 0); }
    void Wait(double seconds) {
        // Steps in frames of 0.05 s and may run one more than expected: ten additions of 0.05 come
        // to just under 0.5, so Wait(0.5) makes eleven updates.
        for (double t = 0; t < seconds; t += 0.05) {
            Ui.Update(0.05);
        }
    }
};

TEST_F(PressTest, HoldShowsTheTipAndSwallowsOneClick) {
    Node& button = Ui.Create("Button");
    button.Size = {200, 200};
    int clicks = 0, raised = 0, shown = 0, hidden = 0;
    auto sub = Pressed().Subscribe([&](Node&) { ++raised; });
    Press(button, [&] { ++clicks; });
    AttachTip(
        button,
        [] {
            return std::pair<std::string, std::string>{"Tytuł", "Opis"};
        },
        [&](Node&, const std::string& title, const std::string&) {
            EXPECT_EQ(title, "Tytuł");
            ++shown;
        },
        [&](Node&) { ++hidden; });

    Send(Engine::InputKind::PointerDown);
    Wait(0.5);
    EXPECT_EQ(shown, 1);
    // Releasing after a shown tip hides it and uses up the click: neither the button's own action
    // nor the shared press signal fires.
    Send(Engine::InputKind::PointerUp);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(raised, 0);

    // A press of 0.1 s is too short for the tip, and it also shows that the earlier hold swallowed
    // just its own click.
    Send(Engine::InputKind::PointerDown);
    Wait(0.1);
    Send(Engine::InputKind::PointerUp);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(shown, 1);
    // The punch dips the button and brings it back within 0.18 s.
    Ui.Update(0.09);
    // 0.09 s is half of the 0.18 s punch, where the scale is at its lowest.
    EXPECT_NEAR(button.Scale.y, 0.92f, 0.01f);
    Wait(0.2);
    EXPECT_FLOAT_EQ(button.Scale.y, 1);
}

TEST_F(PressTest, ATipWithNoTitleShowsNothingAndTheClickActs) {
    Node& button = Ui.Create("Button");
    button.Size = {200, 200};
    button.Scale.x = -1; // mirrored graphics stay mirrored through the punch
    int clicks = 0, shown = 0;
    Press(button, [&] { ++clicks; });
    AttachTip(
        button, [] { return std::pair<std::string, std::string>{}; },
        [&](Node&, const std::string&, const std::string&) { ++shown; }, [](Node&) {});
    Send(Engine::InputKind::PointerDown);
    // Long enough for a tip, but the empty title leaves nothing to show, so the hold must not
    // swallow the click.
    Wait(0.6);
    Send(Engine::InputKind::PointerUp);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(clicks, 1);
    // Looks in the middle of the punch: the scale must be multiplied into the button's own -1,
    // since setting it outright would flip the graphic.
    Ui.Update(0.05);
    EXPECT_LT(button.Scale.x, 0);
}

} // namespace
