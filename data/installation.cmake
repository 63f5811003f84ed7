# SPDX-License-Identifier: GPL-3.0-or-later
# Installation for players and packagers: `cmake --install BUILD [--prefix P]`
# (DESTDIR honoured) and `cpack -G DEB` in the build folder.
include(GNUInstallDirs)
set(BL_ID_APPLICATION io.github.bouncelot3.Bouncelot3)
set(BL_DONNEES ${CMAKE_SOURCE_DIR}/data)

install(TARGETS bouncelot3 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${BL_DONNEES}/${BL_ID_APPLICATION}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BL_DONNEES}/${BL_ID_APPLICATION}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(taille 16 24 32 48 64 128 256)
    install(FILES ${CMAKE_SOURCE_DIR}/resources/bouncelot3-${taille}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}x${taille}/apps
            RENAME ${BL_ID_APPLICATION}.png)
endforeach()

# The manual page and the change log go compressed, without a time stamp, so
# that the same sources make the same package.
find_program(BL_GZIP gzip REQUIRED)
foreach(fichier bouncelot3.6 changelog)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${fichier}.gz
        COMMAND ${BL_GZIP} -9 -n -c ${BL_DONNEES}/${fichier} > ${CMAKE_BINARY_DIR}/${fichier}.gz
        DEPENDS ${BL_DONNEES}/${fichier} VERBATIM)
endforeach()
add_custom_target(documentation ALL DEPENDS ${CMAKE_BINARY_DIR}/bouncelot3.6.gz ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/bouncelot3.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
set(BL_DOC ${CMAKE_INSTALL_DATADIR}/doc/bouncelot3)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${BL_DONNEES}/copyright ${CMAKE_BINARY_DIR}/changelog.gz
        DESTINATION ${BL_DOC})

# The Debian package: its dependencies are read from the program's libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bouncelot3)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "The Bouncelot3 team <bouncelot3@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "falling-pairs puzzle game with smilies")
set(CPACK_PACKAGE_DESCRIPTION "Pairs of coloured halves fall into a well of smilies: line up four cells of
one colour, across, down or diagonally, to clear them. Options drawn now and
then change the rules for a while. The game plays in one small shaped window
and keeps the running game, the personal record and a menu in seven
languages.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/bouncelot3/bouncelot3)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The sound server's client library and SDL (the gamepads) are loaded at run
# time, out of the library scan; so are the toolkit's translations of its own
# texts (dialog buttons).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libpulse0, libsdl2-2.0-0, qt6-translations-l10n")
# What is loaded or started at run time, out of the reach of the library scan:
# the toolkit's native Wayland platform, and the opener of web and mail addresses.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")
include(CPack)

# The screenshots of the metainfo and the README, made by the game's own `shot`.
add_custom_target(captures
    COMMAND bash ${CMAKE_SOURCE_DIR}/tools/captures.sh $<TARGET_FILE:bouncelot3> ${BL_DONNEES}/screenshots
    DEPENDS bouncelot3
    COMMENT "Writing the screenshots into data/screenshots/")
