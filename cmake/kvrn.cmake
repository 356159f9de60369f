# Shared build rules: one library per area, warnings, sanitizers, and the
# include views that keep each area to the headers of itself and those below.

set(KVRN_SOURCE_ROOT ${CMAKE_SOURCE_DIR}/src)
set(KVRN_INCLUDE_VIEWS ${CMAKE_BINARY_DIR}/include)
# Views are made afresh at each configure, so a moved file leaves no stale
# link behind. Removing them removes the links, never what they point to.
file(REMOVE_RECURSE ${KVRN_INCLUDE_VIEWS})

# The areas in the order of building, as <library>:<folder below src/>. Each
# links only the areas before it; the program links them all.
# A new area: add it here in its place, and give src/<folder>/CMakeLists.txt
# one line, kvrn_area(NAME <library> DEPS <the area just below>). Its tests in
# tests/<folder>/**/*_test.cpp become the program <library>_tests, and the
# layering probes and the include check pick it up from this list.
set(KVRN_AREAS
    platform:platform
    utilities:utilities
    ui_toolkit:ui/toolkit
    ui_game:ui/game
    app:app
    model:model
    engine:engine
    ai:ai
    news:news
    faces:faces
    setup:setup
    reports:reports
    export:export
    history_import:history_import
    online:online
    browser:browser
    tables:tables
    panels:panels
    dialogs:dialogs
    pages:pages)
set(KVRN_AREA_LIBRARIES "")
foreach(entry IN LISTS KVRN_AREAS)
    string(REPLACE ":" ";" entry "${entry}")
    list(GET entry 0 area)
    list(APPEND KVRN_AREA_LIBRARIES ${area})
endforeach()

# LLVM's linker links a test or fuzz program in a fifth of the time of the
# system's default one; every program is linked with it where it is there.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld KVRN_HAVE_LLD)
option(KVRN_LLD "Link with LLVM's linker" ${KVRN_HAVE_LLD})
if(KVRN_LLD)
    add_link_options(-fuse-ld=lld)
endif()

add_library(kvrn_options INTERFACE)
target_compile_options(kvrn_options INTERFACE -Wall -Wextra)
if(KVRN_WERROR)
    # Not for library code compiled by profile counts (see KVRN_PROFILE_USE).
    target_compile_options(kvrn_options INTERFACE
        $<$<NOT:$<BOOL:$<TARGET_PROPERTY:KVRN_BY_COUNTS>>>:-Werror>)
endif()
if(KVRN_SANITIZE)
    target_compile_options(kvrn_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(kvrn_options INTERFACE -fsanitize=address,undefined)
endif()
if(KVRN_FUZZ)
    # The fuzz mains add the driver; the unit tests link the same libraries,
    # so one tree serves both.
    target_compile_options(kvrn_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_link_options(kvrn_options INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(kvrn_options INTERFACE
    KVRN_VERSION_TEXT="${PROJECT_VERSION}")

# What keeps the build quick (measured on two cores with scripts/ci-time):
# - With clang, the standard headers every area uses are precompiled once
#   per library (KVRN_PCH). Every file of such a target sees them as if
#   included first; the gcc tree, built without, still shows a missing
#   standard include. (gcc 12 reports its own false -Warray-bounds in
#   std::string through a precompiled header at -O2, in three places; and
#   with library batches of 48 it would not pay there anyway: making the
#   header once per library cost as much as parsing it in each batch had.)
# - GoogleTest and the standard headers are precompiled once, by
#   test_headers (tests/CMakeLists.txt), and every test program reuses them
#   (KVRN_TEST_PCH): parsing GoogleTest alone took a third of a test file's
#   time, and one precompile in place of one per program saves the other
#   sixteen. gcc's false warning needs its optimiser, so with gcc this is on
#   only where test code is built at -O0.
# - Only our libraries and the fuzz mains carry the fuzzer's coverage
#   instrumentation, and of the libraries only those the fuzz programs reach
#   (KVRN_FUZZ_UNREACHED); the tests drive the code and need none of their own.
#   tests/fuzz/coverage_ignore.txt leaves out code that follows the clock.
# - Test code (tests/**, not the libraries it tests) may be compiled at its
#   own optimisation level, KVRN_TEST_OPTIMIZATION; scripts/build sets it.
# - Unity batches (KVRN_UNITY): each test program's files are compiled
#   KVRN_UNITY_TEST_BATCH at a time as one file, and the files of the area
#   libraries in KVRN_UNITY_LIBRARIES KVRN_UNITY_LIBRARY_BATCH at a time, so
#   the headers and templates they share are compiled once per batch; see
#   kvrn_unity below.
# A library or program made without kvrn_area, kvrn_library_code or
# kvrn_test_code misses these; add it through them.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(pch_default ON)
else()
    set(pch_default OFF)
endif()
option(KVRN_PCH "Precompile the standard headers of the libraries" ${pch_default})
set(KVRN_TEST_OPTIMIZATION "" CACHE STRING
    "Optimisation option for test code only, such as -O1; empty keeps the build type's")
if(pch_default OR KVRN_TEST_OPTIMIZATION STREQUAL "-O0")
    set(test_pch_default ON)
else()
    set(test_pch_default OFF)
endif()
option(KVRN_TEST_PCH "Precompile GoogleTest and the standard headers for the test programs"
    ${test_pch_default})
option(KVRN_UNITY "Compile the test programs and the listed libraries in unity batches" ON)
# Files per batch: each batch optimises its own copy of every inline
# function and template its files share, so fewer batches save that work,
# but a batch takes the memory of all its files at once; one compile must stay
# under about 1 GB, as CI may run four on a small machine. Measured cold, all
# the libraries under gcc -O2 -g1: batches of 16 731 CPU s (largest compile
# 0.39 GB), 32 643 s (0.45 GB), 48 612 s (0.57 GB); under clang with the
# sanitizers, model 498 -> 406 s from 16 to 48 (0.45 GB). Test programs at
# -O0 under gcc: 16 to 32 saves about 15 %, the largest compile 0.65 -> 0.78 GB;
# under clang with the sanitizers the largest at 32 takes 1.0 GB (model_tests),
# so 32 is the most the test programs should take.
set(KVRN_UNITY_TEST_BATCH 32 CACHE STRING "Test files per unity batch")
set(KVRN_UNITY_LIBRARY_BATCH 48 CACHE STRING "Library files per unity batch")
# The area libraries compiled in unity batches: those whose file-local names
# are unique in the area (scripts/check-unity-names). An area joins the list
# once it is clean.
set(KVRN_UNITY_LIBRARIES platform utilities ui_toolkit ui_game app model engine ai news faces setup reports export online browser tables panels dialogs pages)
set(KVRN_PCH_HEADERS <algorithm> <cstdint> <cstdio> <cstring> <memory> <string> <vector>)
set(KVRN_FUZZ_COVERAGE "")
if(KVRN_FUZZ)
    # The list's copy is named by its digest, so a changed list changes the
    # compile line: the objects are built again, and ccache, which does not
    # read the list, cannot hand back objects made with the old one.
    set(ignore_list ${CMAKE_SOURCE_DIR}/tests/fuzz/coverage_ignore.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ignore_list})
    file(MD5 ${ignore_list} ignore_digest)
    set(ignore_copy ${CMAKE_BINARY_DIR}/fuzz_coverage_ignore_${ignore_digest}.txt)
    configure_file(${ignore_list} ${ignore_copy} COPYONLY)
    set(KVRN_FUZZ_COVERAGE -fsanitize=fuzzer-no-link -fsanitize-coverage-ignorelist=${ignore_copy})
    # CI's fixed-count runs leave out the mutations built from compared
    # values (they hold addresses), so there the compare hooks only cost:
    # 4 % of the libraries' compile, and a call at every comparison of every
    # test and fuzz run. A long hunt wants them: configure with this on.
    option(KVRN_FUZZ_COMPARES "Trace compared values for the fuzzer's mutations" OFF)
    if(NOT KVRN_FUZZ_COMPARES)
        list(APPEND KVRN_FUZZ_COVERAGE -fno-sanitize-coverage=trace-cmp)
    endif()
endif()

# The area libraries no fuzz program links any code of: the screens and the
# exports. Their coverage counters could never fire, yet cost a sixth of
# their compile under the sanitizers, so they carry none. A fuzz program
# that comes to call into one of them must take it off this list, or the
# fuzzer goes blind there (`nm` of the fuzz programs shows which areas'
# functions they hold).
set(KVRN_FUZZ_UNREACHED export panels dialogs pages)

# Profile feedback (scripts/build release). A tree configured with
# KVRN_PROFILE_GENERATE counts, into that folder, how often each branch of the
# libraries is taken while the program plays; configured again with
# KVRN_PROFILE_USE (the same folder), the same tree lays out and inlines by
# them: the hot paths fall through and their cold branches move out of the
# instruction cache's way (a standard year: 7 % fewer instructions, a fifth
# fewer instruction-cache misses, a few percent less time).
# Code the training did not reach is optimised as without counts
# (-fprofile-partial-training), and an object changed since the counts were
# made is compiled without its counts (-Wno-coverage-mismatch) until the
# profile is made again (scripts/build profile); meanwhile gcc notes each
# changed function the counts miss ("Missing counts for called function", a
# warning no option names), so under the counts warnings are not errors, and
# counts that no longer fit a changed function's branches are smoothed
# (-fprofile-correction) where gcc would stop at them. A fresh profile meets
# none of this, and the counting build keeps -Werror. gcc 12's warnings from its
# late flow analysis (array bounds, string and memory copies, formats,
# maybe-uninitialized, null arguments, freed and dangling pointers) follow the
# paths the counts make hot and cold, so under the counts they report copies
# on paths no input reaches (a string's tail past a constant it was tested
# against, say); the counting build, the same code and options without the
# counts, keeps them, as errors.
set(KVRN_PROFILE_GENERATE "" CACHE PATH "Folder the instrumented libraries count their branches into")
set(KVRN_PROFILE_USE "" CACHE PATH "Folder of branch counts the libraries are optimised by")
set(KVRN_PROFILE_OPTIONS "")
if(KVRN_PROFILE_GENERATE)
    set(KVRN_PROFILE_OPTIONS -fprofile-generate=${KVRN_PROFILE_GENERATE} -fprofile-update=prefer-atomic)
    add_link_options(-fprofile-generate)
elseif(KVRN_PROFILE_USE)
    set(KVRN_PROFILE_OPTIONS -fprofile-use=${KVRN_PROFILE_USE} -fprofile-partial-training
        -fprofile-correction -Wno-missing-profile -Wno-coverage-mismatch
        -Wno-array-bounds -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread
        -Wno-stringop-truncation -Wno-format-overflow -Wno-format-truncation
        -Wno-maybe-uninitialized -Wno-nonnull -Wno-free-nonheap-object -Wno-dangling-pointer
        -Wno-use-after-free)
endif()

# kvrn_library_code(<target>) - the program's own code: fuzz coverage, the
# profile feedback and the precompiled standard headers.
function(kvrn_library_code target)
    if(NOT target IN_LIST KVRN_FUZZ_UNREACHED)
        target_compile_options(${target} PRIVATE ${KVRN_FUZZ_COVERAGE})
    endif()
    target_compile_options(${target} PRIVATE ${KVRN_PROFILE_OPTIONS})
    if(KVRN_PROFILE_USE)
        set_property(TARGET ${target} PROPERTY KVRN_BY_COUNTS ON)
    endif()
    if(KVRN_PCH)
        target_precompile_headers(${target} PRIVATE ${KVRN_PCH_HEADERS})
    endif()
endfunction()

# Unity batches, and what they ask of every file
# ----------------------------------------------
# A batch is one translation unit: the unnamed namespaces and static
# functions of all its files meet there. Which files share a batch follows
# the sorted file list, so adding one file moves the batch boundaries after
# it; every file-local name must therefore be unique in its whole target
# (its area's library, or its area's test program), not just its batch.
# A clash fails the build loudly ("redefinition of 'NAME'", "conflicting
# declaration", "reference to 'NAME' is ambiguous"), in the unity source
# build/.../Unity/unity_N_cxx.cxx that names both files. The fix: give the
# helper of the file you are adding or changing a name that says what it
# does there (`expect_trade_offer`, not `expect`; `LIST_LEAGUE_ID`, not
# `LEAGUE_ID`), keeping the other file's name. Same-named helpers with
# different parameters do not fail: the batch takes them as overloads, and
# a call may quietly pick the other file's. Name those apart too. Copies of
# one helper belong in one shared header of the area (`colour_is_set`,
# `style_gap`, `style_constant_or`). scripts/check-unity-names
# compiles each target as a single batch (syntax only) and lists every clash
# at once. A file that cannot share a batch at all (it defines a macro for
# the files after it, say) goes in KVRN_UNITY_ALONE with a one-line reason.
# Paths are relative to the source root.
set(KVRN_UNITY_ALONE
    # The fuzz coverage ignore list names it by its own file name.
    src/platform/file_ops.cpp)

# kvrn_unity(<target> <batch size>) - the target's files in unity batches.
function(kvrn_unity target batch)
    if(NOT KVRN_UNITY)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # gcc warns of a type with a base in an unnamed namespace when the
        # type is defined in an included file, as a header's would be; in a
        # batch every file is included, and each is still its own source.
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    get_target_property(sources ${target} SOURCES)
    foreach(file IN LISTS KVRN_UNITY_ALONE)
        if("${CMAKE_SOURCE_DIR}/${file}" IN_LIST sources)
            set_source_files_properties(${CMAKE_SOURCE_DIR}/${file} PROPERTIES
                SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
    endforeach()
endfunction()

# kvrn_test_code(<target>) - test code: the test optimisation level, the
# test programs' precompiled headers, those of test_headers
# (tests/CMakeLists.txt), which itself makes them, and for a program its
# libraries ahead of its objects (so call it after target_link_libraries).
function(kvrn_test_code target)
    if(KVRN_TEST_OPTIMIZATION)
        target_compile_options(${target} PRIVATE ${KVRN_TEST_OPTIMIZATION})
    endif()
    if(KVRN_TEST_PCH AND NOT target STREQUAL "test_headers")
        target_precompile_headers(${target} REUSE_FROM test_headers)
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        kvrn_libraries_first(${target})
    endif()
endfunction()

# kvrn_libraries_first(<target>) - the area libraries the target links,
# however deeply, are read by the linker ahead of its own objects. An inline
# or template function compiled into both keeps the first copy the linker
# sees; without this that is the test objects' copy, built at the test
# optimisation level, and the optimised libraries would call it. Each
# archive is read whole there; what it adds is what the test linked anyway.
function(kvrn_libraries_first target)
    set(pending ${target})
    set(seen "")
    set(archives "")
    while(pending)
        list(POP_FRONT pending current)
        get_target_property(links ${current} LINK_LIBRARIES)
        get_target_property(interface_links ${current} INTERFACE_LINK_LIBRARIES)
        foreach(link IN LISTS links interface_links)
            if(NOT TARGET ${link} OR link IN_LIST seen)
                continue()
            endif()
            list(APPEND seen ${link})
            list(APPEND pending ${link})
            get_target_property(type ${link} TYPE)
            get_target_property(folder ${link} SOURCE_DIR)
            string(FIND "${folder}/" "${KVRN_SOURCE_ROOT}/" at)
            if(type STREQUAL "STATIC_LIBRARY" AND at EQUAL 0)
                list(APPEND archives $<TARGET_FILE:${link}>)
            endif()
        endforeach()
    endwhile()
    if(archives)
        target_link_options(${target} PRIVATE
            LINKER:--whole-archive ${archives} LINKER:--no-whole-archive)
    endif()
endfunction()

# kvrn_include_view(VIEW <name> ENTRY <path> TARGET <path>)
# Puts a link named <path> (such as "ui/toolkit") to <target> in the include
# view <name>: a folder that holds only what one library may show.
function(kvrn_include_view)
    cmake_parse_arguments(VIEW "" "VIEW;ENTRY;TARGET" "" ${ARGN})
    set(link ${KVRN_INCLUDE_VIEWS}/${VIEW_VIEW}/${VIEW_ENTRY})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${VIEW_TARGET} ${link} SYMBOLIC)
endfunction()

# kvrn_area(NAME <target> [DEPS <targets...>] [EXCLUDE <regexes...>])
# Every .cpp below the calling folder (not its sub-folders that are libraries
# of their own, named in EXCLUDE) belongs to the area library. Its users see
# the area's headers through a view holding only this folder, so a header of
# an area above is simply not there. An area without sources yet is an
# interface library, so the areas above can already link it.
function(kvrn_area)
    cmake_parse_arguments(AREA "" "NAME" "DEPS;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    foreach(pattern IN LISTS AREA_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${pattern}")
    endforeach()
    file(RELATIVE_PATH folder ${KVRN_SOURCE_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
    kvrn_include_view(VIEW ${AREA_NAME} ENTRY ${folder} TARGET ${CMAKE_CURRENT_SOURCE_DIR})
    if(sources)
        add_library(${AREA_NAME} STATIC ${sources})
        target_link_libraries(${AREA_NAME} PUBLIC kvrn_options ${AREA_DEPS})
        kvrn_library_code(${AREA_NAME})
        if(AREA_NAME IN_LIST KVRN_UNITY_LIBRARIES)
            kvrn_unity(${AREA_NAME} ${KVRN_UNITY_LIBRARY_BATCH})
        endif()
        target_include_directories(${AREA_NAME} PUBLIC ${KVRN_INCLUDE_VIEWS}/${AREA_NAME})
    else()
        add_library(${AREA_NAME} INTERFACE)
        target_link_libraries(${AREA_NAME} INTERFACE kvrn_options ${AREA_DEPS})
        target_include_directories(${AREA_NAME} INTERFACE ${KVRN_INCLUDE_VIEWS}/${AREA_NAME})
    endif()
endfunction()
