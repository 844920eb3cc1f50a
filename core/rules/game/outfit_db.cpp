// The outfit table and the rules of wearing and buying.
#include "core/rules/game/outfit_db.h"

#include <algorithm>

#include "core/rules/combat/campaign.h"
#include "core/text/loc.h"

namespace Taluma::Core::Game {

// Holds the fixed table of outfits and decides who may own, buy or wear each one. Build fills the
// table once, and Get, Missing and the name methods work on its entries. Ownership comes from
// outside as the held list: Missing names earned outfits absent from that list, and CanBuy checks
// a shop purchase, but neither changes anything. Wear is the one function here that writes to the
// character, and it does so after its checks have passed.
std::string_view OutfitDef::Name() const {
    return Loc::T(NamePl);
}

std::string_view OutfitDef::NameF() const {
    return NameFPl.empty() ? std::string_view() : Loc::T(NameFPl);
}

std::string_view OutfitDef::NameFor(bool female) const {
    // An outfit without a feminine name shows its basic name to a heroine too, rather than an
    // empty one.
    if (female && !NameFPl.empty())
        return NameF();
    return Name();
}

namespace OutfitDB {

namespace {

// Each helper below sets the fields its source needs; the others keep the defaults of OutfitDef,
// such as Ready being true and Stage, Goal and Price being 0.
std::vector<OutfitDef> Build() {
    using S = OutfitSource;
    auto start = [](const char* id, const char* name, const char* nameF) {
        return OutfitDef{.Id = id, .NamePl = name, .NameFPl = nameF, .Source = S::Start};
    };
    auto district = [](const char* id, const char* name, const char* nameF, int stage) {
        return OutfitDef{.Id = id, .NamePl = name, .NameFPl = nameF, .Source = S::District, .Stage = stage};
    };
    auto feat = [](const char* id, const char* name, const char* nameF, OutfitFeat f, int goal,
                   int region = 0) {
        return OutfitDef{.Id = id,
                         .NamePl = name,
                         .NameFPl = nameF,
                         .Source = S::Feat,
                         .Feat = f,
                         .Goal = goal,
                         .Region = region};
    };
    auto shop = [](const char* id, const char* name, const char* nameF) {
        return OutfitDef{.Id = id, .NamePl = name, .NameFPl = nameF, .Source = S::Shop, .Price = ShopPrice};
    };
    // The order matters to Missing, which reports ids in it. Ids are what held lists and the
    // character's Outfit store, so renaming one detaches the outfit from characters that have it.
    return {
        start("worker", "Robotnik", "Robotnica"),
        start("hunter", "Łowca okultysty", "Łowczyni okultystka"),
        district("sewer", "Kanalarz", "Kanalarka", 40),
        district("docker", "Doker", "Dokerka", 60),
        district("stoker", "Palacz", "Palaczka", 80),
        district("gravedigger", "Grabarz", "Grabarka", 100),
        feat("lamplighter", "Latarnik Zakonu", "Latarniczka Zakonu", OutfitFeat::RiftGolds, LamplighterGolds),
        shop("plague", "Medyk Zarazy", "Medyczka Zarazy"),
        shop("socialite", "Bywalec salonów", "Bywalczyni salonów"),
        feat("diver", "Nurek", "Nurka", OutfitFeat::RegionStars, 60, DiverRegion),
        feat("northman", "Strzelec z Północy", "Strzelczyni z Północy", OutfitFeat::EliteKills,
             RiflemanElites),
        shop("razor", "Brzytwiarz", "Brzytwiarka"),
        shop("inquisitor", "Inkwizytor", "Inkwizytorka"),
    };
}

bool Holds(std::span<const std::string> held, std::string_view id) {
    return std::ranges::find(held, id) != held.end();
}

} // namespace

std::span<const OutfitDef> All() {
    // Built on the first call and constant afterwards, so pointers from Get stay valid while the
    // program runs.
    static const std::vector<OutfitDef> table = Build();
    return table;
}

const OutfitDef* Get(std::string_view id) {
    for (const OutfitDef& d : All())
        if (d.Id == id)
            return &d;
    return nullptr;
}

bool Owns(const OutfitDef* def, std::span<const std::string> held) {
    if (def == nullptr)
        return false;
    // Starting outfits are owned by everyone and need no entry in the held list.
    if (def->Source == OutfitSource::Start)
        return true;
    return Holds(held, def->Id);
}

int Progress(const CharacterState& c, const OutfitDef* def) {
    // Other sources have no counter to show, so they read as 0 and do not reach the switch.
    if (def == nullptr || def->Source != OutfitSource::Feat)
        return 0;
    switch (def->Feat) {
    case OutfitFeat::RegionStars:
        return Combat::Campaign::StarsInRegion(c, def->Region);
    case OutfitFeat::EliteKills:
        return c.Chronicle.EliteKills;
    case OutfitFeat::RiftGolds:
        return c.Chronicle.RiftGolds;
    case OutfitFeat::None:
        break;
    }
    return 0;
}

bool Earned(const CharacterState& c, const OutfitDef* def) {
    if (def == nullptr)
        return false;
    // The diver outfit, for example, is earned at 60 stars in region 3; 59 are not enough.
    if (def->Source == OutfitSource::Feat)
        return Progress(c, def) >= def->Goal;
    // A district outfit left at stage 0 would otherwise be earned by every hero. With stage 40, a
    // highest stage of 40 is enough.
    if (def->Source == OutfitSource::District)
        return def->Stage > 0 && c.HighestStage >= def->Stage;
    // Start and shop outfits are not earned, so Missing does not report them.
    return false;
}

std::vector<std::string> Missing(const CharacterState& c, std::span<const std::string> held) {
    std::vector<std::string> ids;
    for (const OutfitDef& d : All())
        if (d.Source != OutfitSource::Start && !Owns(&d, held) && Earned(c, &d))
            ids.push_back(d.Id);
    return ids;
}

ErrorCode CanBuy(std::string_view outfit, std::span<const std::string> held, int64_t diamonds) {
    const OutfitDef* d = Get(outfit);
    // Outfits from other sources cannot be bought at any price, and an unknown id gets the same
    // answer.
    if (d == nullptr || d->Source != OutfitSource::Shop || !d->Ready)
        return ErrorCode::BadRequest;
    // Checked before the balance, so an owner short of diamonds still learns that the outfit is
    // owned.
    if (Owns(d, held))
        return ErrorCode::AlreadyOwned;
    if (diamonds < d->Price)
        return ErrorCode::NotEnoughDiamonds;
    return ErrorCode::None;
}

ErrorCode Wear(CharacterState& c, std::string_view outfit, const Array<int32_t>& colors,
               std::span<const std::string> held) {
    const OutfitDef* d = Get(outfit);
    // Needs exactly four zones; a null array is refused before its size matters.
    if (colors.IsNull() || d == nullptr || colors.size() != static_cast<size_t>(OutfitPalette::Regions))
        return ErrorCode::BadRequest;
    // One bad colour refuses the whole request, unlike OutfitPalette::Clean, which replaces it.
    if (!std::ranges::all_of(colors, OutfitPalette::Valid))
        return ErrorCode::BadRequest;
    if (!d->Ready || !Owns(d, held))
        return ErrorCode::OutfitLocked;
    // Outfit and colours change together, after the last check, so a refused request leaves the
    // character as it was.
    c.Outfit = d->Id;
    c.OutfitColors = colors;
    return ErrorCode::None;
}

} // namespace OutfitDB

} // namespace Taluma::Core::Game
