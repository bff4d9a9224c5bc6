# td_map_assets(<outputs_var> SOURCE <map_assets folder> WORK <folder> JS_GPS <folder>
#               NPM <npm> NODE <node>)
# Installs the map page's npm packages (package.json and its lock file) into
# WORK/node_modules and lays Leaflet and the offline base map out in JS_GPS;
# <outputs_var> gets what the build of them writes there.
# npm runs through `cmake -E chdir`, not a WORKING_DIRECTORY: a generator
# changes into that folder before the first command, and WORK does not exist
# before the first build (Unix Makefiles stopped there).
function(td_map_assets outputs_var)
    cmake_parse_arguments(A "" "SOURCE;WORK;JS_GPS;NPM;NODE" "" ${ARGN})
    set(stamp ${A_WORK}/node_modules/.td_installed)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${A_WORK}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${A_SOURCE}/package.json ${A_SOURCE}/package-lock.json
                ${A_WORK}
        COMMAND ${CMAKE_COMMAND} -E chdir ${A_WORK}
                ${A_NPM} ci --ignore-scripts --no-audit --no-fund --loglevel=error
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${A_SOURCE}/package.json ${A_SOURCE}/package-lock.json
        COMMENT "npm ci: the map page's libraries and map data"
        VERBATIM)
    set(outputs ${A_JS_GPS}/base_map/base_map.json ${A_JS_GPS}/leaflet/leaflet.js)
    add_custom_command(OUTPUT ${outputs}
        COMMAND ${A_NODE} ${A_SOURCE}/build_map_assets.js ${A_WORK}/node_modules ${A_JS_GPS}
        DEPENDS ${stamp} ${A_SOURCE}/build_map_assets.js
        COMMENT "The map page's Leaflet and offline base map"
        VERBATIM)
    set(${outputs_var} ${outputs} PARENT_SCOPE)
endfunction()

# A panel's layers of the map page (td_add_panel's MAP_LAYERS): scripts of its
# WEB folder that the page loads after its own, each adding itself through the
# page's td_map_extend(). Kept per program folder; td_finish_map_page() writes
# each program folder's js_gps/index.html with them.
function(td_add_map_layers dist files_target module)
    foreach(script IN LISTS ARGN)
        if(NOT script MATCHES "^[A-Za-z0-9_.-]+\\.js$")
            message(FATAL_ERROR "${module}: map layer '${script}' is not a script file name of its WEB folder")
        endif()
    endforeach()
    string(MD5 key "${dist}")
    set_property(GLOBAL APPEND PROPERTY TD_MAP_PAGE_DISTS ${dist})
    set_property(GLOBAL APPEND PROPERTY TD_MAP_LAYERS_${key} ${ARGN})
    set_property(GLOBAL APPEND PROPERTY TD_MAP_LAYER_TARGETS_${key} ${files_target})
    set_property(GLOBAL APPEND PROPERTY TD_MAP_LAYER_MODULES_${key} ${module})
endfunction()

# js_gps/index.html of the build's program folder (part of td_map_page) and of
# every other program folder a panel with map layers is built into (made with
# that panel), from widgets/map/web/index.html.in.
function(td_finish_map_page)
    get_property(template GLOBAL PROPERTY TD_MAP_PAGE_TEMPLATE)
    if(NOT TARGET td_map_page OR NOT template)
        return()
    endif()
    get_property(dists GLOBAL PROPERTY TD_MAP_PAGE_DISTS)
    list(PREPEND dists ${TD_DIST_DIR})
    list(REMOVE_DUPLICATES dists)
    foreach(dist IN LISTS dists)
        string(MD5 key "${dist}")
        get_property(layers GLOBAL PROPERTY TD_MAP_LAYERS_${key})
        set(TD_MAP_LAYER_SCRIPTS "")
        foreach(script IN LISTS layers)
            string(APPEND TD_MAP_LAYER_SCRIPTS "<script src=\"${script}\"></script>\n")
        endforeach()
        set(made ${CMAKE_BINARY_DIR}/map_page/${key}/index.html)
        configure_file(${template} ${made} @ONLY)
        add_custom_command(OUTPUT ${dist}/js_gps/index.html
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${made} ${dist}/js_gps/index.html
            DEPENDS ${made} VERBATIM)
        add_custom_target(td_map_page_index_${key} DEPENDS ${dist}/js_gps/index.html)
        get_property(targets GLOBAL PROPERTY TD_MAP_LAYER_TARGETS_${key})
        if(targets)
            add_dependencies(td_map_page_index_${key} ${targets})
        endif()
        if(dist STREQUAL TD_DIST_DIR)
            add_dependencies(td_map_page td_map_page_index_${key})
        else()
            get_property(modules GLOBAL PROPERTY TD_MAP_LAYER_MODULES_${key})
            foreach(m IN LISTS modules)
                add_dependencies(${m} td_map_page_index_${key})
            endforeach()
        endif()
    endforeach()
endfunction()

# td_map_test_page(<folder> [LAYERS script ...]): a page folder for tests, made
# when the build is configured: index.html with only the named layers, and
# links to the page's files in the build's program folder and to the layers (a
# name: a script of the program folder's js_gps/; an absolute path: a test's
# own script). A test of it depends on td_map_page_files and on the targets of
# the layers it names.
function(td_map_test_page folder)
    cmake_parse_arguments(T "" "" "LAYERS" ${ARGN})
    get_property(template GLOBAL PROPERTY TD_MAP_PAGE_TEMPLATE)
    set(TD_MAP_LAYER_SCRIPTS "")
    set(links)
    foreach(f IN ITEMS td_map.js td_map.css leaflet base_map)
        list(APPEND links ${TD_DIST_DIR}/js_gps/${f})
    endforeach()
    foreach(script IN LISTS T_LAYERS)
        if(IS_ABSOLUTE ${script})
            list(APPEND links ${script})
        else()
            list(APPEND links ${TD_DIST_DIR}/js_gps/${script})
        endif()
        get_filename_component(name ${script} NAME)
        string(APPEND TD_MAP_LAYER_SCRIPTS "<script src=\"${name}\"></script>\n")
    endforeach()
    configure_file(${template} ${folder}/index.html @ONLY)
    foreach(f IN LISTS links)
        get_filename_component(name ${f} NAME)
        file(CREATE_LINK ${f} ${folder}/${name} SYMBOLIC)
    endforeach()
endfunction()
