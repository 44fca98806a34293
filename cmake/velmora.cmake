# One static library a source folder: velmora_library(NAME [DEPS ...]) takes every .cpp below the folder.
function(velmora_library name)
    cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(sources)
        add_library(${name} STATIC ${sources})
        set(scope PUBLIC)
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${scope} ${ARG_DEPS})
    if(ARG_PRIVATE_DEPS)
        target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPS})
    endif()
    if(sources)
        velmora_warnings(${name})
    endif()
endfunction()

function(velmora_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
    # GCC 12's flow warnings misfire once -O3 inlines standard containers; the debug and sanitizer builds
    # keep them.
    target_compile_options(${target} PRIVATE
        $<$<CONFIG:Release>:-Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow -Wno-restrict>)
endfunction()

# One test program a tested folder: velmora_test(NAME [EACH_TEST] DEPS ...) takes every .cpp of the calling
# folder. EACH_TEST registers every test of the program on its own, for programs whose tests boot the whole
# game: they then run side by side, each within the time limit.
function(velmora_test name)
    cmake_parse_arguments(ARG "EACH_TEST" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_executable(${name} ${sources})
    # The standard library comes right after GoogleTest, whose own references to it would otherwise be
    # met by whichever of our archives repeats later on the line (core and meta link each other) and
    # happens to hold an instance of the same template, pulling that object and all it needs into a test
    # that never uses it.
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} velmora_test_support GTest::gtest GTest::gtest_main GTest::gmock
                          stdc++)
    velmora_warnings(${name})
    if(ARG_EACH_TEST)
        include(GoogleTest)
        gtest_discover_tests(${name} EXTRA_ARGS --gtest_brief=1 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                             DISCOVERY_TIMEOUT 120)
    else()
        add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
        set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    endif()
endfunction()
