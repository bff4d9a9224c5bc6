# cmake --install <build> --prefix <prefix>: the program folder as the build
# laid it out (build/dist/) under <prefix>/lib/trail_desk, the launcher
# <prefix>/bin/trail_desk, the desktop entry and the icon in the hicolor theme.
# The programs find their folders beside their own executable; they and the
# shared libraries beside them carry the run path $ORIGIN, the panels in
# ui_plugins/ $ORIGIN/.., so the folder works wherever it is installed.
set(TD_INSTALL_PROGRAM_DIR lib/trail_desk CACHE STRING "The program folder, under the prefix")

install(DIRECTORY ${TD_DIST_DIR}/ DESTINATION ${TD_INSTALL_PROGRAM_DIR} USE_SOURCE_PERMISSIONS)

# The launcher: a link to the program in its folder (the program resolves the
# link to find the folder).
file(RELATIVE_PATH td_launcher_target ${CMAKE_INSTALL_PREFIX}/bin ${CMAKE_INSTALL_PREFIX}/${TD_INSTALL_PROGRAM_DIR}/trail_desk)
install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(REMOVE \"\${bin}/trail_desk\")
    file(CREATE_LINK \"${td_launcher_target}\" \"\${bin}/trail_desk\" SYMBOLIC)
    message(STATUS \"Installing: \${bin}/trail_desk -> ${td_launcher_target}\")
")

install(FILES ${PROJECT_SOURCE_DIR}/shell/trail_desk.desktop DESTINATION share/applications)
foreach(size IN LISTS TD_ICON_SIZES)
    install(FILES ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps/trail_desk.png
        DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/shell/icon/application.svg DESTINATION share/icons/hicolor/scalable/apps
    RENAME trail_desk.svg)
