# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every test runs headless under the offscreen platform plugin; in the sanitizer build it stops
# at the first error the sanitizers find.
set(BRINDEL_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/lsan.supp:print_suppressions=0")

# Each test carries the label of its kind, by which ctest -L picks them:
#   unit     logic without a window
#   widget   a component or window shown offscreen
#   program  the main window of both programs, cycle by cycle
#   fuzz     the committed fuzz corpora replayed through the fuzz targets
#   install  what an install lays down (the plain build only: no code of ours runs there)
#   desktop  both programs on a virtual desktop under the Orca screen reader (the plain build on
#            Linux only)
# The sanitizer build runs all kinds but install and desktop.
set(BRINDEL_TEST_KINDS unit widget program fuzz install desktop)

# Building brindel_checks builds every executable a test runs, and nothing else: the sanitizer
# build builds this target alone.
add_custom_target(brindel_checks)

# brindel_register_test(<name> <kind> <executable> [<argument>...]): runs the executable, built
# here, as the test <name> of the kind <kind>.
function(brindel_register_test name kind executable)
    if(NOT kind IN_LIST BRINDEL_TEST_KINDS)
        message(FATAL_ERROR "Test ${name}: kind \"${kind}\" is none of ${BRINDEL_TEST_KINDS}")
    endif()
    add_test(NAME ${name} COMMAND ${executable} ${ARGN})
    set(environment "QT_QPA_PLATFORM=offscreen")
    if(BRINDEL_SANITIZE)
        list(APPEND environment ${BRINDEL_SANITIZER_ENVIRONMENT})
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" LABELS ${kind})
    add_dependencies(brindel_checks ${executable})
endfunction()

# Arguments given to every Qt Test program, where the platform's test runner needs some: the
# Windows build, run under Wine without a console, has Qt Test write its log to standard error.
set(BRINDEL_QTEST_ARGUMENTS "" CACHE STRING "Arguments added to the command of every Qt Test program")

# brindel_test_code(<target>): the tests' own code is compiled without optimisation, in a
# quarter less time; the code they test is compiled as the programs are.
function(brindel_test_code target)
    target_compile_options(${target} PRIVATE -O0)
endfunction()

# brindel_add_test(<name> LABEL <kind> SOURCES ... DEPS <target>...): a Qt Test executable run
# by ctest.
function(brindel_add_test name)
    cmake_parse_arguments(ARG "" "LABEL" "SOURCES;DEPS" ${ARGN})
    if(NOT ARG_LABEL)
        message(FATAL_ERROR "brindel_add_test(${name}): name its kind with LABEL, one of "
                            "${BRINDEL_TEST_KINDS}")
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} Qt6::Test brindel_defaults)
    brindel_test_code(${name})
    brindel_link_offscreen_platform(${name})
    brindel_register_test(${name} ${ARG_LABEL} ${name} ${BRINDEL_QTEST_ARGUMENTS})
endfunction()
