# Everything comes from the distribution; scripts/packages.txt lists the Debian packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer glesv2 freetype2 fontconfig harfbuzz
    sqlite3 libcurl zlib pugixml libcrypto libavformat libavcodec libavutil libswscale)

# What only the engine's source files may see.
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::SYSTEM box2d::box2d nlohmann_json::nlohmann_json)
