# cmake -DOUTPUT=<file> -P write_build_info.cmake, run in the source folder, records the day and the commit of a build.

execute_process(COMMAND git rev-parse HEAD --abbrev-ref HEAD OUTPUT_VARIABLE lines RESULT_VARIABLE failed ERROR_QUIET)
set(is_data_set false)
if(NOT failed AND lines MATCHES "^([0-9a-f]+)\n([^\n]*)")
    set(is_data_set true)
    set(commit ${CMAKE_MATCH_1})
    string(REPLACE "\"" "\\\"" branch "${CMAKE_MATCH_2}")
endif()
string(TIMESTAMP date "%Y-%m-%d" UTC)

file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT [[
{"buildDate": "@date@", "gitCommitHash": "@commit@", "currentBranch": "@branch@", "isDataSet": @is_data_set@}
]])
