// The wardrobe: coats, hats, masks and gear laid over the body, each skinned to what moves it.
#pragma once

#include "art/models/sculpt.h"

namespace Taluma::Art::Models::Wardrobe {

struct Coat {
    Paint Cloth = P(0x3a2c22, Zone::Body);
    // Height of the hem as a share of the knee's height (1: at the knee, 0.5: mid-calf).
    float Hem = 0.8f;
    // Widening of the hem over the hips.
    float Flare = 1.5f;
    bool Collar = true;
    bool Lapels = true;
    unsigned Buttons = 0xc9a25a;
    // A cut at the back from the hem upwards (a riding coat); tails behind only (a tailcoat).
    bool Tails = false;
};
void AddCoat(Sculpt& s, const Coat& coat);

// A waistcoat or jerkin front laid over the trunk.
void AddWaistcoat(Sculpt& s, const Paint& cloth, unsigned buttons);
void AddBelt(Sculpt& s, float height, const Paint& leather, unsigned buckle);
// A strap from the right shoulder to the left hip, with cartridge loops.
void AddBandolier(Sculpt& s, const Paint& leather, unsigned loops);
void AddSatchel(Sculpt& s, const Paint& leather);
// A short shoulder cape.
void AddMantle(Sculpt& s, const Paint& cloth, float length);
// A scarf wound at the throat, its end hanging down the chest.
void AddScarf(Sculpt& s, const Paint& cloth);
void AddApron(Sculpt& s, const Paint& cloth, float bottom);
// Thick cuffs over the forearms (gauntlets, a stoker's sleeves).
void AddGauntlets(Sculpt& s, const Paint& leather);
void AddShoulderPads(Sculpt& s, const Paint& plate);
// A hanging lantern at the left hip.
void AddBeltLantern(Sculpt& s, unsigned brass, unsigned glow);
// Braces over the shoulders.
void AddBraces(Sculpt& s, const Paint& strap);
void AddSash(Sculpt& s, const Paint& cloth);
// A collar of fur round the shoulders.
void AddFurCollar(Sculpt& s, const Paint& fur);

enum class HatStyle {
    TopHat,
    Bowler,
    FlatCap,
    WideBrim,
    Tricorne,
    Peaked,
    Knit,
    FurHat,
    Hood,
    DiverHelmet,
    Feathered
};
struct Hat {
    HatStyle Style = HatStyle::WideBrim;
    Paint Felt = P(0x2a2220, Zone::Head);
    unsigned Band = 0x7e1f1d;
    // Tilt forward in degrees.
    float Tilt = 4;
};
void AddHat(Sculpt& s, const Hat& hat);

enum class MaskStyle { Beak, Scarf, Goggles, Domino };
void AddMask(Sculpt& s, MaskStyle style, const Paint& paint, unsigned trim);

} // namespace Taluma::Art::Models::Wardrobe
