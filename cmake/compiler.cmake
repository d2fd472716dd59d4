# Language, warnings and the tools that keep builds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wsuggest-override -Wno-missing-field-initializers
                    -Wno-range-loop-construct)

# Joined sources look like headers to the compiler, which then objects to their file-local types.
if(SKIRMVALE_JOIN_SOURCES)
    add_compile_options(-Wno-subobject-linkage)
endif()

# When it optimises or sanitizes, g++ 12 reports faults inside std::string, std::variant and std::optional that cannot
# happen. The plain dev build keeps these warnings.
if(CMAKE_BUILD_TYPE STREQUAL Release OR SKIRMVALE_SANITIZE)
    add_compile_options(-Wno-restrict -Wno-stringop-overread -Wno-maybe-uninitialized)
endif()

# The rules are float32 and must round alike on every machine.
add_compile_options(-ffp-contract=off)

add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED
                        SKIRMVALE_DEVELOPER_TOOLS=$<BOOL:${SKIRMVALE_DEVELOPER_TOOLS}>)

if(SKIRMVALE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Relative paths let one checkout use the objects that another compiled.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# One precompiled header serves every target, so all must compile with the same options and definitions. It holds no
# header of ours: editing one must not rebuild everything.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
