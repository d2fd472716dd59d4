# Every library comes from the system; scripts/packages.txt names the Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)

# Makes the target deps::<name>. It carries no compiler options, which would not match the precompiled header.
function(find_dependency_library name)
    pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
    add_library(deps::${name} INTERFACE IMPORTED GLOBAL)
    target_include_directories(deps::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(deps::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

find_dependency_library(crypto libcrypto)
find_dependency_library(curl libcurl)
find_dependency_library(fmt fmt)
find_dependency_library(fonts freetype2 harfbuzz)
find_dependency_library(gles glesv2)
find_dependency_library(openal openal)
find_dependency_library(pcre2 libpcre2-8)
find_dependency_library(pugixml pugixml)
find_dependency_library(sdl sdl2 SDL2_image)
find_dependency_library(svg librsvg-2.0 cairo)
find_dependency_library(webp libwebp)
find_dependency_library(zlib zlib)

# Header-only libraries: these calls only report a missing package early.
find_package(CLI11 REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
