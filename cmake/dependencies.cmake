# Every dependency comes from a Debian package (scripts/install-deps.sh).

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 REQUIRED)
find_package(fmt 9 REQUIRED)
find_package(toml11 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenGL REQUIRED)
pkg_check_modules(ZSTD REQUIRED IMPORTED_TARGET libzstd)
pkg_check_modules(LZMA REQUIRED IMPORTED_TARGET liblzma)
pkg_check_modules(FLAC REQUIRED IMPORTED_TARGET flac)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)

# Toolchain packs of the code-generation host (and the ZIP fixtures of the
# mod package tests).
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)

if(PSX_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(PSX_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Dear ImGui: Debian's libimgui.a already holds the SDL2 and OpenGL3 back
# ends, so they are linked from there rather than compiled a second time.
add_library(psx_imgui INTERFACE)
target_include_directories(psx_imgui SYSTEM INTERFACE /usr/include/imgui /usr/include/imgui/backends)
target_link_libraries(psx_imgui INTERFACE PkgConfig::IMGUI SDL2::SDL2 OpenGL::GL ${CMAKE_DL_LIBS})
