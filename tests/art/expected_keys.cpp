// The keys the skin must resolve: frames, bars and fills, map marks, icons and the tinted glyphs,
// and one picture per item base, skill, passive node, elixir and rift rule of the content tables.
#include "tests/art/expected_keys.h"

namespace Taluma::Art::Tests {

namespace {

// Builds the list of sprite keys, grouped by family, that a picture set can be checked against.
// Families whose keys share a beginning are written as short names and joined to it here, while
// the others spell their keys out in full. The passive nodes are generated from branch names and
// row numbers. ExpectedKeys assembles these pieces once and hands out the same list on later
// calls. Order is kept as written and repeated names are not removed.
std::vector<std::string> Prefixed(const std::string& prefix, const std::vector<std::string>& names) {
    std::vector<std::string> out;
    out.reserve(names.size());
    for (const std::string& n : names)
        out.push_back(prefix + n);
    return out;
}

// Nine branches of six rows give 54 keys, the same number that the content table test counts for
// passive nodes. A new branch or a longer one has to be added here by hand, since the passive
// table is not read.
std::vector<std::string> PassiveNodes() {
    std::vector<std::string> out;
    // The keys come out branch by branch with rows counted from 1, so the list opens with
    // node_gun_marksman_1 to node_gun_marksman_6 and closes with node_blades_assassin_6.
    for (const char* branch : {"gun_marksman", "gun_hands", "gun_calibre", "sabre_fencer", "sabre_wall",
                               "sabre_butcher", "blades_cutthroat", "blades_shadow", "blades_assassin"})
        for (int row = 1; row <= 6; ++row)
            out.push_back("node_" + std::string(branch) + "_" + std::to_string(row));
    return out;
}

} // namespace

// The reference stays valid until the program shuts down, so callers may hold on to it or to the
// strings inside without copying.
const std::vector<KeyFamily>& ExpectedKeys() {
    // A local static is built on the first call, and the language makes that initialisation happen
    // once even if several threads arrive together. The helpers and the lambda below therefore run
    // a single time. Being const, the list cannot be changed by a caller and so reads the same for
    // the next one.
    static const std::vector<KeyFamily> keys = {
        {"frames",
         {"plate",        "button_plain",  "button_fight", "brass_button",   "label_tab",  "ledger",
          "ribbon_light", "item_tile",     "slot_round",   "slot_ring",      "roundel",    "seal_small",
          "seal_large",   "seal_close",    "seal_done",    "arrow_seal",     "level_seal", "wax_stamp",
          "card",         "card_ultimate", "toggle",       "portrait_frame", "sign_board", "pedestal"}},
        {"bars",
         {"hero_bar", "resource_bar", "enemy_bar", "cast_bar", "boss_bar", "fill_crimson", "fill_teal",
          "fill_violet", "fill_steel"}},
        {"map", {"node_brass", "node_locked", "node_elite", "node_boss", "pin_flag", "star_gold", "padlock"}},
        {"icons",
         {"pause",
          "chevron_up",
          "crossed_sabres",
          "icon_dodge",
          "icon_cartridge",
          "icon_health_tonic",
          "icon_zeal_elixir",
          "xp_book",
          "coin",
          "diamond",
          "materials",
          "satchel",
          "sparkle",
          "hourglass",
          "gear",
          "help",
          "chronicle",
          "skull",
          "scroll",
          "grid_all",
          "tree_nodes",
          "chest_closed",
          "chest_open",
          "casket",
          "quest_board",
          "quest_bounty",
          "rift_emblem",
          "tab_character",
          "tab_city",
          "tab_map",
          "emblem_alchemist",
          "emblem_guild",
          "emblem_market",
          "emblem_smith",
          "medal_gold",
          "medal_silver",
          "medal_bronze"}},
        {"glyphs", Prefixed("stat_", {"accuracy", "attack", "crit", "defence", "dexterity", "dodge", "health",
                                      "intellect", "luck", "strength", "zeal"})},
        {"combat",
         [] {
             // This family mixes two prefixes, which a single Prefixed call cannot give, so a
             // lambda called on the spot joins two lists: five intent keys first, then seven
             // status keys, 12 in all.
             auto k = Prefixed("intent_", {"attack", "heavy", "cast", "buff", "heal"});
             // The loop keeps the temporary list alive until it ends, so the reference s is valid
             // throughout; push_back copies each string into k before the list goes.
             for (auto& s : Prefixed("status_", {"burn", "acid", "frost", "shock", "bleed", "stun", "curse"}))
                 k.push_back(s);
             return k;
         }()},
        {"rift", Prefixed("rift_", {"curse_shield", "curse_fever", "curse_bond", "curse_acid", "curse_brood",
                                    "boon_zeal", "boon_quick", "boon_wounds", "boon_ult", "boon_skin"})},
        {"elixirs", Prefixed("elixir_", {"vigil", "spark", "ward", "crush", "ember", "focus"})},
        {"items",
         {"revolver_service",
          "revolver_officer",
          "carbine_martini",
          "revolver_webley",
          "sabre_cavalry",
          "sabre_officer",
          "broadsword",
          "sabre_guard",
          "razor_barber",
          "stiletto",
          "bowie_knife",
          "razor_ivory",
          "holster_derringer",
          "buckler",
          "knife_belt",
          "bowler",
          "constable_helmet",
          "hunter_hat",
          "work_coat",
          "leather_vest",
          "hunter_coat",
          "breastplate",
          "work_gloves",
          "hunter_gloves",
          "boots_work",
          "boots_army",
          "medallion",
          "cameo",
          "signet",
          "band_brass"}},
        {"skills", Prefixed("skill_", {"hex_shot",     "fan_the_hammer", "smoke_grenade", "explosive_round",
                                       "kneecap",      "piercing_shot",  "quick_reload",  "execution",
                                       "dead_eye",     "slash",          "parry",         "sweep",
                                       "shield_bash",  "riposte",        "bulwark",       "lunge",
                                       "blade_dance",  "iron_guard",     "rip_open",      "backstab",
                                       "knife_throw",  "razor_whirl",    "shadow_step",   "under_armour",
                                       "blade_frenzy", "artery_cut",     "knife_storm"})},
        {"passives", PassiveNodes()},
        {"pictures",
         {"map_alleys", "map_sewers", "map_docks", "map_factories", "map_necropolis", "map_manor", "city",
          "study"}},
    };
    return keys;
}

} // namespace Taluma::Art::Tests
