// The hero's weapons by look key, each modelled once (a tier changes the material, not the mesh),
// and the tier materials: plain steel, blued, gilded.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "art/models/figure.h"
#include "engine/scene/material.h"

namespace Taluma::Art::Models {

// The look keys with a hand model, in the table's order (the holster and the knife belt have none).
const std::vector<std::string>& WeaponKeys();
// The weapon as a prop named "Gun" (with its "Muzzle") or "Weapon" for the right hand, or the
// buckler for the left; null for a key without a model.
std::shared_ptr<const HeldProp> WeaponModel(std::string_view key);
// The materials of a weapon's tiers, 0 first (the shared plain one).
const std::vector<std::shared_ptr<const Engine::Scene::Material>>& WeaponTiers(std::string_view key);

} // namespace Taluma::Art::Models
