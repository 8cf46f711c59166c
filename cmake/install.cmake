# What `cmake --install` puts where beside the program and its window module (src/), and
# the Debian package built from it (cpack -G DEB).
# Prefix and DESTDIR are CMake's own; the data lands in share/mardovex, where the program
# looks for it relative to its own bin/ directory.
include(GNUInstallDirs)

# The desktop icon: the knight of the program's own piece images, drawn at build time.
add_executable(mardovex-icon ${PROJECT_SOURCE_DIR}/tools/make_icon.cpp)
target_link_libraries(mardovex-icon PRIVATE mdx_display mdx_headless)
set(mdx_icon ${PROJECT_BINARY_DIR}/mardovex.png)
add_custom_command(OUTPUT ${mdx_icon} COMMAND mardovex-icon ${mdx_icon} 64 DEPENDS mardovex-icon
                   COMMENT "Drawing the desktop icon")
add_custom_target(mdx_icon ALL DEPENDS ${mdx_icon})

install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/openings
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mardovex FILE_PERMISSIONS OWNER_READ OWNER_WRITE
        GROUP_READ WORLD_READ)
install(FILES ${PROJECT_SOURCE_DIR}/doc/mardovex.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/mardovex.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${mdx_icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/data/openings/COPYING.txt
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mardovex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Mardovex developers <mardovex@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chess game editor and game-collection manager")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "chess game editor and game-collection manager for the terminal
 Mardovex records chess games move by move in five notations, each move checked
 against the rules, annotates them, keeps one text file per game, prints game
 texts, score sheets, diagrams and correspondence postcards, totals results by
 opening, searches stored positions and imports games from plain text and PGN.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The shared libraries the binary links, found by dpkg-shlibdeps; what it runs by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups-client, stockfish")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_FILE_NAME mardovex_${PROJECT_VERSION})
include(CPack)
