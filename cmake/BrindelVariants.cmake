# Brindel_w (tournament selection without replacement) and Brindel_r (with replacement) differ
# in a few texts, in step 4 and in one table width. Every library that holds such a difference,
# or builds on one that does, is compiled once per variant with BRINDEL_VARIANT_W or
# BRINDEL_VARIANT_R defined, so that each program carries only its own variant.
set(BRINDEL_VARIANTS w r)

# brindel_variant_library(<name> SOURCES ... [VARIANT_DEPS <name>...] [DEPS <target>...])
# creates <name>_w and <name>_r; VARIANT_DEPS are other variant libraries (given without suffix).
function(brindel_variant_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;VARIANT_DEPS;DEPS" ${ARGN})
    foreach(variant IN LISTS BRINDEL_VARIANTS)
        set(target ${name}_${variant})
        add_library(${target} STATIC ${ARG_SOURCES})
        string(TOUPPER ${variant} upper)
        target_compile_definitions(${target} PUBLIC BRINDEL_VARIANT_${upper})
        target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
        foreach(dep IN LISTS ARG_VARIANT_DEPS)
            target_link_libraries(${target} PUBLIC ${dep}_${variant})
        endforeach()
        target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    endforeach()
endfunction()

# Every test runs headless under the offscreen platform plugin; in the sanitizer build it stops
# at the first error the sanitizers find.
set(BRINDEL_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/lsan.supp:print_suppressions=0")

function(brindel_register_test target)
    target_link_libraries(${target} PRIVATE Qt6::Test)
    add_test(NAME ${target} COMMAND ${target})
    set(environment "QT_QPA_PLATFORM=offscreen")
    if(BRINDEL_SANITIZE)
        list(APPEND environment ${BRINDEL_SANITIZER_ENVIRONMENT})
    endif()
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "${environment}")
endfunction()

# brindel_add_test(<name> SOURCES ... DEPS <target>...): a test of variant-free code.
function(brindel_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    brindel_register_test(${name})
endfunction()

# brindel_add_variant_test(<name> SOURCES ... [VARIANTS w r] LINK <name>... [DEPS <target>...])
# adds <name>_<variant> for each listed variant (default: both), linked against the variant
# libraries in LINK (given without suffix) and the plain targets in DEPS.
function(brindel_add_variant_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;VARIANTS;LINK;DEPS" ${ARGN})
    if(NOT ARG_VARIANTS)
        set(ARG_VARIANTS ${BRINDEL_VARIANTS})
    endif()
    foreach(variant IN LISTS ARG_VARIANTS)
        set(target ${name}_${variant})
        add_executable(${target} ${ARG_SOURCES})
        foreach(dep IN LISTS ARG_LINK)
            target_link_libraries(${target} PRIVATE ${dep}_${variant})
        endforeach()
        target_link_libraries(${target} PRIVATE ${ARG_DEPS})
        brindel_register_test(${target})
    endforeach()
endfunction()
