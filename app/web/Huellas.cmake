# Lays out the game's page with content-hashed file names (cmake -P):
# puntos.HASH.js, puntos.HASH.wasm, puntos.HASH.data and the faces as
# fonts/NAME.HASH.EXT, so a file name always means the same bytes and no
# cache can hand a new script an old wasm. index.html (which names them) and
# sw.js (which lists them and names its cache after all of them together)
# keep their names; the manifest and icons are copied as they are.
#
#   cmake -DSALIDA=DIR -DPLANTILLAS=DIR -DPAGINA=DIR [-DLIMPIAR=ON] -P Huellas.cmake
#
# SALIDA holds Emscripten's puntos.js, puntos.wasm and puntos.data and the
# two faces as fonts/DejaVuSans.woff2 and fonts/DejaVuSans-Bold.woff2;
# PLANTILLAS the page's own files (app/web/page). LIMPIAR removes the hashed
# files of earlier builds from PAGINA; without it they stay, as on a static
# host that is deployed over.
cmake_policy(SET CMP0057 NEW)
foreach(_v SALIDA PLANTILLAS PAGINA)
  if(NOT DEFINED ${_v})
    message(FATAL_ERROR "Huellas.cmake needs -D${_v}=...")
  endif()
endforeach()
file(MAKE_DIRECTORY ${PAGINA}/fonts)

# Copies `origen` to DIR/NAME.HASH.EXT under PAGINA and sets `var` to that
# path relative to PAGINA.
function(_con_huella origen dir var)
  file(SHA256 ${origen} _h)
  string(SUBSTRING ${_h} 0 16 _h)
  get_filename_component(_nombre ${origen} NAME_WE)
  get_filename_component(_ext ${origen} LAST_EXT)
  set(_rel "${_nombre}.${_h}${_ext}")
  if(dir)
    set(_rel "${dir}/${_rel}")
  endif()
  file(COPY_FILE ${origen} ${PAGINA}/${_rel} ONLY_IF_DIFFERENT)
  set(${var} ${_rel} PARENT_SCOPE)
endfunction()

_con_huella(${SALIDA}/puntos.js "" PUNTOS_JS)
_con_huella(${SALIDA}/puntos.wasm "" PUNTOS_WASM)
_con_huella(${SALIDA}/puntos.data "" PUNTOS_DATA)
_con_huella(${SALIDA}/fonts/DejaVuSans.woff2 fonts FUENTE_NORMAL)
_con_huella(${SALIDA}/fonts/DejaVuSans-Bold.woff2 fonts FUENTE_NEGRITA)
set(_hechos ${PUNTOS_JS} ${PUNTOS_WASM} ${PUNTOS_DATA} ${FUENTE_NORMAL} ${FUENTE_NEGRITA})

foreach(_f manifest.webmanifest icon.svg icon-192.png icon-512.png icon-maskable-512.png apple-touch-icon.png)
  if(EXISTS ${PLANTILLAS}/${_f})
    file(COPY_FILE ${PLANTILLAS}/${_f} ${PAGINA}/${_f} ONLY_IF_DIFFERENT)
    list(APPEND _propios ${_f})
  endif()
endforeach()

# index.html names the hashed files; the runtime finds the wasm and the data
# through its map.
file(SIZE ${PAGINA}/${PUNTOS_WASM} TAMANO_WASM)
set(PUNTOS_ARCHIVOS "{\"puntos.wasm\": \"${PUNTOS_WASM}\", \"puntos.data\": \"${PUNTOS_DATA}\"}")
configure_file(${PLANTILLAS}/index.html ${PAGINA}/index.html @ONLY)
file(SHA256 ${PAGINA}/index.html _h_index)

# The worker's cache is named after every file it caches.
set(_todo "${_h_index}")
foreach(_f ${_hechos} ${_propios})
  file(SHA256 ${PAGINA}/${_f} _h)
  string(APPEND _todo "${_f}${_h}")
endforeach()
string(SHA256 PUNTOS_WEB_VERSION "${_todo}")
string(SUBSTRING ${PUNTOS_WEB_VERSION} 0 16 PUNTOS_WEB_VERSION)
set(PUNTOS_ARCHIVOS "")
foreach(_f ./ index.html ${_propios} ${_hechos})
  string(APPEND PUNTOS_ARCHIVOS "\"${_f}\", ")
endforeach()
string(REGEX REPLACE ", $" "" PUNTOS_ARCHIVOS "${PUNTOS_ARCHIVOS}")
configure_file(${PLANTILLAS}/sw.js ${PAGINA}/sw.js @ONLY)

if(LIMPIAR)
  file(GLOB _viejos ${PAGINA}/puntos.* ${PAGINA}/fonts/*)
  foreach(_v ${_viejos})
    file(RELATIVE_PATH _rel ${PAGINA} ${_v})
    if(NOT _rel IN_LIST _hechos)
      file(REMOVE ${_v})
    endif()
  endforeach()
endif()
