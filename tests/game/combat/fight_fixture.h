// A fight scene dressed with the game's own art (arena kits, enemy models, outfits, weapons and
// effects), with the sounds it asks for heard by a listener, stepped without a window.
#pragma once

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "art/arena/arena_kits.h"
#include "art/effects/fx_catalogue.h"
#include "art/models/blade_motion.h"
#include "core/rules/combat/combat_sim.h"
#include "engine/ui/ui_tree.h"
#include "game/combat/combat_scene.h"
#include "game/hud/combat_hud.h"
#include "tests/support/art_models.h"

namespace Taluma::Testing {

using Game::Combat::Clip;
using Game::Combat::SfxKind;

// Hears every keyed sound; each catalogue sound has one take list, so the list names the key.
class HeardSounds : public Game::Combat::ISoundPlayer {
public:
    struct Heard {
        std::string Key;
        float Volume, Pitch;
    };
    const Game::Combat::CombatFx* Fx = nullptr;
    std::vector<Heard> Calls;

    void PlayAny(const std::vector<Clip>& takes, float volume, float, SfxKind, float, float pitch) override {
        for (const auto& s : Fx->Sounds) {
            if (&s.Takes == &takes) {
                Calls.push_back({s.Key, volume, pitch});
            }
        }
    }
    int Count(std::string_view key) const {
        return int(std::count_if(Calls.begin(), Calls.end(), [&](const Heard& h) { return h.Key == key; }));
    }
};

// Sound keys the presenter asks for, listed in the catalogue with no takes so they are heard.
inline std::vector<std::string> PresenterSounds() {
    return {"click",        "deny",     "dodge",     "wave",        "gunshot",      "gunshot_heavy",
            "bullet_hit",   "hit_crit", "blade_hit", "blade_crit",  "swing",        "warning",
            "victory",      "defeat",   "reload",    "reload_done", "heal",         "shield",
            "potion",       "stun",     "parry",     "guard",       "interrupt",    "guard_break",
            "enrage",       "death",    "burst",     "summon",      "heavy_windup", "cast_charge",
            "cast_release", "fire_hit", "ready",     "knife_throw", "occult_hit"};
}

struct FightArt {
    Engine::Scene::World Templates;
    Game::Combat::CombatFx Fx;
    std::vector<Game::Arena::EnemyModel> Models;

    FightArt() {
        UseArtModels();
        Fx = Art::Effects::BuildCatalogue(Templates);
        for (const std::string& key : PresenterSounds()) {
            Fx.Sounds.push_back({key, {}, 1, 0, 0, SfxKind::Hit});
        }
        Models = Game::Combat::EnemyTemplates(Templates, Game::Enemies());
    }
    static FightArt& Shared() {
        static FightArt* art = new FightArt();
        return *art;
    }
};

class FightTest : public ::testing::Test {
protected:
    FightArt& Art = FightArt::Shared();
    Engine::Scene::World World;
    HeardSounds Sounds;
    // A HUD that builds nothing (no skin), so presses reach the presenter.
    Engine::Ui::UiTree Ui;
    Game::Hud::CombatHud Hud{Ui};
    std::unique_ptr<Game::Combat::CombatScene> Scene;

    void SetUp() override {
        Sounds.Fx = &Art.Fx;
        Game::Combat::CombatSceneArt art;
        art.Kits = &Taluma::Art::Arena::KitById;
        art.Models = Art.Models;
        art.Outfits = &Game::Outfits();
        art.Items = &Game::Items();
        art.Fx = &Art.Fx;
        art.BladeMotion = Taluma::Art::Models::BladeMotion().get();
        art.Sound = &Sounds;
        Scene = std::make_unique<Game::Combat::CombatScene>(World, art, &Hud);
        Scene->Avatar().Show("hunter", false, Core::Array<int32_t>::Empty());
    }
    Game::Combat::CombatPresenter& P() { return Scene->Presenter(); }

    // Copies of the effect now showing at the top level (one-shot spawns), by key.
    int Shown(std::string_view key) const {
        int n = 0;
        for (const Engine::Scene::Node* root : World.Roots()) {
            n += root->Name == key && root->ActiveSelf() ? 1 : 0;
        }
        return n;
    }
};

} // namespace Taluma::Testing
