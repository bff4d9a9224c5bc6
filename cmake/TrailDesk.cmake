# Small helpers shared by every folder of the tree.
include(TrailDeskPanels)
include(TrailDeskMapPage)

# The sizes of the application icon in the desktop's icon theme (hicolor).
set(TD_ICON_SIZES 16 22 24 32 48 64 128 256)

# Adds every direct child folder of the current source folder that has a
# CMakeLists.txt, in name order, so that a new module needs no edit elsewhere.
function(td_add_child_dirs)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child IN LISTS children)
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()

# Adds the named folders when they hold a CMakeLists.txt.
function(td_add_existing_subdirs)
    foreach(dir IN LISTS ARGN)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
            add_subdirectory(${dir})
        endif()
    endforeach()
endfunction()

# td_add_gtest(NAME [CORE] [GUI] [OWN_FOLDER] SOURCES ... LIBS ... [TIMEOUT s] [LABELS ...])
# One GoogleTest executable, one ctest entry. CORE marks tests of the GUI-free
# core libraries, which CI also runs under the sanitizers; GUI gives the test a
# QApplication on the offscreen platform instead of a QCoreApplication.
# OWN_FOLDER puts the executable in a folder of its own,
# build/tests/programs/NAME, for a test that loads code (ui_plugins/,
# ext_plugins/) from beside it as the program does; a loaded library stays
# loaded, so a GUI test of this kind runs each test in a process of its own.
function(td_add_gtest name)
    cmake_parse_arguments(T "CORE;GUI;OWN_MAIN;OWN_FOLDER" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    if(T_OWN_FOLDER)
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/programs/${name})
    else()
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    endif()
    if(T_OWN_MAIN)
        target_link_libraries(${name} PRIVATE td_test_support GTest::gtest ${T_LIBS})
    elseif(T_GUI AND T_OWN_FOLDER)
        target_link_libraries(${name} PRIVATE td_test_main_gui_per_process ${T_LIBS})
    elseif(T_GUI)
        target_link_libraries(${name} PRIVATE td_test_main_gui ${T_LIBS})
    else()
        target_link_libraries(${name} PRIVATE td_test_main_core ${T_LIBS})
    endif()
    add_test(NAME ${name} COMMAND ${name})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set(labels ${T_LABELS})
    if(T_CORE)
        list(APPEND labels core)
        set_property(GLOBAL APPEND PROPERTY TD_CORE_TESTS ${name})
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${labels}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TD_DIST_DIR=${TD_DIST_DIR};TD_BIN_DIR=${TD_BIN_DIR}")
endfunction()

# td_add_fuzzer(NAME SOURCES ... LIBS ...): a libFuzzer target with its seed
# corpus in fuzz/corpus/NAME.
function(td_add_fuzzer name)
    cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${F_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz-bin)
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set_property(GLOBAL APPEND PROPERTY TD_FUZZERS ${name})
endfunction()

function(td_finish)
    td_finish_panels()
    td_finish_map_page()
    get_property(core GLOBAL PROPERTY TD_CORE_TESTS)
    add_custom_target(core_tests)
    if(core)
        add_dependencies(core_tests ${core})
    endif()
    get_property(fuzzers GLOBAL PROPERTY TD_FUZZERS)
    add_custom_target(fuzzers)
    if(fuzzers)
        add_dependencies(fuzzers ${fuzzers})
    endif()
endfunction()
