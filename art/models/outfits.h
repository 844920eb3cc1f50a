// The hero's thirteen outfits, each for both sexes, as descriptions over the body and wardrobe.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "art/models/body.h"
#include "art/models/figure.h"

namespace Taluma::Art::Models {

// The outfit ids in the wardrobe's order.
const std::vector<std::string>& OutfitIds();
// The figure of an outfit, built on first use and shared; null for an unknown id.
std::shared_ptr<const HumanFigure> OutfitFigure(std::string_view id, bool female);

// A person built from a body, what it wears and the pieces laid over it (props are added after).
std::shared_ptr<HumanFigure> MakeHuman(std::string name, const Build& build, const Dress& dress,
                                       const std::function<void(Sculpt&)>& over);
// A figure whose whole mesh the function lays on the skeleton of the build (bones with no flesh, a
// spirit of rags, an automaton with no body under its plates), with a second sculpt for the parts
// that glow; parts painted with Shine become its shine.
std::shared_ptr<HumanFigure> MakeFigure(std::string name, const Build& build,
                                        const std::function<void(Sculpt& body, Sculpt& glow)>& sculpt);

} // namespace Taluma::Art::Models
