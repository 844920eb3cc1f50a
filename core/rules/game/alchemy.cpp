// The elixir table, brewing and the dose stocks.
#include "core/rules/game/alchemy.h"

#include <algorithm>
#include <set>

#include "core/rules/game/chronicle.h"
#include "core/rules/game/idle_chest.h"
#include "core/rules/numbers.h"
#include "core/text/loc.h"

namespace Taluma::Core::Game {

// Holds the elixir recipes and moves doses into and out of a character's stock. Lookups go through
// Get into the one table that All builds. Brew repeats the checks of CanBrew, then takes the gold,
// stores the doses through Add and reports them to the chronicle; Drink takes a dose through the
// same Add. Clean puts a stock list in order, and Apply prepares a hero for a fight without
// touching any stock.
std::string_view ElixirDef::Name() const {
    return Loc::T(NamePl);
}

std::string_view ElixirDef::Effect() const {
    return Loc::T(EffectPl);
}

std::string_view ElixirDef::Against() const {
    return Loc::T(AgainstPl);
}

namespace Alchemy {

std::span<const ElixirDef> All() {
    // Built on the first call and never changed afterwards, so the pointers Get returns into it
    // stay good while the program runs. The last number of a row is its OpenStage.
    static const std::vector<ElixirDef> table = {
        {std::string(Vigil), "Eliksir Czujności",
         "Okno Uniku trwa 0,9 s zamiast 0,6 s, a auto unika mocnych ciosów trzy razy na cztery.",
         "mocne ciosy i wybuchy", 20},
        {std::string(Spark), "Eliksir Iskry",
         "Zwykły cios przeskakuje iskrą na drugiego wroga za połowę obrażeń.", "rój", 20},
        {std::string(Ward), "Eliksir Odporności",
         "Statusy wrogów nie imają się bohatera, a obrażenia niefizyczne są o 30% słabsze.",
         "zaklęcia, ogień i statusy", 20},
        {std::string(Crush), "Eliksir Kruszenia", "Ciosy biją tarcze i pancerz dwa razy mocniej.",
         "tarcze i pancerz", 40},
        {std::string(Ember), "Eliksir Żaru",
         "Zwykły cios podpala na 3 s, a wróg, który płonie, goi się o połowę słabiej.",
         "regenerację i leczenie", 60},
        {std::string(Focus), "Eliksir Skupienia",
         "50 Zapału na start, a umiejętności, które przerywają, odnawiają się dwa razy szybciej.",
         "zaklęcia i gardę", 80},
    };
    return table;
}

const ElixirDef* Get(std::string_view id) {
    if (id.empty())
        return nullptr;
    for (const ElixirDef& e : All())
        if (e.Id == id)
            return &e;
    return nullptr;
}

bool Unlocked(const CharacterState& c) {
    return c.HighestStage >= UnlockStage;
}

bool RecipeOpen(const CharacterState& c, const ElixirDef* e) {
    return e != nullptr && c.HighestStage >= UnlockStage && c.HighestStage >= e->OpenStage;
}

int64_t Price(int heroLevel) {
    // Levels below 1 are priced as level 1. If MonsterGold gives 12, one dose costs 300.
    return Num::RoundLong(PriceKills * static_cast<double>(IdleChest::MonsterGold(std::max(1, heroLevel))));
}

int Stock(const CharacterState& c, std::string_view id) {
    for (const ElixirStock& s : c.Elixirs)
        if (s.Id == id)
            return s.Count;
    return 0;
}

// The order of the checks decides which error a caller sees: a locked alchemist hides a bad id,
// and a full stock is reported before missing gold.
ErrorCode CanBrew(const CharacterState& c, std::string_view id, int count) {
    if (!Unlocked(c))
        return ErrorCode::AlchemistLocked;
    const ElixirDef* e = Get(id);
    if (count <= 0 || count > MaxStock || e == nullptr)
        return ErrorCode::BadRequest;
    if (!RecipeOpen(c, e))
        return ErrorCode::RecipeLocked;
    // Nothing is brewed in part: with 7 doses held, asking for 4 is refused, while 3 fit exactly.
    if (count + Stock(c, id) > MaxStock)
        return ErrorCode::ElixirStockFull;
    if (c.Gold < count * Price(c.Level))
        return ErrorCode::NotEnoughGold;
    return ErrorCode::None;
}

ErrorCode Brew(CharacterState& c, std::string_view id, int count) {
    // The check must come before payment, because Add cuts a stock at the limit without an error
    // and the surplus doses would be paid for and lost.
    const ErrorCode code = CanBrew(c, id, count);
    if (code != ErrorCode::None)
        return code;
    c.Gold -= Price(c.Level) * count;
    Add(c, id, count);
    Chronicle::Brewed(c, count);
    return ErrorCode::None;
}

void Add(CharacterState& c, std::string_view id, int count) {
    c.Elixirs.MarkPresent();
    auto it = std::ranges::find_if(c.Elixirs, [&](const ElixirStock& s) { return s.Id == id; });
    if (it == c.Elixirs.end()) {
        c.Elixirs.push_back(ElixirStock{Text(id), 0});
        // Fetched again because growing the list can invalidate iterators. The new line starts at
        // 0, so old and new lines share the sum below.
        it = c.Elixirs.end() - 1;
    }
    // Widened, so a huge count cannot overflow the sum.
    const int64_t sum = static_cast<int64_t>(it->Count) + count;
    // 8 plus 5 ends at 10, and 1 minus 1 ends at 0, which removes the line.
    it->Count = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, MaxStock));
    if (it->Count == 0)
        c.Elixirs.erase(it);
}

ErrorCode CanDrink(const CharacterState& c, std::string_view id) {
    if (id.empty())
        return ErrorCode::None;
    if (Get(id) == nullptr)
        return ErrorCode::BadRequest;
    if (Stock(c, id) <= 0)
        return ErrorCode::NoElixir;
    return ErrorCode::None;
}

void Drink(CharacterState& c, std::string_view id) {
    // With no dose held, neither the stock nor the chronicle changes.
    if (Stock(c, id) <= 0)
        return;
    Add(c, id, -1);
    Chronicle::Drunk(c);
}

void Clean(CharacterState& c) {
    c.Elixirs.MarkPresent();
    std::set<std::string, std::less<>> seen;
    std::erase_if(c.Elixirs, [&](const ElixirStock& s) {
        // The id is recorded last, only for a line that passed the other tests, so an empty line
        // does not push out a good one after it. Of two good lines the first stays and their
        // counts are not added up.
        return Get(s.Id) == nullptr || s.Count <= 0 || !seen.insert(s.Id.str()).second;
    });
    for (ElixirStock& s : c.Elixirs)
        s.Count = std::min(s.Count, MaxStock);
}

Combat::HeroSetup Apply(const Combat::HeroSetup& hero, std::string_view id) {
    Combat::HeroSetup copy = hero;
    const ElixirDef* e = Get(id);
    // An unknown id also clears an elixir the hero already had set.
    copy.Elixir = e != nullptr ? Text(e->Id) : Text::Null();
    return copy;
}

} // namespace Alchemy

} // namespace Taluma::Core::Game
