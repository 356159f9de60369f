# check_includes.cmake - run by a test: every #include "..." line of an area's
# sources and tests names a header of that area or one below it, and none
# climbs out of its folder with "..". The include views already make such a
# line fail to build; this check also covers a header nothing includes yet.
# Usage: cmake -DSOURCE_DIR=<tree> -DAREAS=<KVRN_AREAS> -P check_includes.cmake
set(folders "")
foreach(entry IN LISTS AREAS)
    string(REPLACE ":" ";" entry "${entry}")
    list(GET entry 1 folder)
    list(APPEND folders ${folder})
endforeach()

set(faults "")
list(LENGTH folders area_count)
math(EXPR last "${area_count} - 1")
foreach(index RANGE ${last})
    list(GET folders ${index} folder)
    file(GLOB_RECURSE files
        ${SOURCE_DIR}/src/${folder}/*.h ${SOURCE_DIR}/src/${folder}/*.cpp
        ${SOURCE_DIR}/tests/${folder}/*.h ${SOURCE_DIR}/tests/${folder}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
            if(header MATCHES "(^|/)\\.\\./")
                list(APPEND faults "${file}: ${header} climbs out of its folder")
                continue()
            endif()
            foreach(other RANGE ${last})
                list(GET folders ${other} other_folder)
                if(other GREATER index AND header MATCHES "^${other_folder}/")
                    list(APPEND faults "${file}: ${header} belongs to ${other_folder}, above ${folder}")
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "includes against the area order:\n${text}")
endif()
message(STATUS "every include follows the area order")
