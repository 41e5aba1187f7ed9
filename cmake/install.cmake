# make install: the three programs, their manual pages, the demo game and the web page;
# make package: the same as a Debian package.
include(GNUInstallDirs)

install(TARGETS quorl quorl-build quorl-dump RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/docs/man/quorl.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/docs/man/quorl-build.1 ${PROJECT_SOURCE_DIR}/docs/man/quorl-dump.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The demo's game files as built: nothing that playing it left in the folder.
include(${CMAKE_CURRENT_LIST_DIR}/game_files.cmake)
install(DIRECTORY ${PROJECT_BINARY_DIR}/games/demo/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quorl/demo
        FILES_MATCHING REGEX "${QUORL_GAME_FILE_REGEX}")
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The web page, when make web has built it, for quorl-build --release (without its demo).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/build-web/site/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quorl/site
        OPTIONAL PATTERN "demo" EXCLUDE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorl)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "player for the text adventures of the Tellomir kit")
set(CPACK_PACKAGE_DESCRIPTION
    "quorl plays the text adventures made with the Tellomir kit, full-screen in a terminal or line by line, and builds and dumps their game files.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The build keeps its debugging information; the package does not need it.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "the quorl developers <quorl@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the programs link, as Debian names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1, libncursesw6, libtinfo6")
include(CPack)
