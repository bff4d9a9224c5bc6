# Panels: td_add_panel() builds one panel folder, td_panel_list() gives a host
# (the main window, a hub with tabs) its table of panels.

# The languages of config/language.xml, with the code lupdate writes into a
# new translation file.
set(TD_LANGUAGES english japanese chinese_simplified chinese_traditional)
set(TD_LANGUAGE_CODE_english en)
set(TD_LANGUAGE_CODE_japanese ja)
set(TD_LANGUAGE_CODE_chinese_simplified zh_CN)
set(TD_LANGUAGE_CODE_chinese_traditional zh_TW)

# A panel library exports its entry alone (panel_exports.map).
set(TD_PANEL_EXPORTS ${CMAKE_CURRENT_LIST_DIR}/panel_exports.map)

find_program(TD_LUPDATE NAMES lupdate lupdate-qt5 PATHS /usr/lib/qt5/bin /usr/lib/x86_64-linux-gnu/qt5/bin)

# td_add_panel(<name> SOURCES ... [LIBS ...] [ENTRY file] [SKIN_MODULE module]
#              [WEB folder [MAP_LAYERS script ...]] [TABS tab ...] [MAIN_WINDOW])
#
# In panels/<name>/:
# - panel_<name>_core: a static library of SOURCES (everything but the entry
#   file), which the panel's tests link;
# - panel_<name>: the MODULE ui_plugins/libpanel_<name>.so, built from ENTRY
#   (default panel_<name>_entry.cpp) alone, which exports load_plugin and
#   nothing else;
# - skin/<skin>/...: installed as resource/skin/<skin>/<SKIN_MODULE>/...
#   (default module: the folder's name); the code names the module as
#   TD_SKIN_MODULE;
# - its logging category "td.panel_<name>", which its code names as TD_LOG
#   (td_log.h): qCDebug(TD_LOG) << ...;
# - translations/<language>.ts: compiled into the language's .qm; the target
#   panel_<name>_lupdate (and td_lupdate for all panels) writes them from the
#   code;
# - WEB folder: its files are copied into the program folder's js_gps/;
#   MAP_LAYERS: those of its scripts that the map page (widgets/map, target
#   td_map_page) loads after its own; each extends the page through
#   td_map_extend() (the fence layer, panels/zones/web/td_fence.js, is one);
# - TABS: a hub's tabs in tab order; the list is generated as
#   `const panel_list& <name>_tabs()` (panel_info.h);
# - MAIN_WINDOW: a panel of the main window, loaded after the shell's list
#   (TD_MAIN_WINDOW_PANELS, shell/CMakeLists.txt) in the order the panels'
#   folders are added; its panel_<name>_info.h gives its id, page and
#   title-bar button, which the title bar makes where its form has none.
# The modules of the program folder are listed in the global property
# TD_PANEL_MODULES (tests that load every panel depend on them).
# The program folder is TD_PANEL_DIST_DIR when a test build sets it, else the
# build's own.
function(td_add_panel name)
    cmake_parse_arguments(P "MAIN_WINDOW" "ENTRY;SKIN_MODULE;WEB" "SOURCES;LIBS;TABS;MAP_LAYERS" ${ARGN})
    if(P_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "td_add_panel(${name}): unknown arguments ${P_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT P_ENTRY)
        set(P_ENTRY panel_${name}_entry.cpp)
    endif()
    if(NOT P_SKIN_MODULE)
        set(P_SKIN_MODULE ${name})
    endif()
    if(TD_PANEL_DIST_DIR)
        set(dist ${TD_PANEL_DIST_DIR})
    else()
        set(dist ${TD_DIST_DIR})
    endif()
    set(here ${CMAKE_CURRENT_SOURCE_DIR})
    set(core panel_${name}_core)

    add_library(${core} STATIC ${P_SOURCES})
    set_target_properties(${core} PROPERTIES POSITION_INDEPENDENT_CODE ON
        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_include_directories(${core} PUBLIC ${here})
    target_link_libraries(${core} PUBLIC td_widgets devlink Qt5::Widgets ${P_LIBS})
    target_compile_definitions(${core} PRIVATE TD_SKIN_MODULE="${P_SKIN_MODULE}" TD_LOG=panel_${name}_log)
    set(log_source ${CMAKE_CURRENT_BINARY_DIR}/panel_${name}_log.cpp)
    file(CONFIGURE OUTPUT ${log_source} CONTENT "// Made by td_add_panel().
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(panel_${name}_log, \"td.panel_${name}\", QtInfoMsg)
")
    target_sources(${core} PRIVATE ${log_source})
    if(P_TABS)
        td_panel_list(${core} ${name}_tabs PANELS ${P_TABS})
    endif()
    if(P_MAIN_WINDOW)
        # For the main window of the program folder it is built into.
        string(MD5 key "${dist}")
        set_property(GLOBAL APPEND PROPERTY TD_MAIN_WINDOW_ADDED_${key} ${here})
        if(dist STREQUAL TD_DIST_DIR)
            set_property(GLOBAL APPEND PROPERTY TD_MAIN_WINDOW_PANELS ${name})
        endif()
    endif()

    add_library(panel_${name} MODULE ${P_ENTRY})
    if(dist STREQUAL TD_DIST_DIR)
        set_property(GLOBAL APPEND PROPERTY TD_PANEL_MODULES panel_${name})
    endif()
    target_link_libraries(panel_${name} PRIVATE ${core})
    set_target_properties(panel_${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${dist}/ui_plugins
        BUILD_RPATH "$ORIGIN/.." CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    # The entry is the library's one export. The static libraries it holds stay
    # inside it; what must be one per program (settings, caches) lives in the
    # shared libraries of the program folder (td_settings, td_widgets, ...).
    target_link_options(panel_${name} PRIVATE -Wl,--exclude-libs,ALL -Wl,--version-script=${TD_PANEL_EXPORTS})
    set_property(TARGET panel_${name} APPEND PROPERTY LINK_DEPENDS ${TD_PANEL_EXPORTS})

    # Skin and web files, copied into the program folder.
    set(outputs)
    file(GLOB_RECURSE skin_files CONFIGURE_DEPENDS RELATIVE ${here}/skin ${here}/skin/*)
    foreach(f IN LISTS skin_files)
        string(REGEX REPLACE "^([^/]+)/(.*)$" "\\1/${P_SKIN_MODULE}/\\2" target_path ${f})
        set(out ${dist}/resource/skin/${target_path})
        add_custom_command(OUTPUT ${out}
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${here}/skin/${f} ${out}
            DEPENDS ${here}/skin/${f} VERBATIM)
        list(APPEND outputs ${out})
    endforeach()
    if(P_WEB)
        file(GLOB_RECURSE web_files CONFIGURE_DEPENDS RELATIVE ${here}/${P_WEB} ${here}/${P_WEB}/*)
        foreach(f IN LISTS web_files)
            set(out ${dist}/js_gps/${f})
            add_custom_command(OUTPUT ${out}
                COMMAND ${CMAKE_COMMAND} -E copy_if_different ${here}/${P_WEB}/${f} ${out}
                DEPENDS ${here}/${P_WEB}/${f} VERBATIM)
            list(APPEND outputs ${out})
        endforeach()
    endif()
    if(outputs)
        add_custom_target(panel_${name}_files ALL DEPENDS ${outputs})
        add_dependencies(panel_${name} panel_${name}_files)
    endif()
    if(P_MAP_LAYERS)
        if(NOT P_WEB)
            message(FATAL_ERROR "td_add_panel(${name}): MAP_LAYERS are scripts of its WEB folder")
        endif()
        foreach(script IN LISTS P_MAP_LAYERS)
            if(NOT EXISTS ${here}/${P_WEB}/${script})
                message(FATAL_ERROR "td_add_panel(${name}): ${P_WEB}/${script} is missing")
            endif()
        endforeach()
        td_add_map_layers(${dist} panel_${name}_files panel_${name} ${P_MAP_LAYERS})
    endif()

    # Translations: compiled with the rest of the program's (resource/), and
    # written from the code on request.
    set(update_commands)
    foreach(lang IN LISTS TD_LANGUAGES)
        set(ts ${here}/translations/${lang}.ts)
        if(EXISTS ${ts} AND dist STREQUAL TD_DIST_DIR)
            set_property(GLOBAL APPEND PROPERTY TD_TRANSLATIONS_${lang} ${ts})
        endif()
        list(APPEND update_commands COMMAND ${TD_LUPDATE} -silent -locations none -no-obsolete
            -target-language ${TD_LANGUAGE_CODE_${lang}} ${here} -ts ${ts})
    endforeach()
    if(TD_LUPDATE AND dist STREQUAL TD_DIST_DIR)
        set_property(GLOBAL APPEND PROPERTY TD_TRANSLATED_PANELS ${here})
        add_custom_target(panel_${name}_lupdate
            COMMAND ${CMAKE_COMMAND} -E make_directory ${here}/translations ${update_commands}
            WORKING_DIRECTORY ${here} VERBATIM)
        set_property(GLOBAL APPEND PROPERTY TD_LUPDATE_TARGETS panel_${name}_lupdate)
    endif()
endfunction()

# td_panel_list(<target> <function> PANELS <panel> ... [BINARY_DIR dir])
# Generates `const panel_list& <function>()`, the host's panels in the given
# order, each from its panels/<panel>/panel_<panel>_info.h (a panel given as
# an absolute folder is taken from there), into dir (default: the current
# binary folder), and adds it to target.
function(td_panel_list target function)
    cmake_parse_arguments(L "" "BINARY_DIR" "PANELS" ${ARGN})
    if(NOT L_BINARY_DIR)
        set(L_BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR})
    endif()
    set(includes)
    set(entries)
    foreach(p IN LISTS L_PANELS)
        if(IS_ABSOLUTE ${p})
            set(dir ${p})
        else()
            set(dir ${PROJECT_SOURCE_DIR}/panels/${p})
        endif()
        get_filename_component(n ${dir} NAME)
        set(header ${dir}/panel_${n}_info.h)
        if(NOT EXISTS ${header})
            message(FATAL_ERROR "td_panel_list(${function}): ${header} is missing")
        endif()
        string(APPEND includes "#include \"${header}\"\n")
        string(APPEND entries "        &panel_${n}_info,\n")
    endforeach()
    list(LENGTH L_PANELS count)
    set(out ${L_BINARY_DIR}/${function}.cpp)
    file(CONFIGURE OUTPUT ${out} CONTENT "// Made by td_panel_list() from the list of panels; not edited by hand.
#include \"panel_info.h\"

@includes@
const panel_list& @function@()
{
    static const panel_info* const panels[] = {
@entries@    };
    static const panel_list list = {panels, @count@};
    return list;
}
" @ONLY)
    target_sources(${target} PRIVATE ${out})
endfunction()

# td_add_lupdate(<module> <folder> ...)
# The texts of a module outside the panels (the shell, the widget library):
# the target <module>_lupdate (part of td_lupdate) writes
# resource/language/<language>/<module>.ts from the code in the folders, which
# resource/ compiles into the language's .qm with the rest.
function(td_add_lupdate module)
    if(NOT TD_LUPDATE)
        return()
    endif()
    set(update_commands)
    foreach(lang IN LISTS TD_LANGUAGES)
        set(dir ${PROJECT_SOURCE_DIR}/resource/language/${lang})
        list(APPEND update_commands COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
            COMMAND ${TD_LUPDATE} -silent -locations none -no-obsolete
            -target-language ${TD_LANGUAGE_CODE_${lang}} ${ARGN} -ts ${dir}/${module}.ts)
    endforeach()
    add_custom_target(${module}_lupdate ${update_commands} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
    set_property(GLOBAL APPEND PROPERTY TD_LUPDATE_TARGETS ${module}_lupdate)
    # For the test that the translations are current: module=folder:folder...
    string(REPLACE ";" ":" folders "${ARGN}")
    set_property(GLOBAL APPEND PROPERTY TD_TRANSLATED_MODULES "${module}=${folders}")
endfunction()

# td_main_window_list(<target> [DIST dir])
# Adds `const panel_list& main_window_panels()` to target: the shell's list
# (TD_MAIN_WINDOW_LISTED), then the MAIN_WINDOW panels built into the program
# folder dir (default: the program's). Made once every panel is configured.
function(td_main_window_list target)
    cmake_parse_arguments(M "" "DIST" "" ${ARGN})
    if(NOT M_DIST)
        set(M_DIST ${TD_DIST_DIR})
    endif()
    set_property(GLOBAL APPEND PROPERTY TD_MAIN_WINDOW_LISTS "${target}|${M_DIST}|${CMAKE_CURRENT_BINARY_DIR}")
endfunction()

function(td_finish_main_window_lists)
    get_property(lists GLOBAL PROPERTY TD_MAIN_WINDOW_LISTS)
    get_property(listed GLOBAL PROPERTY TD_MAIN_WINDOW_LISTED)
    foreach(entry IN LISTS lists)
        string(REPLACE "|" ";" parts "${entry}")
        list(GET parts 0 target)
        list(GET parts 1 dist)
        list(GET parts 2 binary_dir)
        string(MD5 key "${dist}")
        get_property(added GLOBAL PROPERTY TD_MAIN_WINDOW_ADDED_${key})
        set(panels ${listed})
        foreach(dir IN LISTS added)
            get_filename_component(n ${dir} NAME)
            if(NOT n IN_LIST listed)
                list(APPEND panels ${dir})
            endif()
        endforeach()
        td_panel_list(${target} main_window_panels PANELS ${panels} BINARY_DIR ${binary_dir})
    endforeach()
endfunction()

function(td_finish_panels)
    td_finish_main_window_lists()
    get_property(updates GLOBAL PROPERTY TD_LUPDATE_TARGETS)
    if(updates)
        add_custom_target(td_lupdate)
        add_dependencies(td_lupdate ${updates})
    endif()
endfunction()
