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

# Each test links most of the project's libraries, which lld reads in a fraction of the default
# linker's time. On Linux only, where lld is at hand; elsewhere, and for the programs users get,
# the default linker.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=lld BRINDEL_LLD_LINKER)
endif()

# brindel_register_test(<name> <kind> <executable> [<argument>...]): runs the executable, built
# here, as the test <name> of the kind <kind>.
function(brindel_register_test name kind executable)
    if(NOT kind IN_LIST BRINDEL_TEST_KINDS)
        message(FATAL_ERROR "Test ${name}: kind \"${kind}\" is none of ${BRINDEL_TEST_KINDS}")
    endif()
    if(BRINDEL_LLD_LINKER)
        target_link_options(${executable} PRIVATE -fuse-ld=lld)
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

# brindel_test_code(<target>): the tests' own code is compiled without optimisation, which
# compiles faster; the code they test is compiled as the programs are.
function(brindel_test_code target)
    target_compile_options(${target} PRIVATE -O0)
endfunction()

# Qt Test's headers are much of what a test compiles. They are compiled once per set of Qt
# modules a test builds on, gui (Core and Gui) or widgets (and Widgets), and shared by every test
# that names its set. A precompiled header serves only where Qt's macros are the same, and Qt Test
# defines the test's folders: the tests and their headers live in one folder.
set(BRINDEL_TEST_HEADER_SETS gui widgets)
set(BRINDEL_TEST_HEADERS_gui <QTest> <QGuiApplication>)
set(BRINDEL_TEST_HEADERS_widgets <QTest> <QApplication>)
set(BRINDEL_TEST_HEADERS_LINK_gui Qt6::Gui)
set(BRINDEL_TEST_HEADERS_LINK_widgets Qt6::Widgets)

# brindel_add_test_header_sets(): makes the precompiled headers in the tests' folder.
function(brindel_add_test_header_sets)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/test_headers.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Compiles the tests' precompiled headers.\n")
    foreach(set IN LISTS BRINDEL_TEST_HEADER_SETS)
        add_library(brindel_test_headers_${set} OBJECT ${source})
        set_target_properties(brindel_test_headers_${set} PROPERTIES AUTOMOC OFF)
        target_link_libraries(brindel_test_headers_${set} PRIVATE
                              ${BRINDEL_TEST_HEADERS_LINK_${set}} Qt6::Test brindel_defaults)
        target_precompile_headers(brindel_test_headers_${set} PRIVATE
                                  ${BRINDEL_TEST_HEADERS_${set}})
        brindel_test_code(brindel_test_headers_${set})
    endforeach()
endfunction()

# brindel_test_headers(<target> <set>): <target> compiles with the precompiled Qt Test headers
# of <set>, one of BRINDEL_TEST_HEADER_SETS.
function(brindel_test_headers target set)
    if(NOT set IN_LIST BRINDEL_TEST_HEADER_SETS)
        message(FATAL_ERROR "${target}: headers \"${set}\" are none of ${BRINDEL_TEST_HEADER_SETS}")
    endif()
    target_precompile_headers(${target} REUSE_FROM brindel_test_headers_${set})
    # The tests include their moc output in their own source, which leaves AUTOMOC's file of
    # the target empty; loading the headers into it would cost more than compiling it.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# brindel_add_test(<name> LABEL <kind> [HEADERS <set>] SOURCES ... DEPS <target>...): a Qt Test
# executable run by ctest, compiled with the precompiled headers of <set> if given.
function(brindel_add_test name)
    cmake_parse_arguments(ARG "" "LABEL;HEADERS" "SOURCES;DEPS" ${ARGN})
    if(NOT ARG_LABEL)
        message(FATAL_ERROR "brindel_add_test(${name}): name its kind with LABEL, one of "
                            "${BRINDEL_TEST_KINDS}")
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} Qt6::Test brindel_defaults)
    brindel_test_code(${name})
    if(ARG_HEADERS)
        brindel_test_headers(${name} ${ARG_HEADERS})
    endif()
    brindel_link_offscreen_platform(${name})
    brindel_register_test(${name} ${ARG_LABEL} ${name} ${BRINDEL_QTEST_ARGUMENTS})
endfunction()
