// Scene nodes: tree edits, placement and components.
#include "engine/scene/node.h"

#include <algorithm>
#include <atomic>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/scene/world.h"

namespace Taluma::Engine::Scene {

// Keeps a tree of nodes whose world matrices are worked out on demand and cached. Setters store a
// local placement and mark the subtree dirty, and the next WorldMatrix call rebuilds what it needs
// from the parents down; world-space setters first convert through the parent. Handles reach nodes
// by index and generation in a shared table, and the clone map leads them to copies. Components
// are found by an id given to each type at first use, so ids depend on the order of use and should
// not be stored.
uint32_t Detail::NextComponentType() {
    static std::atomic<uint32_t> next{1};
    return next++;
}

Node* NodeHandle::Get() const {
    // The index alone is not enough: a handle of generation 3 gives null once its slot's
    // generation is 4.
    if (!_table || _index >= _table->Nodes.size() || _table->Generations[_index] != _generation) {
        return nullptr;
    }
    return _table->Nodes[_index];
}

// Nodes not in the map count as outside the copied tree, so the map must be complete before
// components are remapped.
NodeHandle CloneMap::Remap(const NodeHandle& handle) const {
    Node* n = handle.Get();
    if (!n) {
        return handle;
    }
    auto it = _map.find(n);
    return it == _map.end() ? handle : it->second->Handle();
}

Node* CloneMap::Remap(const Node* node) const {
    auto it = _map.find(node);
    return it == _map.end() ? const_cast<Node*>(node) : it->second;
}

// Frees the components; parent and children are plain pointers and are left alone.
Node::~Node() = default;

NodeHandle Node::Handle() const {
    NodeHandle h;
    if (!_destroyed) {
        h._table = _world->_table;
        h._index = _index;
        h._generation = _generation;
    }
    return h;
}

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->_parent) {
        if (!n->_active) {
            return false;
        }
    }
    return !_destroyed;
}

void Node::SetParent(Node* parent, bool keepWorld) {
    // A node under its own descendant would form a loop, and every walk up the parents would never
    // end.
    if (parent == this || (parent && (parent->_world != _world || parent->IsDescendantOf(*this))) ||
        _destroyed) {
        return;
    }
    // Read before unlinking, while the old parent still counts.
    glm::mat4 world = WorldMatrix();
    _world->Unlink(*this);
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
    } else {
        _world->_roots.push_back(this);
    }
    if (keepWorld) {
        glm::mat4 local = parent ? glm::inverse(parent->WorldMatrix()) * world : world;
        const glm::vec3 c0 = local[0], c1 = local[1], c2 = local[2];
        glm::vec3 s{glm::length(c0), glm::length(c1), glm::length(c2)};
        // A mirrored basis is no rotation, so the mirroring goes into x: a scale of (1, -1, 1)
        // comes back as (-1, 1, 1) with a half turn about z, which places points the same.
        if (glm::determinant(glm::mat3(local)) < 0) {
            s.x = -s.x;
        }
        glm::mat3 r(c0 / s.x, c1 / s.y, c2 / s.z);
        _position = glm::vec3(local[3]);
        _rotation = glm::normalize(glm::quat_cast(r));
        _scale = s;
    }
    MarkDirty();
}

int Node::SiblingIndex() const {
    const auto& list = _parent ? _parent->_children : _world->_roots;
    return int(std::find(list.begin(), list.end(), this) - list.begin());
}

bool Node::IsDescendantOf(const Node& ancestor) const {
    for (const Node* n = _parent; n; n = n->_parent) {
        if (n == &ancestor) {
            return true;
        }
    }
    return false;
}

// Follows the first child of each name without backtracking, so "a/b" fails if only a second "a"
// holds "b". An empty path gives null, not this node.
Node* Node::Find(std::string_view path) const {
    const Node* at = this;
    while (at && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (Node* c : at->_children) {
            if (c->Name == part) {
                next = c;
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<Node*>(at);
}

Node* Node::FindDeep(std::string_view name) const {
    for (Node* c : _children) {
        if (c->Name == name) {
            return c;
        }
        if (Node* found = c->FindDeep(name)) {
            return found;
        }
    }
    return nullptr;
}

void Node::MarkDirty() {
    // Reading a child cleans its ancestors first, so everything below a dirty node is already
    // dirty and the walk can stop.
    if (_dirty) {
        return;
    }
    _dirty = true;
    for (Node* c : _children) {
        c->MarkDirty();
    }
}

void Node::SetLocalPosition(const glm::vec3& p) {
    _position = p;
    // Clearing the flag makes MarkDirty run its walk even if the node was already dirty.
    _dirty = false;
    MarkDirty();
}

void Node::SetLocalRotation(const glm::quat& q) {
    _rotation = q;
    _dirty = false;
    MarkDirty();
}

void Node::SetLocalScale(const glm::vec3& s) {
    _scale = s;
    _dirty = false;
    MarkDirty();
}

void Node::SetLocal(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
    _position = position;
    _rotation = rotation;
    _scale = scale;
    _dirty = false;
    MarkDirty();
}

const glm::mat4& Node::WorldMatrix() const {
    // Climbs only as far as the nearest clean ancestor; the const call writes the mutable cache.
    if (_dirty) {
        glm::mat4 local = Compose(_position, _rotation, _scale);
        _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
        _dirty = false;
    }
    return _worldMatrix;
}

glm::quat Node::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

// Multiplies axis by axis and ignores rotation: a parent scaled (2, 1, 1) over a child turned 90
// degrees about y and scaled (1, 1, 3) gives (2, 1, 3), though the axes really measure 1, 1 and 6.
glm::vec3 Node::LossyScale() const {
    return _parent ? _parent->LossyScale() * _scale : _scale;
}

void Node::SetPosition(const glm::vec3& p) {
    // Under a parent at x = 4 with scale 2, world x = 10 is stored as local 3.
    SetLocalPosition(_parent ? glm::vec3(glm::inverse(_parent->WorldMatrix()) * glm::vec4(p, 1)) : p);
}

void Node::SetRotation(const glm::quat& q) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * q : q);
}

void Node::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    if (_parent) {
        _position = glm::vec3(glm::inverse(_parent->WorldMatrix()) * glm::vec4(p, 1));
        _rotation = glm::inverse(_parent->Rotation()) * q;
    } else {
        _position = p;
        _rotation = q;
    }
    _dirty = false;
    MarkDirty();
}

void Node::LookAt(const glm::vec3& target, const glm::vec3& up) {
    SetRotation(LookRotation(target - Position(), up));
}

void Node::Attach(std::unique_ptr<Component> c, uint32_t type) {
    c->_owner = this;
    c->_type = type;
    // Keeps one component per type: adding a second destroys the first, and pointers to it with
    // it. Removing after the push would find the old one first, but the list would briefly hold
    // both.
    RemoveType(type);
    _components.push_back(std::move(c));
}

bool Node::RemoveType(uint32_t type) {
    auto it = std::find_if(_components.begin(), _components.end(), [&](auto& c) { return c->_type == type; });
    if (it == _components.end()) {
        return false;
    }
    _components.erase(it);
    return true;
}

} // namespace Taluma::Engine::Scene
