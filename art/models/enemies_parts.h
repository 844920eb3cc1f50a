// The two families of enemy figures behind the enemy lookup.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "art/models/creature.h"
#include "art/models/figure.h"

namespace Taluma::Art::Models {

// Figures made once by key and shared between every spawn; a key nothing is made for is not kept.
template <class Figure>
class Shelf {
public:
    template <class Make>
    std::shared_ptr<const Figure> Get(std::string_view key, Make&& make) {
        std::scoped_lock guard(_lock);
        if (auto it = _made.find(key); it != _made.end()) {
            return it->second;
        }
        std::shared_ptr<const Figure> f = make(key);
        if (f) {
            _made.emplace(std::string(key), f);
        }
        return f;
    }

private:
    std::mutex _lock;
    std::map<std::string, std::shared_ptr<const Figure>, std::less<>> _made;
};

// A prop carried in a hand under its name, drawn like the figure.
inline HeldProp Carried(const char* socket, const char* name, Mesh mesh) {
    return {socket, name, std::make_shared<const Mesh>(std::move(mesh)), {}, nullptr};
}
// A lamp or wisp of fog in a hand, beside what carries it, giving its own light.
inline HeldProp Glowing(const char* socket, Mesh mesh) {
    return {socket, "Mist", std::make_shared<const Mesh>(std::move(mesh)), {}, GlowMaterial()};
}

// A person enemy by model key, or null.
std::shared_ptr<const HumanFigure> HumanEnemy(std::string_view key);
// A four-legged enemy by model key, or null.
std::shared_ptr<const BeastFigure> BeastEnemy(std::string_view key);
// A crab of the docks, on the many-legged skeleton, or null.
std::shared_ptr<const BeastFigure> CrabEnemy(std::string_view key);
// A leech or spawn of the sewers, or their mother, on the worm skeleton, or null.
std::shared_ptr<const BeastFigure> WormEnemy(std::string_view key);
// A person (or what is left of one) of the sewers, or null.
std::shared_ptr<const HumanFigure> SewerPerson(std::string_view key);
// A person of the docks, or null.
std::shared_ptr<const HumanFigure> DocksPerson(std::string_view key);
// A person of the factories (or what the mistite made of one), or null.
std::shared_ptr<const HumanFigure> FactoryPerson(std::string_view key);
// An automaton of the factories on the humanoid skeleton, or null.
std::shared_ptr<const HumanFigure> Automaton(std::string_view key);
// The clockwork spider of the factories, on the many-legged skeleton, or null.
std::shared_ptr<const BeastFigure> ClockworkEnemy(std::string_view key);
// One of the dead, a spirit or a mourner of the necropolis, or null.
std::shared_ptr<const HumanFigure> CryptPerson(std::string_view key);
// One of the manor's household, or null.
std::shared_ptr<const HumanFigure> ManorPerson(std::string_view key);

} // namespace Taluma::Art::Models
