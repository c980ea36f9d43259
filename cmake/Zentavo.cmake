# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers shared by the subsystems' build files.

# zentavo_library(NAME DEPS lib... [EXCLUDE file...] [WIDGETS])
# A static library zentavo_NAME of every .cpp in the calling folder but the EXCLUDE ones (an
# interface library while the folder holds none yet). DEPS names other subsystems (without
# prefix) or full targets. A core library links Qt Core and joins the core libraries; a WIDGETS
# library (the window layer) links Qt Widgets and never joins them, so that the core and its
# tests stay free of it.
function(zentavo_library name)
    cmake_parse_arguments(ARG "WIDGETS" "" "DEPS;EXCLUDE" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    foreach(excluded IN LISTS ARG_EXCLUDE)
        list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
    endforeach()
    set(target zentavo_${name})
    set(deps Qt6::Core)
    if(ARG_WIDGETS)
        set(deps Qt6::Widgets)
    endif()
    foreach(dep IN LISTS ARG_DEPS)
        if(TARGET zentavo_${dep})
            list(APPEND deps zentavo_${dep})
        else()
            list(APPEND deps ${dep})
        endif()
    endforeach()
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src
                                                    ${CMAKE_BINARY_DIR}/generated)
        target_link_libraries(${target} PUBLIC ${deps})
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src
                                                       ${CMAKE_BINARY_DIR}/generated)
        target_link_libraries(${target} INTERFACE ${deps})
    endif()
    if(NOT ARG_WIDGETS)
        set_property(GLOBAL APPEND PROPERTY ZENTAVO_CORE_LIBRARIES ${target})
        if(ZENTAVO_LIBFUZZER AND sources)
            target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
        endif()
    endif()
endfunction()

# The sanitizer build optimizes a little so that the tests run at a fair speed; the tests' own
# sources, which spend little time running and much compiling (GoogleTest's macros), are not
# optimized.
function(zentavo_quick_test_compile target)
    if(ZENTAVO_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "Debug")
        target_compile_options(${target} PRIVATE -O0)
    endif()
endfunction()

# zentavo_test(NAME LABEL subsystem SOURCES file... [LIBS lib...])
# A GoogleTest executable run by CTest as one test, labelled with its subsystem. It links the
# core libraries and the shared test main, which pins the locale.
function(zentavo_test name)
    cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    get_property(core GLOBAL PROPERTY ZENTAVO_CORE_LIBRARIES)
    target_link_libraries(${name} PRIVATE zentavo_test_main ${core} ${ARG_LIBS} GTest::gtest
                                          GTest::gmock)
    zentavo_quick_test_compile(${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL}
                         ENVIRONMENT "ZENTAVO_SOURCE_DIR=${PROJECT_SOURCE_DIR};XDG_STATE_HOME=${PROJECT_BINARY_DIR}/test-state")
endfunction()

# zentavo_ui_test(NAME SOURCES file... [LIBS lib...])
# A GoogleTest executable of the window layer, labelled ui: real widgets on the offscreen
# platform under a QApplication, with the locale pinned as for the core tests.
function(zentavo_ui_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE zentavo_ui_test_main ${ARG_LIBS} Qt6::Test GTest::gtest
                                          GTest::gmock)
    zentavo_quick_test_compile(${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS ui
                         ENVIRONMENT "ZENTAVO_SOURCE_DIR=${PROJECT_SOURCE_DIR};QT_QPA_PLATFORM=offscreen;XDG_STATE_HOME=${PROJECT_BINARY_DIR}/test-state")
endfunction()
