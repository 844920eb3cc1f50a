// The table of legendary effects, built once on first use.
#include "core/rules/items/legendary_db.h"

namespace Taluma::Core::Items {

namespace {

// Holds the legendary effects in one static table and answers lookups by id, by item base and by
// random draw. Get and For hand out pointers into the table, which stay valid because nothing
// changes it once Build has filled it. Roll draws from the list that For filters, so the table
// order decides which effect a given random number yields.
std::vector<LegendaryEffect> Build() {
    using namespace LegendaryDB;
    using K = ItemKind;
    // Kind comes before text here but after it in the struct, whose field order the braces follow.
    // Leaving path out gives -1, any path.
    auto add = [](std::string_view id, std::string name, K kind, std::string text, int path = -1) {
        return LegendaryEffect{std::string(id), std::move(name), std::move(text), kind, path};
    };
    return {
        add(WidowDrum, "Bęben Wdowy", K::Weapon,
            "Ostatni nabój w bębnie zawsze trafia krytycznie i o połowę mocniej.",
            static_cast<int>(WeaponPath::Firearm)),
        add(Executioner, "Ostrze Kata", K::Weapon, "Kontra z Gardy zawsze trafia krytycznie.",
            static_cast<int>(WeaponPath::Sabre)),
        add(BarberRazor, "Brzytwa Cyrulika", K::Weapon,
            "Rany otwarte umiejętnością nie zamykają się: krwawienie trwa dalej.",
            static_cast<int>(WeaponPath::Blades)),
        add(AlchemistBelt, "Pas Alchemika", K::Offhand, "Tonik zdrowia przywraca też 20 Zapału."),
        add(GamblerHat, "Cylinder Szulera", K::Head,
            "Trafienie krytyczne skraca biegnące odnowienia umiejętności o 0,5 s."),
        add(MistCloak, "Płaszcz Mgły", K::Body, "Po idealnym uniku ciosy wrogów chybiają przez 1,5 s."),
        add(DockerKnuckles, "Kastet Dokera", K::Hands,
            "Co szóste trafienie w tego samego wroga ogłusza go na 0,5 s."),
        add(CourierBoots, "Buty Gońca", K::Feet,
            "Unik albo garda, które zadziałały, dają +40% szybkości ataku na 3 s."),
        add(HunterMedallion, "Medalion Łowcy", K::Amulet, "Zabicie wroga leczy 2% zdrowia."),
        add(CultSignet, "Sygnet Kultu", K::Ring, "Statusy ginącego wroga przechodzą na następnego."),
    };
}

const std::vector<LegendaryEffect>& TheTable() {
    // A function-local static is initialised once, even if several threads make the first call
    // together.
    static const std::vector<LegendaryEffect> table = Build();
    return table;
}

} // namespace

namespace LegendaryDB {

std::span<const LegendaryEffect> Effects() {
    return TheTable();
}

const LegendaryEffect* Get(std::string_view id) {
    if (id.empty())
        return nullptr;
    for (const LegendaryEffect& e : TheTable())
        if (e.Id == id)
            return &e;
    return nullptr;
}

std::vector<const LegendaryEffect*> For(const ItemBase* b) {
    std::vector<const LegendaryEffect*> result;
    if (b == nullptr)
        return result;
    for (const LegendaryEffect& e : TheTable())
        if (e.Kind == b->Kind && (e.Path < 0 || e.Path == b->Path))
            result.push_back(&e);
    return result;
}

Core::Text Roll(Rng& rng, const ItemBase* b) {
    const auto list = For(b);
    // An empty list must stop here, before Next is asked for a number out of zero. Loot::Create
    // answers the null id by lowering the item to Epic.
    if (list.empty())
        return Core::Text::Null();
    const int index = rng.Next(static_cast<int>(list.size()));
    return Core::Text(list[static_cast<size_t>(index)]->Id);
}

} // namespace LegendaryDB

} // namespace Taluma::Core::Items
