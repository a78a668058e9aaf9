/*
 * Turns a pair of GLSL files into one linked GL program and feeds its uniforms. The constructor
 * compiles both stages and links them; an unreadable file, a compile error or a link error ends in
 * a std::runtime_error naming the shader. The Set overloads go through Location and write to the
 * program in use, so Use() has to come first.
 */
#include "app/render/ShaderProgram.h"

#include "engine/content/AssetPaths.h"

#include <glm/gtc/type_ptr.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace arena::app {
namespace {

std::string ReadStage(const std::string& file) {
    std::ifstream in(AssetPaths::Root() / "shaders" / file);
    if (!in) throw std::runtime_error("shader file missing: shaders/" + file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

GLuint Compile(GLenum stage, const std::string& file) {
    std::string source = ReadStage(file);
    const char* text = source.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error("shaders/" + file + ": " + log);
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& name) {
    GLuint vs = Compile(GL_VERTEX_SHADER, name + ".vert");
    GLuint fs = Compile(GL_FRAGMENT_SHADER, name + ".frag");
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Attached shaders are only marked here; GL frees them when the program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok) return;
    char log[2048] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    // The destructor does not run for a constructor that throws, so the program is deleted by
    // hand.
    glDeleteProgram(program_);
    throw std::runtime_error("shader " + name + " does not link: " + log);
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program_);
}

// Asks GL once per name. An unknown or optimised-out uniform gives -1, which is cached too, and
// glUniform* silently ignores that location.
GLint ShaderProgram::Location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    return locations_[uniform] = glGetUniformLocation(program_, uniform);
}

void ShaderProgram::Set(const char* uniform, const glm::vec2& v) {
    glUniform2fv(Location(uniform), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(const char* uniform, const glm::vec3& v) {
    glUniform3fv(Location(uniform), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(const char* uniform, const glm::mat4& m) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace arena::app
