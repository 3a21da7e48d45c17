# The desktop game's Debian package, built by `cpack` in the build folder from
# the install rules. Its Depends come from the libraries the program links
# (dpkg-shlibdeps), plus the font the game draws its text in. The package's
# copyright, changelog and maintainer are shared with the server's package
# (server/packaging/build-deb.sh reads the maintainer from this build's cache).
set(PUNTOS_PACKAGE_CONTACT "The Puntos developers <developers@puntos.org>"
    CACHE STRING "Maintainer of the Debian packages, as \"Name <address>\"")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME puntos)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Puntos developers")
set(CPACK_PACKAGE_CONTACT "${PUNTOS_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dots-and-boxes game")
set(CPACK_PACKAGE_DESCRIPTION
    "Players take turns drawing a line between two neighbouring dots; whoever
draws the fourth side of a box owns it and draws again. When every box has
an owner, the player with most boxes wins.
.
Against the computer at three strengths, a ladder of challenge levels,
puzzles, local matches of two to four seats and online matches, coins and
skins, in eight languages.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring")

# The Debian documents: the copyright file and the changelog (with the
# maintainer filled in), and the manual page, compressed as Debian keeps them.
set(_debian ${PROJECT_BINARY_DIR}/debian)
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/copyright ${_debian}/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog ${_debian}/changelog @ONLY)
add_custom_command(OUTPUT ${_debian}/changelog.gz ${_debian}/puntos.6.gz
                   COMMAND gzip -9n -c ${_debian}/changelog > ${_debian}/changelog.gz
                   COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/app/escritorio/puntos.6 > ${_debian}/puntos.6.gz
                   DEPENDS ${_debian}/changelog ${PROJECT_SOURCE_DIR}/app/escritorio/puntos.6
                   COMMENT "Compressing the game's changelog and manual page")
add_custom_target(puntos_documentos_debian ALL DEPENDS ${_debian}/changelog.gz ${_debian}/puntos.6.gz)
install(FILES ${_debian}/copyright ${_debian}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/puntos)
install(FILES ${_debian}/puntos.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
include(CPack)
