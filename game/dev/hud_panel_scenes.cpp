// The scenes of the panels over a fight: the result in its variants, the briefing card and
// its elixir list. The sample texts are built as the game builds them, through the lookup.
#include <array>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/hero_builder.h"
#include "core/rules/combat/regions.h"
#include "core/rules/combat/stage_brief.h"
#include "core/rules/combat/stage_forecast.h"
#include "core/rules/game/alchemy.h"
#include "core/rules/game/lore.h"
#include "core/text/loc.h"
#include "game/combat/briefing.h"
#include "game/dev/hud_scenes.h"
#include "game/kit/ui_skin.h"
#include "game/kit/widgets.h"

namespace Taluma::Game::Dev {

namespace Loc = Core::Texts::Loc;
using Kit::UiSkin;

namespace {
// Supplies named scenes, each a list of screen sizes and a function that puts made-up data on the
// driver's state and then lets the HUD draw until the panel has opened. Results go to
// State().Result and briefing cards to State().Intro. The builders return a new object at every
// call, so a scene can change its copy without touching another scene. Most cards are written by
// hand; MadeBriefing instead runs the game's own rules for a stage. The data has to be on the
// state before Settle is called.
constexpr glm::ivec2 Phone{1080, 1920};

// Long enough for the delay and the opening of the result panel.
void Settle(Hud::CombatHud& h) {
    // Twelve redraws of 0.15 advance the HUD by 1.8 in total. The driver's Step is not called, so
    // the sample state does not move on meanwhile.
    for (int i = 0; i < 12; ++i) {
        h.Redraw(0.15);
    }
}

// A sample text the game would have written in the current language.
std::string Say(const char* pl, const char* en) {
    // For samples given in both languages on the spot, without a lookup. Any language other than
    // English gets the Polish text.
    return Loc::English() ? en : pl;
}

// Wraps the word in a colour tag built from a skin colour, so the samples follow a change of the
// skin. The word goes in as it is, so a tag inside it would stay a tag.
std::string Hl(Kit::Color c, std::string_view word) {
    return "<color=#" + Kit::HexOf(c) + ">" + std::string(word) + "</color>";
}

std::string Region(int n) {
    // An unknown region number gives an empty name instead of a null access.
    const Core::Combat::RegionDef* r = Core::Combat::RegionDB::Get(n);
    return r ? r->Name() : std::string();
}

std::vector<Hud::HudLoot> SampleLoot() {
    // Mixes low and high rarities, with and without the mark for a better item. The Uids differ so
    // that the items can be told apart. Designated initializers must keep the order in which
    // HudLoot declares its fields.
    return {{.Icon = "revolver_webley", .Rarity = 3, .Level = 8, .Better = true, .Uid = 41},
            {.Icon = "bowler", .Rarity = 1, .Level = 7, .Uid = 42},
            {.Icon = "boots_work", .Rarity = 0, .Level = 7, .Uid = 43},
            {.Icon = "cameo", .Rarity = 4, .Level = 8, .Better = true, .Uid = 44}};
}

// The numbers agree with each other and should be changed together: 30000 + 18210 = 48210, and the
// shares are 30000 / 48210 = 0.62 and 18210 / 48210 = 0.38. The single source of damage taken has
// the whole 6410 and so a share of 1.
std::shared_ptr<Hud::HudReport> SampleReport() {
    auto r = std::make_shared<Hud::HudReport>();
    r->Seconds = 83.4f;
    r->DealtTotal = 48210;
    r->TakenTotal = 6410;
    r->Dealt = {{std::string(Loc::T("Strzał Przebijający")), 30000, 0.62f},
                {std::string(Loc::T("Krwawienie")), 18210, 0.38f}};
    r->Taken = {{std::string(Loc::T("Szczur z Kanałów")), 6410, 1}};
    return r;
}

// A win with every extra line filled in, to show the panel at its fullest. Stars, InTime and the
// rest are plain values; nothing here works them out from the time.
std::shared_ptr<Hud::HudResult> Victory() {
    auto r = std::make_shared<Hud::HudResult>();
    r->Won = true;
    r->NoPotions = true;
    r->InTime = true;
    r->Stars = 3;
    r->Seconds = 71.6f;
    r->Xp = 1840;
    r->Gold = 265;
    r->Items = 5;
    r->Salvaged = 12;
    r->Loot = SampleLoot();
    // The colour tag belongs to the text handed to the lookup, so it has to stay part of that
    // string. The arguments fill {0} and {1} by position: level 9 and 5 points.
    r->LevelUp = Loc::F("<color=#8fdc7a>Poziom {0}!</color> +{1} punktów statystyk", 9, 5);
    r->Mastery = Say("Mistrzostwo rewolweru: 340/500 · ranga 3", "Revolver mastery: 340/500 · rank 3");
    r->Quests = Say("Zadania dnia: Oczyść zaułki, Bez toników", "Daily quests: Clear the alleys, No tonics");
    r->NewOutfit = Loc::F("Nowy strój: {0}", Say("Łowca", "Hunter"));
    r->NewOutfitId = "hunter";
    r->Next = Loc::F("Dalej: {0}-{1}", 1, 8);
    r->Report = SampleReport();
    return r;
}

// Joins a threat line from its parts: the title in gold, the enemy's name in brackets, a colon and
// the advice. With the title "Zasłona", the enemy "Rzezimieszek" and some advice it reads "Zasłona
// (Rzezimieszek): " and then the advice; an empty enemy name drops the brackets too.
Hud::HudThreat Threat(Hud::IntentKind kind, std::string_view title, std::string_view enemy,
                      const std::string& advice, const char* icon = nullptr) {
    std::string text = Hl(UiSkin::GoldLight, title);
    if (!enemy.empty()) {
        text += " (" + std::string(enemy) + ")";
    }
    text += ": " + advice;
    // Without an icon the field gets the null text, which is kept apart from an empty one.
    return {.Kind = kind, .Text = text, .Icon = icon ? Core::Text(icon) : Core::Text::Null()};
}

// The full card of an elite stage: threats, resistances, loot, advice, an elixir and boosts are
// all present. BossBriefing leaves several of these at their defaults, so the two together show a
// full and a sparser card.
std::shared_ptr<Hud::HudIntro> Briefing() {
    auto r = std::make_shared<Hud::HudIntro>();
    r->Region = Region(1);
    r->Stage = "1-15";
    r->Tag = std::string(Loc::T("Elita"));
    // A missing epithet becomes an empty string, so the card can still be built.
    r->Epithet = std::string(Core::Game::Lore::Epithet("thug_boss").value_or(""));
    r->Level = 15;
    r->HeroLevel = 14;
    r->WinChance = 0.45f;
    r->Stars = 1;
    r->ParSeconds = 95.5f;
    const std::string rat = std::string(Loc::T("Szczur z Kanałów"));
    const std::string cut = std::string(Loc::T("Rzezimieszek"));
    const std::string acolyte = std::string(Loc::T("Akolita Kultu"));
    const std::string chief = Hl(UiSkin::GoldLight, Loc::T("Herszt Rzezimieszków"));
    // A multiplication sign and a no-break space, so that a line break cannot part the count from
    // the name: 3 and the rat's name stay together.
    const std::string times = "\u00d7\u00a0";
    // One string per wave, four here. The chief's name already carries its colour tag, which marks
    // the wave that has him.
    r->Waves = {"3" + times + rat, "2" + times + cut + ", " + acolyte,
                cut + ", " + acolyte + ", 2" + times + rat, chief + ", 2" + times + cut};
    // One threat each of the heavy, cast and buff kinds. The cast's advice is built in two
    // lookups, the inner phrase first and then the sentence around it; the buff also brings an
    // icon of its own.
    r->Threats = {
        Threat(Hud::IntentKind::Heavy, Loc::T("Rozpruwacz"), Loc::T("Herszt Rzezimieszków"),
               std::string(Loc::T("zrób Unik"))),
        Threat(
            Hud::IntentKind::Cast, Loc::T("Klątwa"), acolyte,
            Loc::F("Unik nie pomoże, {0}", Loc::F("przerwij: {0}", std::string(Loc::T("Strzał w Kolano"))))),
        Threat(Hud::IntentKind::Buff, Loc::T("Zasłona"), cut,
               Loc::F("bij innych albo rozbij: {0}", std::string(Loc::T("Strzał w Kolano"))),
               "crossed_sabres"),
    };
    // The shares of incoming damage are written into the texts by hand and add up to 100 %.
    r->Incoming = {{"intent_attack", Loc::T("Hud", "fizyczne") + " 70%"},
                   {"status_curse", Loc::T("Hud", "okultyzm") + " 30%"}};
    r->Weak = {{"status_burn", std::string(Loc::T("Hud", "ogień"))}};
    r->Strong = {{"status_acid", std::string(Loc::T("Hud", "kwas"))}};
    r->Xp = 620;
    r->Gold = 140;
    r->Loot = Loc::F("Broń twojej ścieżki: {0} lub lepsza", std::string(Loc::T("Hud", "Rzadka")));
    // The rarity number and the rarity word in the loot text are set separately, so a change to
    // one needs the other.
    r->LootRarity = 2;
    r->LootNote = std::string(Loc::T("Za pierwsze przejście: podwójne XP i drugi przedmiot"));
    // The hero's power is set under the recommended one, 1180 against 1300, to go with a win
    // chance below one half.
    r->Moc = 1180;
    r->RecommendedMoc = 1300;
    r->Advice = Loc::F("<color=#{0}>{1}</color> w zestawie. {2}", Kit::HexOf(UiSkin::Heal),
                       std::string(Loc::T("Strzał w Kolano")), std::string(Loc::T("Przerywa czar wroga")));
    r->AdviceIcon = "skill_kneecap";
    // The lookup can give null, and then the sentence is built with an empty name. The 58% is a
    // sample, chosen above the card's 45 % win chance so that the elixir shows a gain.
    const Core::Game::ElixirDef* vigil = Core::Game::Alchemy::Get("elixir_vigil");
    r->Elixir = Loc::F("<color=#{0}>{1}</color> przed walką: szansa {2}.", Kit::HexOf(UiSkin::GoldLight),
                       vigil ? std::string(vigil->Name()) : std::string(), "58%");
    r->ElixirIcon = "elixir_vigil";
    r->ElixirButton = Loc::F("Wypij ({0})", 2);
    r->ElixirMore = true;
    r->Boosts = {{"upgrade", Loc::F("Ulepsz broń do +{0}", 3)}, {"points", Loc::F("Rozdaj punkty ({0})", 5)}};
    return r;
}

// A boss card with much worse odds: power 2100 against 2900 and a win chance of 0.12. Elixir,
// advice and resistances are not set, so this also shows the card without them.
std::shared_ptr<Hud::HudIntro> BossBriefing() {
    auto r = std::make_shared<Hud::HudIntro>();
    r->Region = Region(2);
    r->Stage = "2-20";
    r->Tag = std::string(Loc::T("Boss"));
    r->Boss = true;
    r->Level = 40;
    r->WinChance = 0.12f;
    r->Marks = 5;
    r->ParSeconds = 125.4f;
    // Uses the danger colour where the elite card has gold for its chief.
    const std::string mother = Hl(UiSkin::Danger, Loc::T("Matka Kanałów"));
    r->Waves = {"4\u00d7\u00a0" + std::string(Loc::T("Mała Pijawka")), std::string(Loc::T("Ghul Kanałowy")),
                mother};
    r->Threats = {
        Threat(Hud::IntentKind::Buff, Loc::T("Zanurzenie"), Loc::T("Matka Kanałów"),
               std::string(Loc::T("zabij pomiot, a wypłynie"))),
        Threat(Hud::IntentKind::Heal, Loc::T("Regeneracja"), Loc::T("Ghul Kanałowy"),
               std::string(Loc::T("tamują ją ogień i krwawienie: weź umiejętność, która je nakłada")))};
    r->Xp = 2400;
    r->Gold = 610;
    r->Loot = std::string(Loc::T("Legendarny pewny przy tym bossie"));
    r->LootRarity = 4;
    r->Moc = 2100;
    r->RecommendedMoc = 2900;
    r->Boosts = {{"upgrade", Loc::F("Ulepsz broń do +{0}", 4)},
                 {"gear", Loc::F("Załóż lepsze ({0})", 2)},
                 {"points", Loc::F("Rozdaj punkty ({0})", 5)}};
    return r;
}

// The card the game makes for a campaign stage and a fresh hero of the stage's level.
std::shared_ptr<Hud::HudIntro> MadeBriefing(int stage) {
    // Only the level is set; the rest of the character keeps its defaults. The hero is built from
    // this same character, so the setup, the forecast and the brief speak of one hero.
    Core::Game::CharacterState c;
    c.Level = Core::Combat::Campaign::PlayerLevel(stage);
    const Core::Combat::HeroSetup hero = Core::Combat::HeroBuilder::From(c);
    const Core::Combat::StageDef st = Core::Combat::Campaign::Stage(stage);
    const Core::Combat::CombatSetup setup{.Hero = hero, .Stage = st};
    // One forecast serves both Card and Complete below, so the two parts of the card rest on the
    // same estimate.
    const auto forecast = Core::Combat::StageForecast::Estimate(hero, st, 4, 11);
    auto card = Combat::Briefing::Card(setup, &forecast, 1);
    const auto brief = Core::Combat::StageBrief::Of(c, st, hero);
    // Boosts are samples, since a fresh character is all there is to go by; Complete gets them by
    // pointer.
    const std::vector<Hud::HudBoost> boosts = {{"points", Loc::F("Rozdaj punkty ({0})", 5)},
                                               {"tree", Loc::F("Punkt w drzewku ({0})", 1)}};
    // Must follow Card, because it works on the card that Card returned.
    Combat::Briefing::Complete(*card, brief, &forecast, &boosts, nullptr, &st, &hero);
    return card;
}

// Turns a card into one with the elixir list open, with a row for every elixir the game defines,
// so a new elixir shows up here without a change.
void ElixirChoices(Hud::HudIntro& r) {
    // Creates the list inside the optional, which has to hold a value before rows can be pushed.
    r.ElixirChoices.emplace();
    int i = 0;
    for (const Core::Game::ElixirDef& e : Core::Game::Alchemy::All()) {
        // Cycles the rows through three states. Remainder 0 has two in stock and can be drunk, 1
        // has none but can be brewed, 2 lacks 40 gold and cannot act. Row 0 is the exception: it
        // is the chosen one, and its button puts the elixir away. The fourth row, i = 3, is back
        // at remainder 0 with the chance 48 + 21 = 69%.
        const int left = i % 3;
        r.ElixirChoices->push_back(
            {.Id = e.Id,
             .Name = std::string(e.Name()),
             .Against = std::string(e.Against()),
             .Chance = Loc::F("szansa {0}", std::to_string(48 + 7 * i) + "%"),
             .Button = i == 0
                           ? std::string(Loc::T("Odstaw"))
                           : (left == 1 ? Loc::F("Uwarz {0}", Say("60 zł", "60 gold"))
                                        : (left == 2 ? Loc::F("Brak {0} zł", 40) : Loc::F("Wypij ({0})", 2))),
             .Stock = left == 0 ? 2 : 0,
             .Helps = i < 3,
             .Chosen = i == 0,
             .CanAct = left != 2});
        ++i;
    }
    // The same 45 % as the win chance in Briefing, the card this list is added to.
    r.ElixirWithout = Loc::F("Bez eliksiru: szansa {0}. Wypity działa całą walkę.", "45%");
}
} // namespace

// The scenes set either Result or Intro and do not clear the other, so on a driver used for
// several scenes an earlier panel's data would still be there.
std::vector<HudScene> PanelScenes() {
    return {
        {"result_victory",
         {Phone},
         [](Hud::CombatHud& h, HudDemoDriver& d) {
             // The par time lives on the fight's state, not on the result. At 95.5 s it lies above
             // the 71.6 s of the sample win, which fits its InTime mark.
             d.State().ParSeconds = 95.5f;
             d.State().Result = Victory();
             Settle(h);
         }},
        {"result_defeat",
         {Phone},
         [](Hud::CombatHud& h, HudDemoDriver& d) {
             // Won is left at its default, and there is no loot or experience; hints and boosts
             // take their place.
             auto r = std::make_shared<Hud::HudResult>();
             r->Seconds = 48.2f;
             // The percentages are samples for the two largest sources of damage: 46 + 38 = 84,
             // with the remaining 16 % not named.
             r->Hints = {
                 Loc::F("{0}% obrażeń: {1} ({2}). To mocny cios: zrób Unik ręką, gdy pierścień wokół "
                        "Uniku zrobi się turkusowy.",
                        46, std::string(Loc::T("Rozpruwacz")), std::string(Loc::T("Herszt Rzezimieszków"))),
                 Loc::F("{0}% obrażeń: zwykłe ciosy ({1}). Pomogą obrona i zdrowie: lepszy ekwipunek albo "
                        "Witalność.",
                        38, std::string(Loc::T("Rzezimieszek")))};
             r->Boosts = {{"upgrade", Loc::F("Ulepsz broń do +{0}", 3)},
                          {"gear", Loc::F("Załóż lepsze ({0}) · {1} mat.", 2, 14)},
                          {"points", Loc::F("Rozdaj punkty ({0})", 5)}};
             r->Report = SampleReport();
             d.State().Result = r;
             Settle(h);
         }},
        {"result_rift",
         {Phone},
         [](Hud::CombatHud& h, HudDemoDriver& d) {
             auto r = std::make_shared<Hud::HudResult>();
             r->Won = true;
             r->Seconds = 52.34f;
             r->Xp = 900;
             r->Gold = 120;
             r->Salvaged = 4;
             auto rift = std::make_shared<Hud::HudRiftResult>();
             // The medal is set by hand to suit the times: 52.34 s is over the 45 for gold and
             // within the 60 for silver.
             rift->Medal = 2;
             rift->GoldSeconds = 45;
             rift->SilverSeconds = 60;
             rift->Settled = true;
             rift->Materials = 18;
             rift->Best = true;
             rift->Rank = 3;
             rift->Entries = 12;
             rift->TriesLeft = 1;
             r->Rift = rift;
             r->Report = SampleReport();
             d.State().Result = r;
             Settle(h);
         }},
        {"result_unsaved",
         {Phone},
         [](Hud::CombatHud& h, HudDemoDriver& d) {
             auto r = Victory();
             r->Unsaved = true;
             // The loot and its count are separate values, so both are emptied; the rest of the
             // win stays as it was.
             r->Loot.clear();
             r->Items = 0;
             d.State().Result = r;
             Settle(h);
         }},
        {"briefing",
         {Phone},
         [](Hud::CombatHud& h, HudDemoDriver& d) {
             d.State().Intro = Briefing();
             Settle(h);
         }},
        {"briefing_short",
         {{1080, 1500}},
         [](Hud::CombatHud& h, HudDemoDriver& d) {
             // The same card as in the scene before on a screen 420 pixels shorter, to show how it
             // copes with less height.
             d.State().Intro = Briefing();
             Settle(h);
         }},
        {"briefing_boss",
         {Phone},
         [](Hud::CombatHud& h, HudDemoDriver& d) {
             d.State().Intro = BossBriefing();
             Settle(h);
         }},
        {"briefing_made",
         {Phone},
         [](Hud::CombatHud& h, HudDemoDriver& d) {
             // The same stage number as the handwritten elite card, so the made card can be held
             // against it; the next scene does so with 40 for the boss.
             d.State().Intro = MadeBriefing(15);
             Settle(h);
         }},
        {"briefing_made_boss",
         {Phone},
         [](Hud::CombatHud& h, HudDemoDriver& d) {
             d.State().Intro = MadeBriefing(40);
             Settle(h);
         }},
        {"elixirs",
         {Phone},
         [](Hud::CombatHud& h, HudDemoDriver& d) {
             auto r = Briefing();
             // Done before the card goes to the state, so that Settle draws it with the list
             // already open.
             ElixirChoices(*r);
             d.State().Intro = r;
             Settle(h);
         }},
    };
}

} // namespace Taluma::Game::Dev
