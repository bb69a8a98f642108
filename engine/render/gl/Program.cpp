/*
 * Compiles and links a pair of shaders the first time they are used in a context, and again after
 * the context is lost. Use has to come before Set, since uniforms go to the program in use and
 * locations are looked up by the current id. The file also holds the shared count of draw calls.
 */
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "engine/core/Static.h"

namespace engine::gl {
namespace {

Static<int> drawCalls;

// Returns the compiler's complaints, if it failed.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const char* parts[] = {"#version 300 es\nprecision highp float;\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[2048] = "";
    if (!compiled) glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, so it lives on until the program itself is
    // deleted.
    glDeleteShader(shader);
    return log;
}

}  // namespace

Program::Program(std::string vertexSource, std::string fragmentSource)
    : vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

void Program::Use() {
    if (handle_.Create()) Link();
    glUseProgram(handle_.Id());
}

void Program::Link() {
    // Locations belong to one linked program, so those found in an earlier context are dropped.
    locations_.clear();
    std::string problems = Attach(handle_.Id(), GL_VERTEX_SHADER, vertexSource_);
    problems += Attach(handle_.Id(), GL_FRAGMENT_SHADER, fragmentSource_);
    glLinkProgram(handle_.Id());
    GLint linked = 0;
    glGetProgramiv(handle_.Id(), GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[2048] = "";
    glGetProgramInfoLog(handle_.Id(), sizeof log, nullptr, log);
    // Without this the handle would count as filled, and the next Use would skip Link and go on
    // with a broken program.
    handle_.Release();
    throw std::runtime_error("shader failed: " + problems + log);
}

int Program::LocationOf(std::string_view name) {
    auto found = locations_.find(name);
    if (found == locations_.end()) {
        // GL needs a terminated string, which a string_view does not promise. A missing uniform
        // gives -1, which is remembered too and which glUniform calls ignore.
        const std::string key(name);
        found = locations_.emplace(key, glGetUniformLocation(handle_.Id(), key.c_str())).first;
    }
    return found->second;
}

void Program::Set(std::string_view name, int value) {
    glUniform1i(LocationOf(name), value);
}

void Program::Set(std::string_view name, float value) {
    glUniform1f(LocationOf(name), value);
}

void Program::Set(std::string_view name, const glm::vec2& value) {
    glUniform2fv(LocationOf(name), 1, &value.x);
}

void Program::Set(std::string_view name, const glm::vec3& value) {
    glUniform3fv(LocationOf(name), 1, &value.x);
}

void Program::Set(std::string_view name, const glm::vec4& value) {
    glUniform4fv(LocationOf(name), 1, &value.x);
}

void Program::Set(std::string_view name, const glm::mat4& value) {
    glUniformMatrix4fv(LocationOf(name), 1, GL_FALSE, &value[0].x);
}

void CountDrawCall() {
    ++*drawCalls;
}

// Gives the draws counted since the last call and starts again from zero.
int TakeDrawCallCount() {
    return std::exchange(*drawCalls, 0);
}

}  // namespace engine::gl
