// Where a press went down on a node, and the drag deltas of a node with its held flag.
#include <map>
#include <memory>

#include "engine/ui/ui_tree.h"
#include "game/kit/widgets.h"
#include "game/shell/frame/shell_kit.h"

namespace Taluma::Game::Shell {

namespace {

// One behaviour per node, found again by the node; entries whose node has gone are swept.
template <class T>
struct Attached {
    // Tells whether the node at the key's address is still the one this entry was made for.
    Engine::Ui::NodeHandle Handle;
    std::unique_ptr<T> Part;
};

// A matching address is not enough: a new node may be allocated where a destroyed one stood, so
// the stored handle must match as well. Otherwise the result is null.
template <class T>
T* Find(std::map<const Node*, Attached<T>>& reg, const Node& node) {
    auto it = reg.find(&node);
    return it != reg.end() && it->second.Handle == node.Handle() ? it->second.Part.get() : nullptr;
}

// Sets made only when a new part was created. The Attach methods install their handlers on that
// signal alone, so attaching twice to a node does not wrap its handlers twice.
template <class T>
T& Make(std::map<const Node*, Attached<T>>& reg, Node& node, bool& made) {
    made = false;
    if (T* found = Find(reg, node)) {
        return *found;
    }
    // The sweep runs before the new entry is inserted and drops only entries whose node is gone,
    // so the map may grow past 64 while the nodes live.
    if (reg.size() > 64) {
        std::erase_if(reg, [](const auto& e) { return !e.second.Handle; });
    }
    auto& entry = reg[&node];
    // Also replaces a stale entry left under the same address by an earlier node.
    entry = Attached<T>{.Handle = node.Handle(), .Part = std::make_unique<T>()};
    made = true;
    return *entry.Part;
}

std::map<const Node*, Attached<PressSpot>>& Spots() {
    static std::map<const Node*, Attached<PressSpot>> reg;
    return reg;
}

} // namespace

struct DragAreaAccess {
    static void Hold(DragArea& area, bool held) { area._held = held; }
};

namespace {
std::map<const Node*, Attached<DragArea>>& Drags() {
    static std::map<const Node*, Attached<DragArea>> reg;
    return reg;
}
} // namespace

PressSpot& PressSpot::Attach(Node& node) {
    bool made = false;
    PressSpot& spot = Make(Spots(), node, made);
    if (made) {
        auto& h = node.AddHandlers();
        const auto self = node.Handle();
        // The earlier handler is moved into the closure and called last, so it can already read
        // the new Local. The spot is looked up anew on each press instead of being captured, which
        // leaves no reference to a swept entry.
        h.Down = [self, before = std::move(h.Down)](const Engine::Ui::PointerEvent& e) {
            if (Node* n = self.Get()) {
                if (PressSpot* s = Find(Spots(), *n)) {
                    s->Local = n->FromCanvasPoint(e.Position);
                }
            }
            if (before) {
                before(e);
            }
        };
    }
    return spot;
}

DragArea& DragArea::Attach(Node& node) {
    bool made = false;
    DragArea& area = Make(Drags(), node, made);
    if (made) {
        auto& h = node.AddHandlers();
        const auto self = node.Handle();
        auto area_ = [self]() -> DragArea* {
            Node* n = self.Get();
            return n ? Find(Drags(), *n) : nullptr;
        };
        h.Drag = [area_, before = std::move(h.Drag)](const Engine::Ui::PointerEvent& e) {
            if (DragArea* a = area_()) {
                // Held is set before the event is raised, so listeners see it from the first delta
                // on. A press without a drag never sets it.
                DragAreaAccess::Hold(*a, true);
                a->Dragged.Raise(e.Delta);
            }
            if (before) {
                before(e);
            }
        };
        h.Up = [area_, before = std::move(h.Up)](const Engine::Ui::PointerEvent& e) {
            if (DragArea* a = area_()) {
                DragAreaAccess::Hold(*a, false);
            }
            if (before) {
                before(e);
            }
        };
        // Hiding ends the hold too; otherwise a node hidden in mid-drag would stay held if no Up
        // reached it.
        Kit::AddHidden(node, [area_](Node&) {
            if (DragArea* a = area_()) {
                DragAreaAccess::Hold(*a, false);
            }
        });
    }
    return area;
}

} // namespace Taluma::Game::Shell
