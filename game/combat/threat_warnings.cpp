// The briefing's threat list, in its fixed order: seals, the submerge, shields and hard armour,
// repairs and heat, the frost advice, the bosses' and elites' moves, regeneration, the rest.
#include "game/combat/threat_warnings.h"

#include <algorithm>
#include <optional>

#include "core/rules/combat/enemy_def.h"
#include "core/rules/combat/skill_def.h"
#include "core/rules/combat/stage_forecast.h"
#include "core/rules/items/item_types.h"
#include "core/text/loc.h"
#include "game/combat/briefing.h"

namespace Taluma::Game::Combat::ThreatWarnings {

using namespace Core::Combat;
namespace Loc = Core::Texts::Loc;
using Hud::HudThreat;

namespace {

// Fills the briefing card with one coloured line per danger in the stage. Warn gathers the enemy
// entries and the hero's known skills, then goes over the entries in several passes, each looking
// for certain features and choosing advice by what the hero carries, and ends with the forecast's
// threats. The passes share the growing list: Named searches it to avoid repeats, the submerge
// pass tests that it is empty and the seal pass puts its lines in front, so moving a pass changes
// the result.
std::string Long(const std::string& title, const std::string& enemy, const std::string& advice) {
    return std::string("<color=#") + Briefing::GoldLight + ">" + title + "</color> (" + enemy +
           "): " + advice;
}

std::string Short(const std::string& title, const std::string& advice) {
    return std::string("<color=#") + Briefing::GoldLight + ">" + title + "</color>: " + advice;
}

HudThreat Make(Hud::IntentKind kind, std::string text, Core::Text icon = Core::Text::Null()) {
    HudThreat t;
    t.Kind = kind;
    t.Text = std::move(text);
    t.Icon = std::move(icon);
    return t;
}

// Every enemy entry of every wave, in order, repeats included.
std::vector<std::string> Entries(const StageDef& st) {
    std::vector<std::string> ids;
    for (const WaveSetup& wave : st.Waves) {
        for (const Core::Text& id : wave.Enemies) {
            ids.push_back(id.str());
        }
    }
    return ids;
}

// Searches the whole text, so a name counts as listed wherever it turns up: in a title, an enemy's
// name or the advice. An empty list gives false.
bool Named(const std::vector<HudThreat>& list, const std::string& name) {
    return std::any_of(list.begin(), list.end(),
                       [&](const HudThreat& t) { return t.Text.str().find(name) != std::string::npos; });
}

} // namespace

void Warn(Hud::HudIntro& intro, const StageDef& st, const HeroSetup& hero) {
    std::vector<HudThreat>& list = intro.Threats;
    // The submerge pass relies on an empty start, and a second call must not add to the first.
    list.clear();
    std::vector<std::string> entries = Entries(st);
    std::vector<const SkillDef*> skills;
    for (const Core::Text& id : hero.Skills) {
        if (const SkillDef* s = SkillDB::Get(id.str())) {
            skills.push_back(s);
        }
    }

    for (const std::string& id : entries) {
        const EnemyDef* def = EnemyDB::Get(id);
        if (!def) {
            continue;
        }
        for (const PhaseDef& p : def->Phases) {
            // The empty test lets in only the first submerging phase of the stage, as no earlier
            // pass adds a line.
            if (p.Submerge && list.empty()) {
                list.push_back(
                    Make(Hud::IntentKind::Buff,
                         Long(p.Name(), def->Name(), std::string(Loc::T("zabij pomiot, a wypłynie")))));
            }
        }
    }

    const SkillDef* breaker = nullptr;
    for (const SkillDef* s : skills) {
        // A skill needs a ShieldDamage above 1.99 to count, so 2 passes and 1.5 does not. The
        // highest wins, and on a tie the earlier skill stays.
        if (s->ShieldDamage > 1.99 && (!breaker || s->ShieldDamage > breaker->ShieldDamage)) {
            breaker = s;
        }
    }
    // her picks the Polish pronoun: "ją" for a phase's shield, "go" for the armour.
    auto breakAdvice = [&](bool her) {
        if (!breaker) {
            return std::string(Loc::T("zwykłe ciosy tępi, weź w Umiejętnościach coś, co zbija tarcze"));
        }
        return her ? Loc::F("rozbij ją: {0}", breaker->Name()) : Loc::F("rozbij go: {0}", breaker->Name());
    };
    bool hardArmour = false;
    for (const std::string& id : entries) {
        const EnemyDef* def = EnemyDB::Get(id);
        if (!def) {
            continue;
        }
        for (const PhaseDef& p : def->Phases) {
            // Entries repeat, so a second enemy of the same kind finds its phase already named and
            // adds nothing.
            if (p.Shield > 0 && !Named(list, p.Name())) {
                list.push_back(Make(Hud::IntentKind::Buff, Long(p.Name(), def->Name(), breakAdvice(true))));
            }
        }
        // One line covers the stage: the flag holds back later enemies with hard armour, even of
        // another kind.
        if (def->ShieldHardness < 1 && def->Shield > 0 && !hardArmour) {
            hardArmour = true;
            list.push_back(Make(Hud::IntentKind::Buff, Long(std::string(Loc::T("Twardy pancerz")),
                                                            def->Name(), breakAdvice(false))));
        }
    }

    const SkillDef* tamper = nullptr;
    for (const SkillDef* s : skills) {
        if (s->Status == int(StatusKind::Burn) || s->Status == int(StatusKind::Bleed)) {
            tamper = s;
            break;
        }
    }
    std::vector<std::string> distinct;
    for (const std::string& id : entries) {
        const EnemyDef* def = EnemyDB::Get(id);
        // Each enemy id is handled once. The repair lines have Named as well, but the heat line
        // has no check of its own and would repeat for two enemies of one kind.
        if (!def || std::find(distinct.begin(), distinct.end(), id) != distinct.end()) {
            continue;
        }
        distinct.push_back(id);
        for (const PhaseDef& p : def->Phases) {
            if (p.Repair > 0 && !Named(list, p.Name())) {
                list.push_back(
                    Make(Hud::IntentKind::Heal,
                         Long(p.Name(), def->Name(),
                              std::string(Loc::T("przerwij, a od razu się przegrzeje: wtedy bij")))));
            }
        }
        if (def->Heat > 0) {
            list.push_back(
                Make(Hud::IntentKind::Cast,
                     Long(std::string(Loc::T("Żar")), def->Name(),
                          std::string(Loc::T("parzy co sekundę mimo Uniku: nie przeciągaj walki")))));
        }
    }

    // Advice against regeneration: the razor's wounds, or a burning or bleeding skill.
    auto tamp = [&] {
        // Wounds outrank skills: with WoundStacks of 1 the advice is the razor's, even if the hero
        // also has a burning skill.
        if (hero.WoundStacks > 0) {
            return std::string(Loc::T("każdy cios brzytwy ją tamuje"));
        }
        return tamper
                   ? Loc::F("tamuj ją ogniem albo krwią: {0}", tamper->Name())
                   : std::string(Loc::T("tamują ją ogień i krwawienie: weź umiejętność, która je nakłada"));
    };
    // Held back rather than added at once, since its place depends on the forecast loop at the
    // end. Only the first regenerating enemy is kept.
    std::optional<HudThreat> regen;
    for (const std::string& id : entries) {
        const EnemyDef* def = EnemyDB::Get(id);
        if (def && def->Regen > 0) {
            regen =
                Make(Hud::IntentKind::Heal, Long(std::string(Loc::T("Regeneracja")), def->Name(), tamp()));
            break;
        }
    }

    const SkillDef* cutter = nullptr;
    for (const SkillDef* s : skills) {
        // Takes the first interrupting skill, but a later one that targets all enemies replaces
        // it, which is what the seal advice looks for.
        if (s->Interrupts && (!cutter || s->Target == SkillTarget::All)) {
            cutter = s;
        }
    }
    auto cutAdvice = [&] {
        return cutter ? Loc::F("przerwij: {0}", cutter->Name())
                      : std::string(Loc::T("weź w Umiejętnościach coś, co przerywa"));
    };

    bool unavoidable = false;
    for (const std::string& id : entries) {
        const EnemyDef* def = EnemyDB::Get(id);
        if (!def) {
            continue;
        }
        for (const IntentDef& i : def->Intents) {
            unavoidable = unavoidable || i.Unavoidable;
        }
        for (const PhaseDef& p : def->Phases) {
            // A phase has seals when something it summons has Focus set; a summon id the database
            // does not know counts as no seal.
            bool seals = std::any_of(p.Summon.begin(), p.Summon.end(), [](const std::string& s) {
                const EnemyDef* d = EnemyDB::Get(s);
                return d && d->Focus;
            });
            // A phase already listed for its shield or repair gets no seal line.
            if (!seals || Named(list, p.Name())) {
                continue;
            }
            std::string advice = cutter && cutter->Target == SkillTarget::All
                                     ? Loc::F("rozbij pieczęcie: {0}", cutter->Name())
                                     : std::string(Loc::T("zbijaj pieczęcie po kolei"));
            // Goes in front of everything found so far. With two such phases, the one found later
            // ends up first.
            list.insert(list.begin(), Make(Hud::IntentKind::Cast, Short(p.Name(), advice)));
        }
    }

    bool kneecapped = std::any_of(hero.Skills.begin(), hero.Skills.end(),
                                  [](const Core::Text& s) { return s == "skill_kneecap"; });
    // Meant for a firearm hero without the skill, and only when some intent in the stage is marked
    // unavoidable.
    if (unavoidable && hero.Path == int(Core::Items::WeaponPath::Firearm) && !kneecapped) {
        const SkillDef* k = SkillDB::Get("skill_kneecap");
        list.push_back(
            Make(Hud::IntentKind::Cast,
                 Short(k ? k->Name() : std::string(), std::string(Loc::T("mróz spowalnia kasty, weź go")))));
    }

    for (const Core::Combat::Threat& t : StageForecast::Threats(st)) {
        const EnemyDef& e = *t.Enemy;
        const IntentDef& i = *t.Intent;
        // The regeneration line goes in just before the first threat of a normal enemy: with one
        // boss threat and one elite threat ahead, it follows those two. The reset keeps it from
        // being added again.
        if (regen && e.Rank == EnemyRank::Normal) {
            list.push_back(*regen);
            regen.reset();
        }
        // Guard is settled first and skips the chain below, so its advice and icon hold whatever
        // else the intent does.
        if (i.Guard > 0) {
            std::string advice = cutter ? Loc::F("bij innych albo rozbij: {0}", cutter->Name())
                                 : hero.WoundStacks < 1
                                     ? std::string(Loc::T("bij innych, aż opadnie"))
                                     : std::string(Loc::T("bij innych, rany krwawią przez nią"));
            list.push_back(Make(Hud::IntentKind::Buff, Long(i.Name(), e.Name(), advice), "crossed_sabres"));
            continue;
        }
        std::string advice;
        // Compares addresses, not contents: this is the burst only if the threat points at the
        // enemy's own DeathBurst.
        bool burst = e.DeathBurst && &*e.DeathBurst == &i;
        if (burst) {
            advice = Loc::T("zrób Unik, gdy pęka");
        } else if (i.Unavoidable) {
            advice = Loc::F("Unik nie pomoże, {0}", cutAdvice());
        } else if (i.Raise > 0) {
            advice = cutter ? Loc::T("zabij go pierwszego albo przerwij") : Loc::T("zabij go pierwszego");
        } else if (i.Bound) {
            advice = Loc::T("zabij go, a padną z nim");
        } else if (i.DrainZeal > 0) {
            advice = cutter ? Loc::T("przerwij albo zrób Unik: zabiera Zapał")
                            : Loc::T("zrób Unik: zabiera Zapał");
        } else if (i.Kind == IntentKind::Buff && i.Amount > 0 && !cutter) {
            // Only for a hero who cannot interrupt; otherwise such a buff falls through to the
            // last branch, which says to interrupt.
            advice = Loc::T("tarczę zbijesz ciosami");
        } else if (i.Kind == IntentKind::Cast && i.Multiplier > 0) {
            advice = cutter ? Loc::T("przerwij albo zrób Unik") : Loc::T("zrób Unik");
        } else if (i.Kind == IntentKind::Heavy && i.Leech > 0) {
            // Leech and stun are tested before the plain heavy branch, which would otherwise catch
            // them.
            advice = Loc::T("zrób Unik, bo ją leczy");
        } else if (i.Kind == IntentKind::Heavy && i.Status == int(StatusKind::Stun)) {
            advice = Loc::T("zrób Unik, inaczej ogłuszy");
        } else if (i.Kind == IntentKind::Heavy) {
            advice = Loc::T("zrób Unik");
        } else {
            advice = Loc::T("przerwij");
        }
        // Converted by number, so values 0 to 5 must mean the same in both enums; anything else
        // becomes None.
        auto kind =
            int(i.Kind) >= 0 && int(i.Kind) <= 5 ? Hud::IntentKind(int(i.Kind)) : Hud::IntentKind::None;
        list.push_back(Make(kind, Long(i.Name(), e.Name(), advice)));
    }
    // No normal enemy's threat came up, so the line closes the list.
    if (regen) {
        list.push_back(*regen);
    }
}

} // namespace Taluma::Game::Combat::ThreatWarnings
