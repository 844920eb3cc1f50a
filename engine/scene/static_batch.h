// Merges the unmoving meshes under a node into one mesh per look, so an arena of many pieces costs
// a few draw calls.
#pragma once

#include <cstddef>

namespace Taluma::Engine::Scene {

class Node;
class World;

struct BatchResult {
    // Renderers merged (and switched off), and merged renderers made.
    size_t Merged = 0;
    size_t Batches = 0;
};

// Every enabled, active, unskinned mesh renderer under the root (the root included) joins a batch
// of renderers sharing its material, property values, shadow flags and layer, and whose box centre
// falls in the same square of `cell` units on the ground (x and z of the root's space; 0 for one
// square). Each batch becomes a child "Batch" of the root holding the merged mesh in the root's
// space; the originals stay, with their renderers switched off. A batch holds at most maxVertices
// vertices; larger groups make several batches. Groups of one renderer are left as they are.
// Squares keep each batch's box small, so that the lamps of a long street light only the batches
// near them.
BatchResult CombineStatic(World& world, Node& root, float cell = 0, size_t maxVertices = 65535);

} // namespace Taluma::Engine::Scene
