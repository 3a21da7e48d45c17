# The engine and the kit as a package for other games:
#   cmake --install build/release --component development --prefix DIR
# installs the static libraries, their headers under include/puntos (included
# as "platform/...", "Tavix/..."), and lib/cmake/Puntos, so that a game finds them with
#   find_package(Puntos REQUIRED COMPONENTS engine kit)
# and links Puntos::engine (the engine and the platform services),
# Puntos::engine_sdl and Puntos::engine_audio_sdl (the SDL2 window, drawing,
# input and sound), Puntos::kit (the general game kit) and Puntos::montaje (the
# contract the kit's mounting points speak). The component is left out of a
# plain install and of the game's Debian package.
include(CMakePackageConfigHelpers)

set(PUNTOS_SDK_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Puntos)
set(PUNTOS_SDK_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/puntos)

set_target_properties(platform PROPERTIES EXPORT_NAME engine)
set_target_properties(platform_sdl PROPERTIES EXPORT_NAME engine_sdl)
set_target_properties(platform_audio_sdl PROPERTIES EXPORT_NAME engine_audio_sdl)
set_target_properties(tavix PROPERTIES EXPORT_NAME kit)

install(TARGETS platform platform_sdl platform_audio_sdl EXPORT PuntosEngine
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development EXCLUDE_FROM_ALL)
install(TARGETS montaje tavix EXPORT PuntosKit
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development EXCLUDE_FROM_ALL
        FILE_SET HEADERS DESTINATION ${PUNTOS_SDK_INCLUDE_DIR} COMPONENT development EXCLUDE_FROM_ALL)

# The headers, as the sources include them; the browser's folders stay out.
foreach(_dir platform Tavix)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${_dir}/ DESTINATION ${PUNTOS_SDK_INCLUDE_DIR}/${_dir}
          COMPONENT development EXCLUDE_FROM_ALL
          FILES_MATCHING PATTERN "*.h" PATTERN "web" EXCLUDE PATTERN "montaje" EXCLUDE)
endforeach()

install(EXPORT PuntosEngine NAMESPACE Puntos:: FILE PuntosEngineTargets.cmake DESTINATION ${PUNTOS_SDK_CMAKE_DIR}
        COMPONENT development EXCLUDE_FROM_ALL)
install(EXPORT PuntosKit NAMESPACE Puntos:: FILE PuntosKitTargets.cmake DESTINATION ${PUNTOS_SDK_CMAKE_DIR}
        COMPONENT development EXCLUDE_FROM_ALL)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/PuntosConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/PuntosConfig.cmake INSTALL_DESTINATION ${PUNTOS_SDK_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/PuntosConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/PuntosConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/PuntosConfigVersion.cmake
        DESTINATION ${PUNTOS_SDK_CMAKE_DIR} COMPONENT development EXCLUDE_FROM_ALL)
