# test_suites.cmake - read by CTest (through <program>_suites_include.cmake,
# which sets KVRN_SUITES_PROGRAM, KVRN_SUITES_FILE, KVRN_SUITES_WORKING_DIR,
# KVRN_SUITES_ENVIRONMENT and KVRN_SUITES_EXCLUDE): one CTest entry per test
# suite of a GoogleTest program, named "<program>/<suite>", each running the
# whole suite in one process with --gtest_filter=<suite>.*.
#
# One process per test started a large sanitizer program several thousand
# times, which took longer than most of the tests themselves. A failure
# still names its test: GoogleTest's own lines ("[  FAILED  ] Suite.Test")
# are in the output CTest shows. The list is made again whenever the program
# is newer than it.
#
# No skip pattern is set: CTest would then count a suite as skipped whenever
# one of its tests skips, even when another fails.

if(NOT EXISTS "${KVRN_SUITES_PROGRAM}")
    get_filename_component(kvrn_suites_name "${KVRN_SUITES_PROGRAM}" NAME)
    add_test("${kvrn_suites_name}_NOT_BUILT" "${kvrn_suites_name}_NOT_BUILT")
    return()
endif()

if(NOT EXISTS "${KVRN_SUITES_FILE}"
   OR NOT "${KVRN_SUITES_FILE}" IS_NEWER_THAN "${KVRN_SUITES_PROGRAM}"
   OR NOT "${KVRN_SUITES_FILE}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}"
   OR NOT "${KVRN_SUITES_FILE}" IS_NEWER_THAN "${CMAKE_PARENT_LIST_FILE}")
    get_filename_component(kvrn_suites_name "${KVRN_SUITES_PROGRAM}" NAME)
    execute_process(
        COMMAND "${KVRN_SUITES_PROGRAM}" --gtest_list_tests "--gtest_filter=-${KVRN_SUITES_EXCLUDE}"
        WORKING_DIRECTORY "${KVRN_SUITES_WORKING_DIR}"
        TIMEOUT 60
        OUTPUT_VARIABLE kvrn_suites_listing
        ERROR_VARIABLE kvrn_suites_errors
        RESULT_VARIABLE kvrn_suites_result)
    if(NOT kvrn_suites_result EQUAL 0)
        message(FATAL_ERROR "${kvrn_suites_name} could not list its tests (${kvrn_suites_result}):\n"
            "${kvrn_suites_listing}${kvrn_suites_errors}")
    endif()

    # "Suite." (maybe followed by "  # TypeParam = ...") starts a suite;
    # each of its tests follows on a line of its own, indented by two.
    string(REPLACE ";" "\\;" kvrn_suites_listing "${kvrn_suites_listing}")
    string(REPLACE "\n" ";" kvrn_suites_lines "${kvrn_suites_listing}")
    set(kvrn_suites "")
    set(kvrn_suite "")
    foreach(kvrn_line IN LISTS kvrn_suites_lines)
        if(kvrn_line MATCHES "^([^ #]+)\\.( .*)?$")
            set(kvrn_suite "${CMAKE_MATCH_1}")
            list(APPEND kvrn_suites "${kvrn_suite}")
            set(kvrn_suite_${kvrn_suite}_enabled 0)
        elseif(kvrn_suite AND kvrn_line MATCHES "^  ([^ #]+)")
            set(kvrn_test "${CMAKE_MATCH_1}")
            if(NOT kvrn_test MATCHES "^DISABLED_" AND NOT kvrn_suite MATCHES "(^|/)DISABLED_")
                math(EXPR kvrn_suite_${kvrn_suite}_enabled "${kvrn_suite_${kvrn_suite}_enabled} + 1")
            endif()
        endif()
    endforeach()

    set(kvrn_suites_text "# Made by test_suites.cmake from `${kvrn_suites_name} --gtest_list_tests`.\n")
    foreach(kvrn_suite IN LISTS kvrn_suites)
        set(kvrn_entry "${kvrn_suites_name}/${kvrn_suite}")
        string(APPEND kvrn_suites_text
            "add_test([==[${kvrn_entry}]==] [==[${KVRN_SUITES_PROGRAM}]==] "
            "[==[--gtest_filter=${kvrn_suite}.*-${KVRN_SUITES_EXCLUDE}]==])\n"
            "set_tests_properties([==[${kvrn_entry}]==] PROPERTIES"
            " WORKING_DIRECTORY [==[${KVRN_SUITES_WORKING_DIR}]==]"
            " ENVIRONMENT [==[${KVRN_SUITES_ENVIRONMENT}]==]")
        # A suite of disabled tests only shows as disabled, as GoogleTest
        # would not run them either.
        if(kvrn_suite_${kvrn_suite}_enabled EQUAL 0)
            string(APPEND kvrn_suites_text " DISABLED TRUE")
        endif()
        string(APPEND kvrn_suites_text ")\n")
    endforeach()
    file(WRITE "${KVRN_SUITES_FILE}" "${kvrn_suites_text}")
endif()
include("${KVRN_SUITES_FILE}")
