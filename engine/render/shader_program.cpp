// Compiling and linking GL ES programs.
#include "engine/render/shader_program.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <utility>

#include "engine/platform/window.h"

namespace Taluma::Engine::Render {
namespace {

// Builds a GL program from vertex and fragment source and sets its uniforms by name. Each source
// gets a preamble unless it starts with its own #version, and a failed compile or link deletes
// what it made and throws with the driver's log. A program id has one owner at a time: a move
// hands it on and leaves 0 behind. Every Set goes through Location, which looks a name up once,
// remembers it and makes the program current, so setting a uniform also changes what the next draw
// uses.
std::string WithPreamble(const std::string& source) {
    // Only a #version at the very first character counts; even a blank line before it means the
    // preamble is added.
    if (source.rfind("#version", 0) == 0) {
        return source;
    }
    // GLSL ES gives fragment shaders no default float precision, hence the precision lines. The
    // #line makes the numbers in error logs count from the start of the caller's source.
    return "#version 300 es\nprecision highp float;\nprecision highp int;\n#line 1\n" + source;
}

GLuint Compile(GLenum kind, const std::string& source) {
    const std::string full = WithPreamble(source);
    const GLuint shader = glCreateShader(kind);
    const char* text = full.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The length can be 0 when the driver has no log; the buffer then still holds one
        // character.
        std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        throw std::runtime_error(std::string(kind == GL_VERTEX_SHADER ? "Vertex" : "Fragment") +
                                 " shader does not compile: " + log);
    }
    return shader;
}

} // namespace

ShaderProgram::ShaderProgram(const std::string& vertexSource, const std::string& fragmentSource)
    : ShaderProgram(vertexSource, fragmentSource, {}) {}

ShaderProgram::ShaderProgram(const std::string& vertexSource, const std::string& fragmentSource,
                             const std::vector<std::string>& feedback)
    : _context(Window::ContextSerial()) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = 0;
    // Nothing owns the vertex shader yet, so it would leak if the fragment shader failed to
    // compile.
    try {
        fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    _id = glCreateProgram();
    glAttachShader(_id, vs);
    glAttachShader(_id, fs);
    if (!feedback.empty()) {
        std::vector<const char*> names;
        for (const std::string& name : feedback) {
            names.push_back(name.c_str());
        }
        // Takes effect at linking, so it must come before glLinkProgram. Interleaved means the
        // named outputs go into one buffer, side by side for each vertex, in the order given.
        glTransformFeedbackVaryings(_id, static_cast<GLsizei>(names.size()), names.data(),
                                    GL_INTERLEAVED_ATTRIBS);
    }
    glLinkProgram(_id);
    // Deleting an attached shader only marks it; GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        GLint length = 0;
        glGetProgramiv(_id, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
        glGetProgramInfoLog(_id, length, nullptr, log.data());
        glDeleteProgram(_id);
        _id = 0;
        throw std::runtime_error("Shader program does not link: " + log);
    }
}

ShaderProgram::~ShaderProgram() {
    if (_id != 0 && _context == Window::ContextSerial()) {
        glDeleteProgram(_id);
    }
}

// The locations travel with the id, since they hold for that program only. The source's id of 0
// keeps its destructor from deleting the program.
ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept
    : _id(std::exchange(other._id, 0)), _context(other._context), _locations(std::move(other._locations)) {}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
    // Without this test, assigning an object to itself would delete the program it goes on using.
    if (this != &other) {
        if (_id != 0 && _context == Window::ContextSerial()) {
            glDeleteProgram(_id);
        }
        _id = std::exchange(other._id, 0);
        _context = other._context;
        _locations = std::move(other._locations);
    }
    return *this;
}

void ShaderProgram::Use() const {
    glUseProgram(_id);
}

int ShaderProgram::Location(const std::string& name) {
    auto it = _locations.find(name);
    if (it == _locations.end()) {
        // A name the program does not use gives -1, which is remembered too. GL ignores a
        // glUniform call at -1, so setting such a uniform does nothing.
        it = _locations.emplace(name, glGetUniformLocation(_id, name.c_str())).first;
    }
    // The glUniform calls write to the current program, so this is needed even when the location
    // was already known.
    glUseProgram(_id);
    return it->second;
}

bool ShaderProgram::Has(const std::string& name) {
    // Also false for a uniform that is declared but was optimised away. As with Set, the program
    // is current afterwards.
    return Location(name) >= 0;
}

void ShaderProgram::Set(const std::string& name, int v) {
    // Location runs before glUniform1i because it is an argument, so the program is current in
    // time; the other overloads rely on the same order.
    glUniform1i(Location(name), v);
}
void ShaderProgram::Set(const std::string& name, float v) {
    glUniform1f(Location(name), v);
}
void ShaderProgram::Set(const std::string& name, glm::ivec2 v) {
    glUniform2iv(Location(name), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(const std::string& name, glm::ivec3 v) {
    glUniform3iv(Location(name), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(const std::string& name, glm::vec2 v) {
    glUniform2fv(Location(name), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(const std::string& name, glm::vec3 v) {
    glUniform3fv(Location(name), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(const std::string& name, glm::vec4 v) {
    glUniform4fv(Location(name), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(const std::string& name, const glm::mat3& v) {
    // GL_FALSE means no transposing: glm stores matrices column by column, as GL reads them.
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(v));
}
void ShaderProgram::Set(const std::string& name, const glm::mat4& v) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(v));
}
void ShaderProgram::Set(const std::string& name, std::span<const glm::vec4> v) {
    // Fills an array uniform from its first element on. The span must hold at least one value, as
    // v[0] is taken.
    glUniform4fv(Location(name), static_cast<GLsizei>(v.size()), glm::value_ptr(v[0]));
}
void ShaderProgram::Set(const std::string& name, std::span<const glm::mat4> v) {
    // The count is in matrices, not floats, and here too the span must not be empty.
    glUniformMatrix4fv(Location(name), static_cast<GLsizei>(v.size()), GL_FALSE, glm::value_ptr(v[0]));
}

} // namespace Taluma::Engine::Render
