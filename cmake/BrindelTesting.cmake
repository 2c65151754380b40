# Every test runs headless under the offscreen platform plugin; in the sanitizer build it stops
# at the first error the sanitizers find.
set(BRINDEL_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/lsan.supp:print_suppressions=0")

# brindel_add_test(<name> SOURCES ... DEPS <target>...): a Qt Test executable run by ctest.
function(brindel_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    brindel_link_offscreen_platform(${name})
    set(environment "QT_QPA_PLATFORM=offscreen")
    if(BRINDEL_SANITIZE)
        list(APPEND environment ${BRINDEL_SANITIZER_ENVIRONMENT})
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
endfunction()
