// Primitive shapes shared by every user: a unit box, a cylinder, a quad and a sphere.
#pragma once

#include <memory>

#include "engine/scene/mesh.h"

namespace Taluma::Engine::Scene::Primitives {

// A cube of side 1 centred on the origin, one flat face per side, uvs 0..1 on each face.
std::shared_ptr<const Mesh> Box();
// A cylinder of diameter 1 and height 2 centred on the origin along y, with caps.
std::shared_ptr<const Mesh> Cylinder();
// A square of side 1 in the xy plane facing -z (towards a camera looking along +z).
std::shared_ptr<const Mesh> Quad();
// A sphere of diameter 1.
std::shared_ptr<const Mesh> Sphere();

// Builders behind the shared shapes, for models that want their own copies.
Mesh MakeBox(const glm::vec3& size = glm::vec3(1));
Mesh MakeCylinder(float radius, float height, int sides);
Mesh MakeSphere(float radius, int rings, int segments);

} // namespace Taluma::Engine::Scene::Primitives
