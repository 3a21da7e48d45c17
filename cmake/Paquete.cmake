# The desktop game's Debian package, built by `cpack` in the build folder from
# the install rules. Its Depends come from the libraries the program links
# (dpkg-shlibdeps), plus the font the game draws its text in.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME puntos)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Puntos developers")
set(CPACK_PACKAGE_CONTACT "The Puntos developers <puntos@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dots-and-boxes game")
set(CPACK_PACKAGE_DESCRIPTION
    "Players take turns drawing a line between two neighbouring dots; whoever draws the fourth side of a box owns it and draws again. Against the computer, a ladder of levels, local and online matches, coins and skins, in eight languages.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring")
include(CPack)
