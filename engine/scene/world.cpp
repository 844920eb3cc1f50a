// The world's node table, template copies and deferred destruction.
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/scene/animator.h"
#include "engine/scene/particles.h"
#include "engine/scene/trail.h"

namespace Taluma::Engine::Scene {

// Keeps nodes in a table of slots, each with a generation number that handles are checked against.
// Destruction has three stages: Unlink takes a node out of its parent's list, Retire marks the
// subtree and voids its handles, and Free gives back memory and slots. Destroy queues the last
// stage for FlushDestroyed, while DestroyNow runs all three at once. Step drives animators,
// particles and trails on the nodes under the roots.
World::World() : _table(std::make_shared<Detail::NodeTable>()) {}

World::~World() {
    while (!_roots.empty()) {
        DestroyNow(*_roots.back());
    }
    FlushDestroyed();
}

// A reused slot keeps the generation that Retire raised: slot 3 made at generation 1 is retired to
// 2, and its next node is built with 2, so a handle from the first life cannot match it. The node
// is not linked into the tree yet; Create does that.
Node& World::Allocate(std::string name) {
    uint32_t index;
    if (!_table->Free.empty()) {
        index = _table->Free.back();
        _table->Free.pop_back();
    } else {
        index = uint32_t(_table->Nodes.size());
        _table->Nodes.push_back(nullptr);
        _table->Generations.push_back(1);
    }
    Node* node = new Node(*this, index, _table->Generations[index]);
    node->Name = std::move(name);
    _table->Nodes[index] = node;
    ++_count;
    return *node;
}

Node& World::Create(std::string name, Node* parent) {
    Node& node = Allocate(std::move(name));
    node._parent = parent;
    (parent ? parent->_children : _roots).push_back(&node);
    return node;
}

// Works parent first, so pairs lists a node before its children and siblings keep their order.
// Components are left to Instantiate, which clones them once the map knows the whole subtree.
Node& World::CopyTree(const Node& source, Node* parent, CloneMap& map,
                      std::vector<std::pair<const Node*, Node*>>& pairs) {
    Node& copy = Create(source.Name, parent);
    copy.Layer = source.Layer;
    copy._active = source._active;
    copy._position = source._position;
    copy._rotation = source._rotation;
    copy._scale = source._scale;
    map.Add(&source, &copy);
    pairs.emplace_back(&source, &copy);
    for (const Node* child : source._children) {
        CopyTree(*child, &copy, map, pairs);
    }
    return copy;
}

Node& World::Instantiate(const Node& source, Node* parent) {
    CloneMap map;
    std::vector<std::pair<const Node*, Node*>> pairs;
    Node& root = CopyTree(source, parent, map, pairs);
    // Components last, so every handle into the copied tree has a copy to point at.
    for (auto& [from, to] : pairs) {
        for (const auto& c : from->_components) {
            auto cloned = c->Clone(map);
            to->Attach(std::move(cloned), c->_type);
        }
    }
    return root;
}

void World::Unlink(Node& node) {
    auto& list = node._parent ? node._parent->_children : _roots;
    auto it = std::find(list.begin(), list.end(), &node);
    if (it != list.end()) {
        list.erase(it);
    }
    node._parent = nullptr;
}

void World::Retire(Node& node) {
    node._destroyed = true;
    // Bumping the generation turns every handle to the node null from now on.
    ++_table->Generations[node._index];
    for (Node* child : node._children) {
        Retire(*child);
    }
}

void World::Destroy(Node& node) {
    // Destroying an ancestor marks the whole subtree, so a later call for a node inside it stops
    // here and the node is not queued and freed twice.
    if (node._destroyed || node._world != this) {
        return;
    }
    Unlink(node);
    Retire(node);
    _pending.push_back(&node);
}

void World::Destroy(const NodeHandle& handle) {
    if (Node* n = handle.Get()) {
        Destroy(*n);
    }
}

void World::DestroyNow(Node& node) {
    if (node._world != this) {
        return;
    }
    if (!node._destroyed) {
        Unlink(node);
        Retire(node);
    } else {
        auto it = std::find(_pending.begin(), _pending.end(), &node);
        if (it == _pending.end()) {
            return; // freed with an ancestor
        }
        _pending.erase(it);
    }
    Free(node);
}

// Children are deleted before their parent, and the slot is emptied and offered for reuse before
// the node's destructor runs.
void World::Free(Node& node) {
    for (Node* child : node._children) {
        child->_parent = nullptr;
        Free(*child);
    }
    node._children.clear();
    _table->Nodes[node._index] = nullptr;
    _table->Free.push_back(node._index);
    --_count;
    delete &node;
}

void World::FlushDestroyed() {
    // Freeing can run component destructors; take the list first.
    std::vector<Node*> pending;
    // A Destroy made by one of those destructors lands in the emptied list and waits for the next
    // flush.
    pending.swap(_pending);
    for (Node* n : pending) {
        Free(*n);
    }
}

Node* World::Find(std::string_view name) const {
    // Top-level names win, even over a deeper match under an earlier root.
    for (Node* r : _roots) {
        if (r->Name == name) {
            return r;
        }
    }
    for (Node* r : _roots) {
        if (Node* n = r->FindDeep(name)) {
            return n;
        }
    }
    return nullptr;
}

void World::Step(float dt, const std::function<void()>& latePose) {
    _time += dt;
    // Loops over a copy, so an update that adds or removes roots cannot invalidate the iteration.
    // The second loop copies afresh and so sees the roots as latePose left them.
    for (Node* root : std::vector<Node*>(_roots)) {
        root->Walk(false, [&](const Node& n) {
            if (auto* a = n.Get<Animator>()) {
                a->Update(dt);
            }
        });
    }
    if (latePose) {
        latePose();
    }
    for (Node* root : std::vector<Node*>(_roots)) {
        root->Walk(false, [&](const Node& n) {
            if (auto* p = n.Get<ParticleSystem>(); p && !p->Manual) {
                p->Update(dt);
            }
            if (auto* t = n.Get<TrailRenderer>()) {
                t->Update(_time);
            }
        });
    }
}

} // namespace Taluma::Engine::Scene
