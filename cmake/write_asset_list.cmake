# cmake -DFOLDER=<assets folder> -P write_asset_list.cmake lists the folder's files in its contents.txt, one a line.

cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE files FOLLOW_SYMLINKS RELATIVE ${FOLDER} ${FOLDER}/*)
set(text "")
foreach(file IN LISTS files)
    # A link to a folder that does not exist is found as a file.
    if(EXISTS ${FOLDER}/${file} AND NOT file STREQUAL "contents.txt")
        string(APPEND text "${file}\n")
    endif()
endforeach()
file(WRITE ${FOLDER}/contents.txt "${text}")
