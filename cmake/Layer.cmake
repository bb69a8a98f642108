# The headers that nearly every file needs, compiled once a layer.
set(GLOBARIS_COMMON_HEADERS
    <algorithm> <any> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <ranges> <set> <source_location> <span> <string> <string_view> <typeindex> <unordered_map>
    <unordered_set> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# globaris_layer(<target> <folder> <link arguments>...): one static library of every source file under a folder.
function(globaris_layer target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} ${ARGN})
    target_precompile_headers(${target} PRIVATE ${GLOBARIS_COMMON_HEADERS})
endfunction()
