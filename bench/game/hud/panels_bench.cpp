// The end-of-fight and pre-fight panels: a briefing card redrawn for a new version (texts
// measured, strips rebuilt, rows stacked), a result panel's frame when nothing changed, and
// its refill when the flow's rewards arrive.
#include <benchmark/benchmark.h>

#include "engine/platform/window.h"
#include "engine/ui/ui_tree.h"
#include "game/hud/combat_hud.h"
#include "game/hud/intro_view.h"
#include "game/hud/result_view.h"

using namespace Taluma;
using namespace Taluma::Game::Hud;

namespace {

// Times single panels by calling their Render directly on a shared HudState, without the rest of
// the HUD's redraw. Built joins a window, a UI tree, the HUD and that state; each benchmark keeps
// its own static one, so it is made once even when the library calls the function several times.
// Before its loop a benchmark puts a card or a result into the state and lets the HUD redraw.
// Inside the loop a raised version number asks for new content, and an untouched one gives the
// quiet frame.
struct Built {
    std::unique_ptr<Engine::Window> Window =
        Engine::Window::Open({.Headless = true, .Width = 64, .Height = 64});
    Engine::Ui::UiTree Ui;
    // Takes Ui, so it must stay declared after it: members are built in the order they are
    // declared.
    CombatHud Hud{Ui};
    std::shared_ptr<HudState> S = std::make_shared<HudState>();
    // The skin with its fonts and the state are in place before the first Redraw, which already
    // draws with them.
    Built() {
        auto skin = std::make_shared<Game::Kit::UiSkin>();
        skin->LoadFonts();
        Hud.Skin = skin;
        Hud.State = S;
        Hud.Redraw(0);
    }
};

// Version is left at its default; the caller raises it to ask for a redraw.
std::shared_ptr<HudIntro> Card() {
    auto r = std::make_shared<HudIntro>();
    r->Region = "Mgliste Zaułki";
    r->Stage = "1-15";
    r->Level = 15;
    r->Tag = "Elita";
    r->Epithet = "Bije dla każdego, kto płaci. Ostatnio płacą mu szarym kamieniem.";
    r->Waves = {"3× Szczur z Kanałów", "2× Rzezimieszek, Akolita Kultu",
                "Rzezimieszek, Akolita Kultu, 2× Szczur z Kanałów", "Herszt Rzezimieszków, 2× Rzezimieszek"};
    r->Threats = {
        {IntentKind::Heavy, "Rozpruwacz (Herszt Rzezimieszków): zrób Unik", Core::Text::Null()},
        {IntentKind::Cast, "Klątwa (Akolita Kultu): Unik nie pomoże, przerwij", Core::Text::Null()}};
    r->Incoming = {{"intent_attack", "fizyczne 70%"}, {"status_curse", "okultyzm 30%"}};
    r->Weak = {{"status_burn", "ogień"}};
    r->Xp = 620;
    r->Gold = 140;
    r->Loot = "Broń twojej ścieżki: Rzadka lub lepsza";
    r->LootRarity = 2;
    r->WinChance = 0.45f;
    r->Moc = 1180;
    r->RecommendedMoc = 1300;
    r->Boosts = {{"a", "Ulepsz broń do +3"}, {"b", "Rozdaj punkty (5)"}};
    return r;
}

void BriefingRedraw(benchmark::State& state) {
    static Built b;
    auto card = Card();
    b.S->Result = nullptr;
    b.S->Intro = card;
    // One redraw before the loop, so the card's first showing is not timed.
    b.Hud.Redraw(0.016);
    for (auto _ : state) {
        // The card and the state's Intro are the same object, so the panel sees the new version
        // without being handed the card again.
        ++card->Version;
        b.Hud.Intro()->Render(*b.S, 0.016f);
    }
}
BENCHMARK(BriefingRedraw);

std::shared_ptr<HudResult> Victory() {
    auto r = std::make_shared<HudResult>();
    r->Won = true;
    r->Seconds = 71;
    r->Xp = 1840;
    r->Gold = 265;
    r->Items = 3;
    r->Mastery = "Mistrzostwo rewolweru: 340/500";
    r->Loot = {{"revolver_webley", 3, 8, true, 41}, {"bowler", 1, 7, false, 42}, {"cameo", 4, 8, true, 43}};
    return r;
}

// The victory panel on screen, 1.8 s after the fight ended: past its delay.
void ShowVictory(Built& b) {
    // The state outlives one call of a benchmark, so the card is cleared and a new result made
    // each time.
    b.S->Intro = nullptr;
    b.S->Result = Victory();
    // Twelve steps of 0.15 s make up the 1.8 s.
    for (int i = 0; i < 12; ++i) {
        b.Hud.Redraw(0.15);
    }
}

void ResultQuietFrame(benchmark::State& state) {
    static Built b;
    ShowVictory(b);
    for (auto _ : state) {
        b.Hud.Result()->Render(*b.S, 0.016f);
    }
}
BENCHMARK(ResultQuietFrame);

void ResultRefill(benchmark::State& state) {
    static Built b;
    ShowVictory(b);
    for (auto _ : state) {
        ++b.S->Result->LootVersion;
        b.Hud.Result()->Render(*b.S, 0.016f);
        // Ending the frame is inside the loop here, so this figure includes it, unlike the other
        // two.
        b.Ui.EndFrame();
    }
}
BENCHMARK(ResultRefill);

} // namespace
