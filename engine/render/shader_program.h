// A linked GL ES 3 program of one vertex and one fragment shader, with uniforms by name.
//
// Sources may leave out the "#version 300 es" line and the float precision; both are added.
// Attribute locations are fixed in the source with layout(location = N). Building throws
// std::runtime_error carrying the compiler's log.
#pragma once

#include <cstdint>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace Taluma::Engine::Render {

class ShaderProgram {
public:
    ShaderProgram(const std::string& vertexSource, const std::string& fragmentSource);
    // A program whose vertex outputs `feedback` are also written, interleaved in that order, to
    // the buffer a transform feedback is bound to.
    ShaderProgram(const std::string& vertexSource, const std::string& fragmentSource,
                  const std::vector<std::string>& feedback);
    ~ShaderProgram();
    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;
    // Setters act on this program (they make it current). Unknown names are ignored, since
    // the compiler drops uniforms that a variant does not use.
    void Set(const std::string& name, int value);
    void Set(const std::string& name, float value);
    void Set(const std::string& name, glm::ivec2 value);
    void Set(const std::string& name, glm::ivec3 value);
    void Set(const std::string& name, glm::vec2 value);
    void Set(const std::string& name, glm::vec3 value);
    void Set(const std::string& name, glm::vec4 value);
    void Set(const std::string& name, const glm::mat3& value);
    void Set(const std::string& name, const glm::mat4& value);
    void Set(const std::string& name, std::span<const glm::vec4> values);
    void Set(const std::string& name, std::span<const glm::mat4> values);
    bool Has(const std::string& name);

    std::uint32_t Id() const { return _id; }

private:
    int Location(const std::string& name);
    std::uint32_t _id = 0;
    std::uint64_t _context = 0; // the GL context it was made in: only there is its name deleted
    std::unordered_map<std::string, int> _locations;
};

} // namespace Taluma::Engine::Render
