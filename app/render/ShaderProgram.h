#pragma once
// ShaderProgram: a linked GL program from assets/shaders/<name>.vert and .frag, with its
// uniform locations cached by name. A compile or link error throws with the GL log.

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>

#include <string>
#include <unordered_map>

namespace arena::app {

class ShaderProgram {
public:
    /// Reads both stages from the asset folder's shaders/ and links them.
    explicit ShaderProgram(const std::string& name);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    GLint Location(const char* uniform);
    void Set(const char* uniform, int v) { glUniform1i(Location(uniform), v); }
    void Set(const char* uniform, float v) { glUniform1f(Location(uniform), v); }
    void Set(const char* uniform, const glm::vec2& v);
    void Set(const char* uniform, const glm::vec3& v);
    void Set(const char* uniform, const glm::mat4& m);

private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace arena::app
