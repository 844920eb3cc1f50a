// Recipe cards and brew decisions of the alchemist.
#include "game/shell/city/alchemy_text.h"

#include <algorithm>

#include "core/rules/combat/campaign.h"
#include "core/text/loc.h"

namespace Taluma::Game::Shell::AlchemyText {

namespace Alchemy = Core::Game::Alchemy;
namespace Loc = Core::Loc;

// A closed recipe returns early with only its opacity, stock flag and locked line set, so the
// price and both button words stay empty and both buttons stay off.
Card RecipeCard(const CharacterState& c, const ElixirDef& e) {
    Card k;
    k.Open = Alchemy::RecipeOpen(c, &e);
    const int stock = Alchemy::Stock(c, e.Id);
    k.Alpha = k.Open ? 1.0f : 0.55f;
    k.StockEmpty = stock == 0;
    if (!k.Open) {
        k.Locked = Loc::F("Przepis po etapie {0}-{1}", Core::Combat::Campaign::Region(e.OpenStage),
                          Core::Combat::Campaign::IndexInRegion(e.OpenStage));
        return k;
    }
    k.Stock = Loc::F("{0} z {1}", stock, Alchemy::MaxStock);
    const int64_t price = Alchemy::Price(c.Level);
    k.Price = Loc::Grouped(price);
    k.PriceShort = c.Gold < price;
    const int room = Alchemy::MaxStock - stock;
    // The batch shrinks to the room left: with room for 2 doses and a larger batch size, the
    // button reads "Uwarz 2" and asks gold for 2.
    const int batch = std::min(Alchemy::Batch, room);
    k.BrewWord = room <= 0 ? Loc::T("Pełno").str() : Loc::T("Uwarz").str();
    k.BrewOn = room > 0 && c.Gold >= price;
    // With room for one dose or none, the word falls back to the full batch size while BatchOn
    // stays false.
    k.BatchWord = Loc::F("Uwarz {0}", batch > 1 ? batch : Alchemy::Batch);
    k.BatchOn = batch > 1 && c.Gold >= batch * price;
    return k;
}

Brew Decide(const CharacterState& c, const ElixirDef& e, int count) {
    Brew b;
    // The request is cut to the free room first, so the gold check below pays only for doses that
    // fit.
    b.Count = std::min(count, Alchemy::MaxStock - Alchemy::Stock(c, e.Id));
    if (b.Count <= 0) {
        b.Refusal = Loc::F("Więcej się nie zmieści: najwyżej {0} dawek.", Alchemy::MaxStock);
        return b;
    }
    const int64_t cost = Alchemy::Price(c.Level) * b.Count;
    if (c.Gold >= cost)
        return b;
    // Count keeps its value in a gold refusal, so callers must test Refusal, not Count. Five doses
    // at 100 with 430 gold cost 500 and lack 70.
    const int64_t shortBy = cost - c.Gold;
    if (b.Count == 1)
        b.Refusal = Loc::F("Brakuje {0} złota.", Loc::Grouped(shortBy));
    else
        b.Refusal = Loc::F("{0} dawek kosztuje {1} złota: brakuje {2}.", b.Count, Loc::Grouped(cost),
                           Loc::Grouped(shortBy));
    return b;
}

std::string Brewed(const ElixirDef& e, int count) {
    if (count == 1)
        return Loc::F("Uwarzono: {0}.", e.Name());
    return Loc::F("Uwarzono: {0} × {1}.", count, e.Name());
}

} // namespace Taluma::Game::Shell::AlchemyText
