// Skins posed once a frame: each skinned renderer's vertices are carried into the world by its
// bones into a buffer of its own (transform feedback, nothing drawn), which every pass that draws
// it then reads as a still mesh placed at the origin. A software renderer shades vertices on the
// thread that issues the draws, and a skin is drawn in up to five passes (two shadow maps, the
// depth first, the surface, the outline), each of which would pose it again.
#include <GLES3/gl3.h>

#include "engine/platform/window.h"
#include "engine/render/gpu.h"
#include "engine/scene/renderer_state.h"

namespace Taluma::Engine::Scene {

namespace {

// Poses a vertex into the world; only its position and normal are kept, nothing is drawn.
const char* const SkinVertex = R"(
layout(location = 0) in vec4 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 5) in vec4 aBones;
layout(location = 6) in vec4 aWeights;
uniform mat4 uBones[48];
invariant out vec4 vPosed;
out vec3 vPosedNormal;
void main() {
    vec4 p = aPos;
    // Bone matrices carry the mesh straight into the world.
    mat4 s = uBones[int(aBones.x)] * aWeights.x + uBones[int(aBones.y)] * aWeights.y
           + uBones[int(aBones.z)] * aWeights.z + uBones[int(aBones.w)] * aWeights.w;
    vPosed = s * p;
    vPosedNormal = mat3(s) * aNormal;
    gl_Position = vec4(0.0);
}
)";

const char* const SkinFragment = R"(
out vec4 outColor;
void main() { outColor = vec4(0.0); }
)";

// A posed vertex: the position (w as the weights sum) and the normal, in the world.
constexpr int PosedStride = 7 * int(sizeof(float));

} // namespace

PosedSkin::~PosedSkin() {
    Release();
}

void PosedSkin::Release() {
    if (Context == Window::ContextSerial()) {
        const GLuint arrays[] = {Source, Drawn};
        glDeleteVertexArrays(2, arrays);
        glDeleteBuffers(1, &Buffer);
    }
    Source = Drawn = Buffer = 0;
    Context = 0;
}

void PosedSkin::Draw() const {
    glBindVertexArray(Drawn);
    glDrawElements(GL_TRIANGLES, IndexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    Render::Gpu::CountDrawCall();
}

void PosedSkin::Build(const Render::GpuMesh& mesh, int stride, const SkinOffsets& at) {
    Release();
    Context = Window::ContextSerial();
    Mesh = &mesh;
    MeshVertices = mesh.VertexBuffer();
    MeshIndices = mesh.IndexBuffer();
    VertexCount = mesh.VertexCount();
    IndexCount = mesh.IndexCount();
    glGenBuffers(1, &Buffer);
    glBindBuffer(GL_ARRAY_BUFFER, Buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(VertexCount) * PosedStride, nullptr, GL_STREAM_COPY);
    auto offset = [](int bytes) {
        return reinterpret_cast<const void*>( // NOLINT(performance-no-int-to-ptr)
            static_cast<std::uintptr_t>(bytes));
    };
    GLuint arrays[2];
    glGenVertexArrays(2, arrays);
    Source = arrays[0];
    Drawn = arrays[1];
    // What the posing reads: the mesh's rest position, normal, bones and weights.
    glBindVertexArray(Source);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.VertexBuffer());
    const std::pair<GLuint, std::pair<int, int>> source[] = {
        {0, {3, at.Position}}, {1, {3, at.Normal}}, {5, {4, at.Bones}}, {6, {4, at.Weights}}};
    for (const auto& [location, attribute] : source) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.first, GL_FLOAT, GL_FALSE, stride,
                              offset(attribute.second));
    }
    // What the passes read: the posed position and normal, the rest from the mesh.
    glBindVertexArray(Drawn);
    glBindBuffer(GL_ARRAY_BUFFER, Buffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, PosedStride, offset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, PosedStride, offset(4 * int(sizeof(float))));
    glBindBuffer(GL_ARRAY_BUFFER, mesh.VertexBuffer());
    const std::pair<GLuint, std::pair<int, int>> kept[] = {
        {2, {4, at.Color}}, {3, {2, at.Uv}}, {4, {4, at.Dye}}};
    for (const auto& [location, attribute] : kept) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.first, GL_FLOAT, GL_FALSE, stride,
                              offset(attribute.second));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.IndexBuffer());
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

const PosedSkin* SceneRenderer::Impl::Posed(const DrawItem& item, Render::GpuMesh& mesh) {
    const MeshRenderer& r = *item.Renderer;
    if (!r.Skinned()) {
        return nullptr;
    }
    if (!Posing) {
        Posing = std::make_unique<Render::ShaderProgram>(SkinVertex, SkinFragment,
                                                         std::vector<std::string>{"vPosed", "vPosedNormal"});
    }
    PosedSkin& posed = Poses[&r];
    const bool sameMesh = !posed.From.owner_before(r.Mesh) && !r.Mesh.owner_before(posed.From) &&
                          posed.Version == r.Mesh->Version;
    const bool fits = sameMesh && posed.Mesh == &mesh && posed.MeshVertices == mesh.VertexBuffer() &&
                      posed.MeshIndices == mesh.IndexBuffer();
    if (posed.Frame == Frame && fits) {
        return &posed;
    }
    if (!fits || posed.VertexCount != mesh.VertexCount() || posed.IndexCount != mesh.IndexCount() ||
        posed.Context != Window::ContextSerial()) {
        posed.Build(mesh, SkinStride, SkinLayout);
        posed.From = r.Mesh;
        posed.Version = r.Mesh->Version;
    }
    posed.Frame = Frame;
    Posing->Use();
    SetBones(*Posing, r, item.Model);
    glEnable(GL_RASTERIZER_DISCARD);
    glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, posed.Buffer);
    glBeginTransformFeedback(GL_POINTS);
    glBindVertexArray(posed.Source);
    glDrawArrays(GL_POINTS, 0, posed.VertexCount);
    glBindVertexArray(0);
    glEndTransformFeedback();
    glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, 0);
    glDisable(GL_RASTERIZER_DISCARD);
    Render::Gpu::CountDrawCall();
    return &posed;
}

Shape SceneRenderer::Impl::ShapeFor(const DrawItem& item) {
    Shape shape;
    shape.Mesh = MeshFor(item.Renderer->Mesh);
    if (shape.Mesh) {
        shape.Posed = Posed(item, *shape.Mesh);
    }
    return shape;
}

void SceneRenderer::Impl::Place(Render::ShaderProgram& p, const DrawItem& item, const Shape& shape,
                                bool normals) {
    if (shape.Posed) {
        p.Set("uModel", glm::mat4(1));
        if (normals) {
            p.Set("uNormalMat", glm::mat3(1));
        }
        return;
    }
    p.Set("uModel", item.Model);
    if (normals) {
        p.Set("uNormalMat", glm::mat3(glm::transpose(glm::inverse(glm::mat3(item.Model)))));
    }
}

} // namespace Taluma::Engine::Scene
