// Gradient noise on an integer lattice with a quintic fade.
#include "engine/scene/noise.h"

#include <cmath>
#include <cstdint>

namespace Taluma::Engine::Scene::Noise {

namespace {

// The casts turn negative coordinates into large unsigned values and the products wrap, so every
// lattice point, negative ones included, hashes without signed overflow. The shifts fold high bits
// down into the low ones, which matters because Grad2 looks at the lowest three bits alone.
uint32_t Hash(int32_t x, int32_t y, int32_t z) {
    uint32_t h = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ uint32_t(z) * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

float Fade(float t) {
    // Runs from 0 at t = 0 through 0.5 at t = 0.5 to 1 at t = 1. Its slope is zero at both ends,
    // which is what lets neighbouring cells meet without a crease.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Dot product of the corner's pseudo-random gradient with the offset from the corner.
float Grad2(uint32_t h, float dx, float dy) {
    switch (h & 7u) {
    case 0:
        return dx + dy;
    case 1:
        return dx - dy;
    case 2:
        return -dx + dy;
    case 3:
        return -dx - dy;
    case 4:
        return dx;
    case 5:
        return -dx;
    case 6:
        return dy;
    default:
        return -dy;
    }
}

float Grad3(uint32_t h, float x, float y, float z) {
    // Twelve edge directions of a cube.
    switch (h % 12u) {
    case 0:
        return x + y;
    case 1:
        return -x + y;
    case 2:
        return x - y;
    case 3:
        return -x - y;
    case 4:
        return x + z;
    case 5:
        return -x + z;
    case 6:
        return x - z;
    case 7:
        return -x - z;
    case 8:
        return y + z;
    case 9:
        return -y + z;
    case 10:
        return y - z;
    default:
        return -y - z;
    }
}

} // namespace

float Smooth(float x, float y) {
    // Floor, not a plain cast, which would round towards zero: x = -0.25 must give cell -1 and dx
    // 0.75, since Fade expects an offset within 0..1.
    float fx = std::floor(x), fy = std::floor(y);
    int32_t ix = int32_t(fx), iy = int32_t(fy);
    float dx = x - fx, dy = y - fy;
    float u = Fade(dx), v = Fade(dy);
    float a = Grad2(Hash(ix, iy, 0), dx, dy);
    float b = Grad2(Hash(ix + 1, iy, 0), dx - 1, dy);
    float c = Grad2(Hash(ix, iy + 1, 0), dx, dy - 1);
    float d = Grad2(Hash(ix + 1, iy + 1, 0), dx - 1, dy - 1);
    float n = Lerp(Lerp(a, b, u), Lerp(c, d, u), v);
    // The diagonal gradients reach about ±1; map into 0..1 and keep inside it.
    float out = n * 0.5f + 0.5f;
    return out < 0 ? 0 : (out > 1 ? 1 : out);
}

float Smooth3(float x, float y, float z) {
    float fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    int32_t ix = int32_t(fx), iy = int32_t(fy), iz = int32_t(fz);
    float dx = x - fx, dy = y - fy, dz = z - fz;
    float u = Fade(dx), v = Fade(dy), w = Fade(dz);
    auto g = [&](int ox, int oy, int oz) {
        return Grad3(Hash(ix + ox, iy + oy, iz + oz), dx - float(ox), dy - float(oy), dz - float(oz));
    };
    // The first digit is the corner in y, the second the corner in z; x is already blended away.
    float x00 = Lerp(g(0, 0, 0), g(1, 0, 0), u), x10 = Lerp(g(0, 1, 0), g(1, 1, 0), u);
    float x01 = Lerp(g(0, 0, 1), g(1, 0, 1), u), x11 = Lerp(g(0, 1, 1), g(1, 1, 1), u);
    float n = Lerp(Lerp(x00, x10, v), Lerp(x01, x11, v), w);
    // Stays signed, so lattice points give 0 here where Smooth gives 0.5.
    return n < -1 ? -1 : (n > 1 ? 1 : n);
}

} // namespace Taluma::Engine::Scene::Noise
