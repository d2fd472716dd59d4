# The programs read their assets from the folder "assets" beside "bin". Whatever bakes a file into it makes the target
# "assets" depend on that step.

# The game refuses to start without any of the files that this lists.
add_custom_target(assets ALL
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_BINARY_DIR}/assets -P cmake/write_asset_list.cmake
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Listing the assets"
    VERBATIM)

# These need no baking, and as links they are never out of date.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/assets)
foreach(folder IN ITEMS data text)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${CMAKE_BINARY_DIR}/assets/${folder} SYMBOLIC)
endforeach()

add_custom_target(build_info
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${CMAKE_BINARY_DIR}/assets/BuildInfoRuntime.json -P cmake/write_build_info.cmake
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Recording the commit"
    VERBATIM)
add_dependencies(assets build_info)
