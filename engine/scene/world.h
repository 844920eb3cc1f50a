// The world: owns every scene node, copies templates, and frees destroyed nodes at the end of a frame.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/environment.h"
#include "engine/scene/node.h"

namespace Taluma::Engine::Scene {

namespace Detail {
struct NodeTable {
    std::vector<Node*> Nodes;
    std::vector<uint32_t> Generations;
    std::vector<uint32_t> Free;
};
} // namespace Detail

class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // A new empty node under the parent (null: the top level).
    Node& Create(std::string name, Node* parent = nullptr);
    // A copy of a node and its whole subtree (inactive parts too), from this world or another, under
    // the parent with the source's local placement. Components are copied and their handles into the
    // copied tree are pointed at the copies.
    Node& Instantiate(const Node& source, Node* parent = nullptr);
    // Detaches the node and its subtree at once (handles to them turn null) and frees them at the end
    // of the frame, so a caller inside one of them may finish safely.
    void Destroy(Node& node);
    void Destroy(const NodeHandle& handle);
    // Detaches and frees at once.
    void DestroyNow(Node& node);
    // Frees what Destroy detached. Called once per frame after the late update.
    void FlushDestroyed();

    const std::vector<Node*>& Roots() const { return _roots; }
    // The first top-level node with the name, or the first node anywhere with it.
    Node* Find(std::string_view name) const;
    size_t NodeCount() const { return _count; }

    // Advances the world by dt seconds of scaled time, after the game's update: animators pose the
    // skeletons, then latePose lays its bone overrides over that pose, then particle systems and
    // trails move, so an effect held by a bone follows the skeleton as it is drawn this frame.
    void Step(float dt, const std::function<void()>& latePose = {});
    float Time() const { return _time; }

    Scene::Environment Environment;

private:
    friend class Node;
    friend class NodeHandle;
    Node& Allocate(std::string name);
    Node& CopyTree(const Node& source, Node* parent, CloneMap& map,
                   std::vector<std::pair<const Node*, Node*>>& pairs);
    void Unlink(Node& node);
    void Retire(Node& node);
    void Free(Node& node);

    std::shared_ptr<Detail::NodeTable> _table;
    std::vector<Node*> _roots;
    std::vector<Node*> _pending;
    size_t _count = 0;
    float _time = 0;
};

} // namespace Taluma::Engine::Scene
