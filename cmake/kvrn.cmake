# Shared build rules: one library per area, warnings, sanitizers.

set(KVRN_SOURCE_ROOT ${CMAKE_SOURCE_DIR}/src)

add_library(kvrn_options INTERFACE)
target_compile_options(kvrn_options INTERFACE -Wall -Wextra)
if(KVRN_WERROR)
    target_compile_options(kvrn_options INTERFACE -Werror)
endif()
if(KVRN_SANITIZE)
    target_compile_options(kvrn_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(kvrn_options INTERFACE -fsanitize=address,undefined)
endif()
if(KVRN_FUZZ)
    # Our code is instrumented for coverage; the fuzz mains add the driver.
    target_compile_options(kvrn_options INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
    target_link_options(kvrn_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(kvrn_options INTERFACE ${KVRN_SOURCE_ROOT})
target_compile_definitions(kvrn_options INTERFACE
    KVRN_VERSION_TEXT="${PROJECT_VERSION}")

# kvrn_area(NAME <target> [DEPS <targets...>])
# Every .cpp below the calling folder (not its sub-folders that are areas of
# their own) belongs to the area library.
function(kvrn_area)
    cmake_parse_arguments(AREA "" "NAME" "DEPS;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    foreach(pattern IN LISTS AREA_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${pattern}")
    endforeach()
    add_library(${AREA_NAME} STATIC ${sources})
    target_link_libraries(${AREA_NAME} PUBLIC kvrn_options ${AREA_DEPS})
endfunction()
