// Every campaign stage's briefing as the card draws it, in both languages: the text audit passes,
// and a warning that wraps into a third line gets a row 40 taller.
#include <gtest/gtest.h>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/reference_hero.h"
#include "core/rules/combat/stage_brief.h"
#include "core/text/loc.h"
#include "engine/scene/world.h"
#include "game/combat/combat_presenter.h"
#include "game/dev/ui_audit.h"
#include "game/hud/intro_view.h"
#include "tests/game/hud/hud_fixture.h"

using namespace Taluma;
using namespace Taluma::Core::Combat;
namespace Items = Taluma::Core::Items;
namespace Loc = Taluma::Core::Texts::Loc;

namespace {

// Supplies the Hud and Ui that the test draws with.
class BriefingCard : public Testing::HudTest {};

// Takes each stage through the same path as the game: the presenter fills the state, the HUD draws
// from it, and the laid-out card is then measured.
TEST_F(BriefingCard, EveryStagePassesTheTextAuditInBothLanguages) {
    Engine::Scene::World world;
    Game::Combat::PresenterParts parts;
    parts.Hud = &Hud;
    Game::Combat::CombatPresenter p(world, parts);
    const Items::WeaponPath paths[] = {Items::WeaponPath::Firearm, Items::WeaponPath::Sabre,
                                       Items::WeaponPath::Blades};
    int thirdLines = 0;
    for (auto language : {Core::Texts::Language::Polish, Core::Texts::Language::English}) {
        Loc::SetLanguage(language);
        for (int stage = 1; stage <= 120; ++stage) {
            // The path changes with the stage number: stage 1 gets the sabre, 2 the blades, 3 the
            // firearm. Over 120 stages that is 40 for each path, with the same pairing in both
            // languages.
            Items::WeaponPath path = paths[size_t(stage) % 3];
            CombatSetup setup;
            setup.Stage = Campaign::Stage(stage);
            setup.Hero = HeroBuilder::Reference(setup.Stage.PlayerLevel, path);
            Core::Game::CharacterState c = HeroBuilder::ReferenceCharacter(setup.Stage.PlayerLevel, path);
            StageBrief b = StageBrief::Of(c, setup.Stage, setup.Hero);
            StageForecast f{.WinChance = 0.5};
            // The offer puts up the card and the brief then fills in its loot, advice and threats,
            // so the order of these two calls matters.
            p.Offer(setup, &f, 1, true);
            p.Brief(&b, &f, nullptr, nullptr, &setup.Stage, &setup.Hero);
            // The HUD reads the presenter's state on the redraw, and the layout is applied after
            // it. Row sizes read earlier would belong to the stage before.
            Hud.State = p.StatePtr();
            Hud.Redraw(0.016);
            Ui.ApplyLayout();
            Game::Hud::IntroView& card = *Hud.Intro();
            ASSERT_TRUE(card.Visible());
            std::string label = std::string(Loc::Code()) + " " + std::to_string(stage);
            // An empty answer means that the audit found nothing. The label carries the language
            // code and the stage number, so a failure says which card it was.
            EXPECT_EQ(Game::Dev::UiAudit::Texts(*card.Part("Stage").Parent(), label), "");
            // The card has a fixed number of threat rows, so the loop stops at that number even
            // when the state holds more threats.
            for (int i = 0; i < Game::Hud::IntroView::MaxThreats && i < int(p.State().Intro->Threats.size());
                 ++i) {
                Engine::Ui::Node& row = card.Part("Threat" + std::to_string(i));
                // The lines are counted by laying the text out in the row's real size, so the
                // expected height follows from how the text wraps. The row itself is 8 shorter
                // than ThreatHeight gives, which leaves a gap between rows.
                int lines = row.Label->Layout(row.RectSize()).Lines;
                EXPECT_FLOAT_EQ(row.Size.y, Game::Hud::IntroView::ThreatHeight(lines) - 8) << label;
                thirdLines += lines >= 3 ? 1 : 0;
            }
        }
    }
    // The language is shared by the whole program, so it is put back for the tests that run after
    // this one.
    Loc::SetLanguage(Core::Texts::Language::Polish);
    // Some warning in some stage wraps into a third line, so the growth above was seen.
    EXPECT_GT(thirdLines, 0);
}

} // namespace
