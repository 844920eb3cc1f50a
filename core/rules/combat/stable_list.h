// A list that never moves what it holds: items live in fixed chunks, so a reference to one
// stays valid while others are added, and a fight's units take one allocation per chunk.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace Taluma::Core::Combat {

template <class T, size_t ChunkSize>
class StableList {
public:
    template <class L, class V>
    class Iterator {
    public:
        Iterator(L* list, size_t i) : _list(list), _i(i) {}
        V& operator*() const { return (*_list)[_i]; }
        V* operator->() const { return &(*_list)[_i]; }
        Iterator& operator++() {
            ++_i;
            return *this;
        }
        bool operator==(const Iterator& o) const { return _i == o._i; }

    private:
        L* _list;
        size_t _i;
    };
    using iterator = Iterator<StableList, T>;
    using const_iterator = Iterator<const StableList, const T>;

    // Room for this many chunks before the chunk index itself grows.
    explicit StableList(size_t chunks = 4) { _chunks.reserve(chunks); }

    // The next item at the end, as a chunk default-constructs it.
    T& emplace_back() {
        if (_size == _chunks.size() * ChunkSize)
            _chunks.push_back(std::make_unique<Chunk>());
        return (*this)[_size++];
    }

    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    T& operator[](size_t i) { return (*_chunks[i / ChunkSize])[i % ChunkSize]; }
    const T& operator[](size_t i) const { return (*_chunks[i / ChunkSize])[i % ChunkSize]; }
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, _size}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, _size}; }

private:
    using Chunk = std::array<T, ChunkSize>;
    std::vector<std::unique_ptr<Chunk>> _chunks;
    size_t _size = 0;
};

} // namespace Taluma::Core::Combat
