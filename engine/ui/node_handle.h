// A handle to an interface node that knows when the node is gone (destroyed, or its tree).
#pragma once

#include <cstdint>
#include <memory>

namespace Taluma::Engine::Ui {

class Node;

namespace Detail {
struct Pool;
}

class NodeHandle {
public:
    NodeHandle() = default;
    // The node, or null once it has been destroyed.
    Node* Get() const;
    Node* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const NodeHandle& o) const {
        return _index == o._index && _generation == o._generation && !_pool.owner_before(o._pool) &&
               !o._pool.owner_before(_pool);
    }

private:
    friend class UiTree;
    NodeHandle(const std::shared_ptr<Detail::Pool>& pool, std::uint32_t index, std::uint32_t generation)
        : _pool(pool), _poolAddress(pool.get()), _index(index), _generation(generation) {}
    // The tree's pool while it lives. The interface runs on one thread, so a handle whose pool
    // has not expired may read it through the plain pointer, sparing the lock's two atomic
    // counts on every look (a frame makes thousands).
    std::weak_ptr<Detail::Pool> _pool;
    Detail::Pool* _poolAddress = nullptr;
    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

} // namespace Taluma::Engine::Ui
