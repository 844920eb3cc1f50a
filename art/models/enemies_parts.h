// The two families of enemy figures behind the enemy lookup.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "art/models/creature.h"
#include "art/models/figure.h"
#include "art/models/kit.h"
#include "art/models/sculpt.h"

namespace Taluma::Art::Models {

// What makes the figure of one model key.
template <class Figure>
struct Maker {
    std::string_view Key;
    std::shared_ptr<const Figure> (*Make)();
};

// Figures made once by key and shared between every spawn; a key nothing is made for is not kept.
template <class Figure>
class Shelf {
public:
    // The figure of a key, made by the first maker listed for it; null when none is.
    std::shared_ptr<const Figure> Get(std::string_view key, std::initializer_list<Maker<Figure>> makers) {
        return Get(key, [makers](std::string_view k) {
            for (const Maker<Figure>& m : makers) {
                if (m.Key == k) {
                    return m.Make();
                }
            }
            return std::shared_ptr<const Figure>();
        });
    }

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
inline HeldProp Carried(const char* socket, const char* name, Mesh mesh,
                        std::vector<std::pair<std::string, glm::vec3>> markers = {}) {
    return {socket, name, std::make_shared<const Mesh>(std::move(mesh)), std::move(markers), nullptr};
}
// A lamp or wisp of fog in a hand, beside what carries it, giving its own light.
inline HeldProp Glowing(const char* socket, Mesh mesh) {
    return {socket, "Mist", std::make_shared<const Mesh>(std::move(mesh)), {}, GlowMaterial()};
}

// A pair of eyes laid over the painted ones on the head of the body `s`, added to `into` (the body
// itself, or the sculpt of what glows): radii in head units, `depth` how far forward of the head's
// centre they stand, grown by `scale`.
void AddEyesOver(Sculpt& into, const Sculpt& s, const Paint& paint, glm::vec3 radii, float depth = 0.097f,
                 float scale = 1);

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
