// Vertex arrays over GL buffers.
#include "engine/render/gpu_mesh.h"

#include <GLES3/gl3.h>

#include "engine/platform/window.h"
#include "engine/render/gpu.h"

namespace Taluma::Engine::Render {

GpuMesh::GpuMesh(const std::vector<VertexAttribute>& layout, int stride, bool stream)
    : _context(Window::ContextSerial()), _stride(stride), _stream(stream) {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ibo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    for (const VertexAttribute& a : layout) {
        const auto location = static_cast<GLuint>(a.Location);
        glEnableVertexAttribArray(location);
        // GL takes a buffer offset in the place of a pointer.
        const void* offset = reinterpret_cast<const void*>( // NOLINT(performance-no-int-to-ptr)
            static_cast<std::uintptr_t>(a.Offset));
        switch (a.Type) {
        case AttributeType::Float:
            glVertexAttribPointer(location, a.Components, GL_FLOAT, GL_FALSE, stride, offset);
            break;
        case AttributeType::UnsignedByteNormalized:
            glVertexAttribPointer(location, a.Components, GL_UNSIGNED_BYTE, GL_TRUE, stride, offset);
            break;
        case AttributeType::UnsignedByte:
            glVertexAttribIPointer(location, a.Components, GL_UNSIGNED_BYTE, stride, offset);
            break;
        }
    }
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    if (_context != Window::ContextSerial()) {
        return;
    }
    glDeleteBuffers(1, &_ibo);
    glDeleteBuffers(1, &_vbo);
    glDeleteVertexArrays(1, &_vao);
}

void GpuMesh::Upload(std::span<const std::uint8_t> vertices, std::span<const std::uint32_t> indices) {
    // Every fill gets new storage, also for a stream mesh refilled many times a frame: writing
    // into storage that a draw still queued reads would make the driver wait for that draw
    // (a software renderer then finishes the whole picture so far); the old storage is let go
    // once the draw is done.
    const GLenum usage = _stream ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 usage);
    glBindVertexArray(0);
    _indexCount = static_cast<int>(indices.size());
    _vertexCount = _stride > 0 ? static_cast<int>(vertices.size() / static_cast<std::size_t>(_stride)) : 0;
}

namespace {

GLenum Mode(Primitive primitive) {
    return primitive == Primitive::Lines    ? GL_LINES
           : primitive == Primitive::Points ? GL_POINTS
                                            : GL_TRIANGLES;
}

const void* IndexOffset(int first) {
    const std::uintptr_t start = static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t);
    return reinterpret_cast<const void*>(start); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

void GpuMesh::Draw(Primitive primitive, int first, int count) const {
    if (count < 0) {
        count = _indexCount - first;
    }
    if (count <= 0) {
        return;
    }
    glBindVertexArray(_vao);
    glDrawElements(Mode(primitive), count, GL_UNSIGNED_INT, IndexOffset(first));
    glBindVertexArray(0);
    Gpu::CountDrawCall();
}

void GpuMesh::DrawRange(Primitive primitive, int first, int count, int low, int high) const {
    if (count <= 0 || high < low) {
        return;
    }
    glBindVertexArray(_vao);
    glDrawRangeElements(Mode(primitive), static_cast<GLuint>(low), static_cast<GLuint>(high), count,
                        GL_UNSIGNED_INT, IndexOffset(first));
    glBindVertexArray(0);
    Gpu::CountDrawCall();
}

} // namespace Taluma::Engine::Render
