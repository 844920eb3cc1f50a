// The thirteen outfits with the rules of owning, earning, buying and wearing them, and the
// 133-colour palette the four colour zones are dyed from.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/game/character_state.h"
#include "core/rules/game/error_code.h"

namespace Taluma::Core::Game {

enum class OutfitSource : int32_t { Start = 0, District = 1, Feat = 2, Shop = 3 };
enum class OutfitFeat : int32_t { None = 0, RiftGolds = 1, EliteKills = 2, RegionStars = 3 };

struct OutfitDef {
    std::string Id;
    std::string NamePl;
    std::string NameFPl; // feminine
    OutfitSource Source = OutfitSource::Start;
    int32_t Stage = 0; // a district outfit's stage
    OutfitFeat Feat = OutfitFeat::None;
    int32_t Goal = 0;
    int32_t Region = 0; // 1-based, for RegionStars
    int32_t Price = 0;  // diamonds
    bool Ready = true;

    std::string_view Name() const;
    std::string_view NameF() const;
    // The feminine name for a heroine, when there is one.
    std::string_view NameFor(bool female) const;
};

namespace OutfitDB {

inline constexpr std::string_view Default = "worker";
inline constexpr int LamplighterGolds = 20;
inline constexpr int RiflemanElites = 150;
inline constexpr int DiverRegion = 3;
inline constexpr int ShopPrice = 600;

std::span<const OutfitDef> All();
// Null when no outfit has the id.
const OutfitDef* Get(std::string_view id);

// held is the set of non-starting outfits the player holds; an absent set is an empty one.
bool Owns(const OutfitDef* def, std::span<const std::string> held);
bool Earned(const CharacterState& c, const OutfitDef* def);
int Progress(const CharacterState& c, const OutfitDef* def);
// Earned outfits not yet held, in table order. Offline, Missing over an empty set is the
// held set.
std::vector<std::string> Missing(const CharacterState& c, std::span<const std::string> held);
// Checks a purchase only; paying and holding are the server's.
ErrorCode CanBuy(std::string_view outfit, std::span<const std::string> held, int64_t diamonds);
ErrorCode Wear(CharacterState& c, std::string_view outfit, const Array<int32_t>& colors,
               std::span<const std::string> held);

} // namespace OutfitDB

namespace OutfitPalette {

inline constexpr int Count = 133;
inline constexpr int Hues = 19;
inline constexpr int Rows = 7;
inline constexpr int Regions = 4;
inline constexpr int Painted = -1; // the zone keeps the model's own colour

struct Color {
    float R = 0;
    float G = 0;
    float B = 0;
};

bool Valid(int i);
int Index(int hue, int row);
int HueOf(int i);
int RowOf(int i);
// Column 0 is grey; columns 1..18 go round the colour circle, lightness and saturation by row.
// In single precision, as the avatar's dye reads it.
Color Rgb(int i);
// Four zones, each -1..132; anything else reads as the model's own colour.
Array<int32_t> Clean(const Array<int32_t>& colors);

} // namespace OutfitPalette

} // namespace Taluma::Core::Game
