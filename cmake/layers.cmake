# How a folder of sources becomes a target.

# Sets <result> to every .cpp below the given folders. New files are found at the next build.
function(find_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Replaces the sources in <list> by files that each include up to ten from one folder. Most of the time of compiling a
# source goes to its headers, so this is several times quicker, at the price that file-local names must be unique in
# their folder. CMake's own unity builds write absolute paths, which ccache could not share between checkouts.
function(join_sources list target)
    if(NOT SKIRMVALE_JOIN_SOURCES)
        return()
    endif()

    set(groups)
    foreach(source IN LISTS ${list})
        cmake_path(ABSOLUTE_PATH source)
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE folder)
        cmake_path(REMOVE_FILENAME folder)
        string(MAKE_C_IDENTIFIER ${folder} folder)
        math(EXPR count_${folder} "${count_${folder}} + 1")
        math(EXPR batch "(${count_${folder}} - 1) / 10")
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${CMAKE_BINARY_DIR}/joined/${target})
        string(APPEND text_${folder}${batch} "#include \"${source}\"\n")
        list(APPEND groups ${folder}${batch})
    endforeach()
    list(REMOVE_DUPLICATES groups)

    set(joined)
    foreach(group IN LISTS groups)
        set(file ${CMAKE_BINARY_DIR}/joined/${target}/${group}.cpp)
        file(CONFIGURE OUTPUT ${file} CONTENT "${text_${group}}")
        list(APPEND joined ${file})
    endforeach()
    set(${list} ${joined} PARENT_SCOPE)
endfunction()

# Lets the users of <target> include "<folder>/...", without seeing the folders beside it.
function(export_folder target folder)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# add_layer(<name> FOLDERS <folder>... [EXCEPT <regex>] [ABOVE <layer>...] [USES <library>...])
# A layer sees its own headers and those of the layers it stands above, so an upward include does not compile.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "EXCEPT" "FOLDERS;ABOVE;USES")
    find_sources(sources ${layer_FOLDERS})
    if(layer_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${layer_EXCEPT})
    endif()
    join_sources(sources ${name})

    # The empty source keeps a layer of nothing but headers a valid library.
    add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/precompiled.cpp)
    foreach(folder IN LISTS layer_FOLDERS)
        export_folder(${name} ${folder})
    endforeach()
    target_link_libraries(${name} PUBLIC ${layer_ABOVE} deps::fmt PRIVATE ${layer_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# add_program(<name> SOURCES <file>... USES <target>...) builds bin/<name>, and the assets that it reads.
function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 program "" "" "SOURCES;USES")
    join_sources(program_SOURCES ${name})
    add_executable(${name} ${program_SOURCES})
    target_link_libraries(${name} PRIVATE ${program_USES})
    add_dependencies(${name} assets)
endfunction()
