// The scenes of the HUD captures.
#include "game/dev/hud_scenes.h"

#include "core/rules/combat/rift.h"
#include "core/text/loc.h"

namespace Taluma::Game::Dev {

namespace Loc = Core::Texts::Loc;

namespace {
constexpr glm::ivec2 Phone{1080, 1920};

void Run(Hud::CombatHud& hud, HudDemoDriver& driver, float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 30) {
        driver.Step(1.0f / 30);
        hud.Redraw(1.0 / 30);
    }
}
} // namespace

const std::vector<HudScene>& HudScenes() {
    static const std::vector<HudScene> scenes = {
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
             auto rule = [](const char* id) {
                 const Core::Combat::RiftModifier* m = Core::Combat::RiftDB::Get(id);
                 return std::make_shared<Hud::HudRule>(
                     Hud::HudRule{.Id = m->Id, .Name = m->Name(), .Text = m->Text(), .Boon = m->Boon});
             };
             rift->Curse = rule("curse_acid");
             rift->Boon = rule("boon_zeal");
             rift->GoldSeconds = 45;
             rift->SilverSeconds = 60;
             Hud::HudState& s = d.State();
             s.Rift = rift;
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
    };
    return scenes;
}

} // namespace Taluma::Game::Dev
