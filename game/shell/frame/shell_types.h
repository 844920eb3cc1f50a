// Values that every screen of the shell shares: the tabs, the frame's sizes and times, the
// anchors and the ink colours of texts.
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <string_view>

#include "core/rules/items/item_types.h"
#include "game/kit/ui_skin.h"

namespace Taluma::Game::Shell {

using Kit::Color;

enum class ShellTab { Character = 0, Map = 1, City = 2 };

namespace Frame {
inline constexpr float W = 1080;            // canvas width
inline constexpr float TopRoom = 240;       // kept clear above a seated card for the top bar
inline constexpr float TabsRoom = 190;      // kept clear below it for the tab row
inline constexpr double ConfirmSeconds = 3; // a second tap inside this window acts
inline constexpr double FadeSeconds = 0.15; // pages fade in over this
inline constexpr double CardSeconds = 0.2;  // cards open over this

inline constexpr glm::vec2 Center{0.5f, 0.5f};
inline constexpr glm::vec2 Top{0.5f, 1.0f};
inline constexpr glm::vec2 Bottom{0.5f, 0.0f};

// Dark brown ink of text printed on paper cards.
const Color& Ink();
// Rarity colours, Common to Legendary: for text on dark backgrounds, and on paper.
const Color& RarityLight(int rarity);
const Color& RarityInk(int rarity);
// The two colours of good and bad news, as hex for colour tags and as colours.
inline constexpr const char* GoodHex = "2f6e28";
inline constexpr const char* BadHex = "8a2420";
const Color& Good();
const Color& Bad();
// The near-black paper of full pages (the bag, the skills, the tree, the city's pages).
inline constexpr glm::vec4 PageColor{0.06f, 0.05f, 0.045f, 1};
// The dark backdrop behind the cards that are not overlays.
inline constexpr glm::vec4 CardBackdrop{0.02f, 0.015f, 0.02f, 0.82f};

// Empty-slot silhouettes by gear slot.
inline constexpr std::array<const char*, 9> SlotShapes = {
    "revolver_service", "holster_derringer", "bowler", "work_coat", "work_gloves",
    "boots_work",       "medallion",         "signet", "band_brass"};
// The stat ledger's keys, in the ledger's order.
inline constexpr std::array<const char*, 6> LedgerKeys = {"hp", "atk", "def", "crit", "dodge", "tempo"};
// Roman numerals 1 to 10.
inline constexpr std::array<const char*, 10> Roman = {"I",  "II",  "III",  "IV", "V",
                                                      "VI", "VII", "VIII", "IX", "X"};
// The playable weapon paths in the order of their tabs.
inline constexpr std::array<Core::Items::WeaponPath, 3> SkillPaths = {
    Core::Items::WeaponPath::Firearm, Core::Items::WeaponPath::Sabre, Core::Items::WeaponPath::Blades};
// Icon by weapon path, in path order (Sabre, Heavy, Blades, Firearm, Alchemy, Occult).
inline constexpr std::array<const char*, 6> PathIcons = {"sabre_cavalry",    "sabre_cavalry",
                                                         "razor_barber",     "revolver_service",
                                                         "revolver_service", "revolver_service"};
// The icon of a weapon path; a value outside the table gives the revolver.
std::string_view PathIcon(Core::Items::WeaponPath path);
// The icon of a daily quest by its definition id; empty for an unknown id.
std::string_view QuestIcon(std::string_view quest);
// Pixel frames: the character backdrop and the point of its floor where the hero stands, and
// the map and town pictures.
inline constexpr glm::vec2 StudyPicture{1072, 1920};
inline constexpr glm::vec2 StudyFloor{536, 1330};
inline constexpr glm::vec2 MapPicture{1072, 1920};
// The sprite keys of the town's and the character's rooms, pictures of a page each; the shell
// builds its tabs with both.
inline constexpr const char* CityRoom = "city";
inline constexpr const char* StudyRoom = "study";
} // namespace Frame

} // namespace Taluma::Game::Shell
