// The scenes of the HUD captures.
#include "game/dev/hud_scenes.h"

#include <cctype>

#include "core/rules/combat/rift.h"
#include "core/text/loc.h"

namespace Taluma::Game::Dev {

namespace Loc = Core::Texts::Loc;
using Engine::Ui::Node;

namespace {
// Builds the list of named HUD scenes; a scene carries its name, its picture sizes and a Prepare
// function that brings a built HUD into the wanted state. Most Prepare functions write into the
// HudState reached through the driver and then call Redraw, so a field has to be set before the
// redraw that is meant to show it. HudScenes joins the fight scenes and the panel scenes once and
// keeps the joined list. The scenes hold no HUD or driver themselves and work on the pair handed
// to them.
constexpr glm::ivec2 Phone{1080, 1920};

// A rule of the rift table as the HUD shows it.
std::shared_ptr<Hud::HudRule> RiftRule(const char* id) {
    const Core::Combat::RiftModifier* m = Core::Combat::RiftDB::Get(id);
    return std::make_shared<Hud::HudRule>(
        Hud::HudRule{.Id = m->Id, .Name = m->Name(), .Text = m->Text(), .Boon = m->Boon});
}

// Plays the fake fight in fixed steps of 1/30 s without waiting for real time; 3.2 s come to about
// 96 steps. The driver moves first and the HUD draws after it, so a redraw shows the state of its
// own step.
void Run(Hud::CombatHud& hud, HudDemoDriver& driver, float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 30) {
        driver.Step(1.0f / 30);
        hud.Redraw(1.0 / 30);
    }
}
} // namespace

const std::vector<HudScene>& HudScenes() {
    // A function-local static is built on the first call and later calls return the same list, so
    // the reference stays valid while the program runs.
    static const std::vector<HudScene> scenes = [] {
        std::vector<HudScene> all = FightScenes();
        // The returned list lives until the loop ends, which lets its scenes be moved out instead
        // of copied.
        for (HudScene& s : PanelScenes()) {
            all.push_back(std::move(s));
        }
        return all;
    }();
    return scenes;
}

std::vector<HudScene> FightScenes() {
    return {
        {"showcase",
         {Phone, {2160, 3840}},
         [](Hud::CombatHud& h, HudDemoDriver& d) {
             // Plates fade in over 0.2 s: let them arrive before the frame is set.
             h.Redraw(0.3);
             d.Showcase();
         }},
        {"fight", {Phone}, [](Hud::CombatHud& h, HudDemoDriver& d) { Run(h, d, 3.2f); }},
        {"rift",
         {Phone},
         [](Hud::CombatHud& h, HudDemoDriver& d) {
             auto rift = std::make_shared<Hud::HudRift>();
             rift->Curse = RiftRule("curse_acid");
             rift->Boon = RiftRule("boon_zeal");
             rift->GoldSeconds = 45;
             rift->SilverSeconds = 60;
             Hud::HudState& s = d.State();
             s.Rift = rift;
             // 50 lies between the 45 of GoldSeconds and the 60 of SilverSeconds, so the picture
             // catches the time with the first limit passed and the second still 10 s away.
             s.Elapsed = 50;
             s.Elixir = "elixir_ember";
             s.HeroStatuses = {Hud::StatusKind::Burn, Hud::StatusKind::Frost, Hud::StatusKind::Stun,
                               Hud::StatusKind::Shock};
             h.Redraw(0.016);
         }},
        {"low_health",
         {Phone},
         [](Hud::CombatHud& h, HudDemoDriver& d) {
             Hud::HudState& s = d.State();
             s.Hp = 212;
             s.HurtPulse = 0.6f;
             s.Ammo = 0;
             s.Reload = 0.5f;
             s.ReloadMax = 1.5f;
             s.CanSpeedUp = true;
             s.Speed = 2;
             h.Redraw(0.016);
             // 212 has been drawn by now, so 180 reaches the HUD as a drop of 32 between two
             // redraws. With a single redraw the 212 would never be drawn.
             s.Hp = 180;
             h.Redraw(0.2);
         }},
        {"sabre",
         {Phone},
         [](Hud::CombatHud& h, HudDemoDriver& d) {
             Hud::HudState& s = d.State();
             s.AmmoMax = 0;
             s.HasGarda = true;
             s.Garda = true;
             s.GardaLeft = 2.5f;
             s.GardaMax = 4;
             h.Redraw(0.016);
         }},
        {"wounds",
         {Phone},
         [](Hud::CombatHud& h, HudDemoDriver& d) {
             Hud::HudState& s = d.State();
             s.AmmoMax = 0;
             s.WoundsMax = 5;
             s.Wounds = 3;
             h.Redraw(0.016);
         }},
        {"boss",
         {Phone},
         [](Hud::CombatHud& h, HudDemoDriver& d) {
             Hud::HudState& s = d.State();
             auto boss = std::make_shared<Hud::HudBoss>();
             boss->Id = 2;
             boss->Name = std::string(Loc::T("Matka Kanałów"));
             boss->MaxHp = 1400;
             // 800 of 1400 is about 0.57 of the full health, below the mark at 0.66 and above the
             // one at 0.33, so one mark is behind the boss and one still ahead.
             boss->Hp = 800;
             boss->Shield = 120;
             boss->Marks = {0.66f, 0.33f};
             boss->MarkNames = {std::string(Loc::T("Szał")), std::string(Loc::T("Wylęg"))};
             boss->HitPulse = 0.8f;
             s.Boss = boss;
             s.Enemies[1].Boss = true;
             s.Enemies[1].Anchor.y = 0.86f; // pushed under the bar
             // Twenty redraws of 0.02 s give the HUD 0.4 s. The driver is not stepped, so no step
             // of the fake fight overwrites the values set above.
             for (int i = 0; i < 20; ++i) {
                 h.Redraw(0.02);
             }
         }},
        {"lesson",
         {Phone},
         [](Hud::CombatHud& h, HudDemoDriver& d) {
             Hud::HudState& s = d.State();
             s.Lesson = std::make_shared<Hud::HudLesson>(Hud::HudLesson{.Held = true});
             s.DodgeWindow = true;
             s.Danger = 1;
             s.Enemies[1].Intent = Hud::IntentKind::Heavy;
             s.Enemies[1].Cast = 0.9f;
             s.Enemies[1].CastName = std::string(Loc::T("Rozszarpanie"));
             s.Enemies[1].LandsIn = 0.3f;
             for (int i = 0; i < 15; ++i) {
                 h.Redraw(0.02);
             }
         }},
        {"praise",
         {Phone},
         [](Hud::CombatHud& h, HudDemoDriver& d) {
             Hud::HudState& s = d.State();
             s.Lesson = std::make_shared<Hud::HudLesson>(Hud::HudLesson{.Held = false, .Praise = 4.5f});
             for (int i = 0; i < 15; ++i) {
                 h.Redraw(0.02);
             }
         }},
        {"tip",
         {Phone},
         [](Hud::CombatHud& h, HudDemoDriver& d) {
             Hud::HudState& s = d.State();
             s.Skills[0].Name = std::string(Loc::T("Przeklęty Strzał"));
             s.Skills[0].Tip = "Strzał, który przeklina cel: 180% obrażeń i klątwa na 4 s.";
             s.Skills[0].IntoGuard = "Cel stoi w gardzie.";
             // The HUD takes in the new skill texts before the card is looked up and the tip is
             // opened on it.
             h.Redraw(0.02);
             Node* card = h.Tree().Root().Find("Skill0");
             const auto [title, text] = std::pair<std::string, std::string>{
                 s.Skills[0].Name.str(),
                 "<color=#c8d6e4>" + s.Skills[0].IntoGuard.str() + "</color>\n" + s.Skills[0].Tip.str()};
             h.ShowTip(*card, title, text);
             for (int i = 0; i < 10; ++i) {
                 h.Redraw(0.02);
             }
         }},
        {"pause",
         {Phone},
         [](Hud::CombatHud& h, HudDemoDriver&) {
             // This flips the pause rather than setting it, so the scene counts on a HUD that is
             // not paused yet.
             h.TogglePause();
             h.Redraw(0.02);
         }},
        {"pause_rift",
         {Phone},
         [](Hud::CombatHud& h, HudDemoDriver& d) {
             auto rift = std::make_shared<Hud::HudRift>();
             rift->Curse = RiftRule("curse_fever");
             rift->Boon = RiftRule("boon_wounds");
             rift->GoldSeconds = 45;
             rift->SilverSeconds = 60;
             d.State().Rift = rift;
             h.TogglePause();
             h.Redraw(0.02);
         }},
        {"report",
         {Phone},
         [](Hud::CombatHud& h, HudDemoDriver&) {
             Hud::HudReport r;
             r.Seconds = 83.4f;
             r.DealtTotal = 48210;
             r.TakenTotal = 6410;
             // The five amounts add up to DealtTotal, 48210, and the shares to 1: 18400 / 48210 is
             // 0.38. The two rows of Taken add up to 6410 in the same way, so a changed row needs
             // its total and shares changed too.
             r.Dealt = {{std::string(Loc::T("Przeklęty Strzał")), 18400, 0.38f},
                        {"Wachlarz z biodra, wszystkie sześć komór naraz w jednym ruchu", 12050, 0.25f},
                        {std::string(Loc::T("Strzał Przebijający")), 9900, 0.21f},
                        {std::string(Loc::T("Pocisk Wybuchowy")), 5210, 0.11f},
                        {std::string(Loc::T("Krwawienie")), 2650, 0.05f}};
             r.Taken = {{std::string(Loc::T("Akolita Kultu")), 3900, 0.61f},
                        {std::string(Loc::T("Szczur z Kanałów")), 2510, 0.39f}};
             // The facts line as the flow writes it.
             std::string facts = Loc::F("krytyki {0}%", 18) + " · " +
                                 Loc::F("uniki {0} (w czasie {1})", 5, 4) + " · " + Loc::F("toniki {0}", 1) +
                                 " · " + Loc::F("zabici {0}", 14);
             // Raises the first byte, k to K in the Polish text. The cast to unsigned char is
             // needed because toupper is undefined for negative values, which bytes above 127
             // become where char is signed.
             facts[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(facts[0])));
             r.Facts = facts;
             h.OpenReport(&r);
             h.Redraw(0.02);
         }},
    };
}

} // namespace Taluma::Game::Dev
