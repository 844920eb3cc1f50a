// A scene node: a named placement in a tree, with a layer, an active flag and components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/space.h"

namespace Taluma::Engine::Scene {

class Node;
class World;
class CloneMap;
namespace Detail {
struct NodeTable;
}

// A reference to a node that knows when the node is gone: Get() is null once it is destroyed.
class NodeHandle {
public:
    NodeHandle() = default;
    Node* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const NodeHandle& other) const {
        return _table == other._table && _index == other._index && _generation == other._generation;
    }

private:
    friend class Node;
    friend class World;
    std::shared_ptr<Detail::NodeTable> _table;
    uint32_t _index = 0;
    uint32_t _generation = 0;
};

// Something a node carries. Components are copied with their node; a copy points its handles at the
// matching nodes of the new tree through the clone map.
class Component {
public:
    virtual ~Component() = default;
    Node* Owner() const { return _owner; }
    virtual std::unique_ptr<Component> Clone(const CloneMap& map) const = 0;

private:
    friend class Node;
    friend class World;
    Node* _owner = nullptr;
    uint32_t _type = 0;
};

namespace Detail {
uint32_t NextComponentType();
template <class T>
uint32_t ComponentType() {
    static const uint32_t id = NextComponentType();
    return id;
}
} // namespace Detail

// Copying a subtree: maps every source node to its copy.
class CloneMap {
public:
    // The copy of the handle's node when it lies in the copied tree, else the same handle.
    NodeHandle Remap(const NodeHandle& handle) const;
    Node* Remap(const Node* node) const;
    void Add(const Node* from, Node* to) { _map[from] = to; }

private:
    std::unordered_map<const Node*, Node*> _map;
};

// Layers are 0..31; a mask has bit n set for layer n.
using LayerMask = uint32_t;
inline constexpr LayerMask AllLayers = 0xffffffffu;

class Node {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    World& Owner() const { return *_world; }
    NodeHandle Handle() const;

    std::string Name;
    int Layer = 0;

    // Active flag of this node alone; a node is active in the hierarchy when it and all its ancestors
    // are active.
    bool ActiveSelf() const { return _active; }
    void SetActive(bool active) { _active = active; }
    bool ActiveInHierarchy() const;

    // Tree.
    Node* Parent() const { return _parent; }
    const std::vector<Node*>& Children() const { return _children; }
    // Moves the node under a new parent (null: the top level) at the end of its children. With
    // keepWorld the world placement is kept, otherwise the local one.
    void SetParent(Node* parent, bool keepWorld = true);
    int SiblingIndex() const;
    bool IsDescendantOf(const Node& ancestor) const;
    // A direct child by name, or a path of names separated by '/'.
    Node* Find(std::string_view path) const;
    // The first node of the subtree (this node excluded) with the name, depth first.
    Node* FindDeep(std::string_view name) const;

    // Local placement.
    const glm::vec3& LocalPosition() const { return _position; }
    const glm::quat& LocalRotation() const { return _rotation; }
    const glm::vec3& LocalScale() const { return _scale; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& q);
    void SetLocalScale(const glm::vec3& s);
    void SetLocalEuler(const glm::vec3& degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocal(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale);

    // World placement.
    const glm::mat4& WorldMatrix() const;
    glm::vec3 Position() const { return glm::vec3(WorldMatrix()[3]); }
    glm::quat Rotation() const;
    // The world scale as far as a scale can describe it (exact without rotated non-uniform parents).
    glm::vec3 LossyScale() const;
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& q);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);
    glm::vec3 TransformPoint(const glm::vec3& p) const { return glm::vec3(WorldMatrix() * glm::vec4(p, 1)); }
    glm::vec3 TransformDirection(const glm::vec3& d) const { return Rotation() * d; }
    glm::vec3 ForwardAxis() const { return Rotation() * Forward; }
    glm::vec3 RightAxis() const { return Rotation() * Right; }
    // A mirrored node (an odd number of negative scales down its chain) turns its triangles' winding.
    bool Mirrored() const { return glm::determinant(glm::mat3(WorldMatrix())) < 0; }
    void LookAt(const glm::vec3& target, const glm::vec3& up = Up);

    // Components.
    template <class T, class... A>
    T& Add(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(std::move(c), Detail::ComponentType<T>());
        return ref;
    }
    template <class T>
    T* Get() const {
        uint32_t type = Detail::ComponentType<T>();
        for (auto& c : _components) {
            if (c->_type == type) {
                return static_cast<T*>(c.get());
            }
        }
        return nullptr;
    }
    template <class T>
    bool Remove() {
        return RemoveType(Detail::ComponentType<T>());
    }
    // Components of the type in this node and its subtree, depth first; inactive nodes only when asked.
    template <class T>
    std::vector<T*> GetInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&](const Node& n) {
            if (T* c = n.Get<T>()) {
                out.push_back(c);
            }
        });
        return out;
    }
    template <class F>
    void Walk(bool includeInactive, F&& visit) const {
        if (!includeInactive && !_active) {
            return;
        }
        visit(*this);
        for (Node* child : _children) {
            child->Walk(includeInactive, visit);
        }
    }

    // Set while the node waits for the end of the frame to be freed.
    bool Destroyed() const { return _destroyed; }

private:
    friend class World;
    Node(World& world, uint32_t index, uint32_t generation)
        : _world(&world), _index(index), _generation(generation) {}
    void Attach(std::unique_ptr<Component> c, uint32_t type);
    bool RemoveType(uint32_t type);
    void MarkDirty();

    World* _world;
    uint32_t _index;
    uint32_t _generation;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    glm::vec3 _position{0};
    glm::quat _rotation{1, 0, 0, 0};
    glm::vec3 _scale{1};
    mutable glm::mat4 _worldMatrix{1};
    mutable bool _dirty = true;
    bool _active = true;
    bool _destroyed = false;
};

// A component copied member by member; handles inside are remapped by Remap.
template <class T>
class ComponentOf : public Component {
public:
    std::unique_ptr<Component> Clone(const CloneMap& map) const override {
        auto copy = std::make_unique<T>(static_cast<const T&>(*this));
        copy->Remap(map);
        return copy;
    }
    void Remap(const CloneMap&) {}
};

} // namespace Taluma::Engine::Scene
