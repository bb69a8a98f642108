#pragma once

#include <map>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/gl/Handle.h"

namespace engine::gl {

// A vertex and a fragment shader, compiled on first use. The version and precision lines are added here.
class Program {
public:
    Program(std::string vertexSource, std::string fragmentSource);

    // Throws std::runtime_error with the compiler's log.
    void Use();

    // Uniforms of the program in use. A name that it lacks is ignored.
    void Set(std::string_view name, int value);
    void Set(std::string_view name, float value);
    void Set(std::string_view name, const glm::vec2& value);
    void Set(std::string_view name, const glm::vec3& value);
    void Set(std::string_view name, const glm::vec4& value);
    void Set(std::string_view name, const glm::mat4& value);

private:
    void Link();
    int LocationOf(std::string_view name);

    std::string vertexSource_, fragmentSource_;
    Handle handle_{Kind::Program};
    std::map<std::string, int, std::less<>> locations_;
};

// Every draw is counted, for the benchmark and the tests.
void CountDrawCall();
int TakeDrawCallCount();

}  // namespace engine::gl
