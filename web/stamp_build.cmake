# Writes the site's service worker (OUT) from its template (IN): the build's name, a hash of every file
# the site serves, and the list of those files, so each build is a worker and a cache of its own.
# cmake -DSITE=DIR -DIN=sw.js -DOUT=DIR/sw.js -P stamp_build.cmake
file(GLOB served RELATIVE "${SITE}" "${SITE}/*.html" "${SITE}/*.js" "${SITE}/*.wasm" "${SITE}/*.css"
  "${SITE}/*.webmanifest" "${SITE}/*.png")
list(REMOVE_ITEM served sw.js)
list(SORT served)
set(hashes "")
set(names "")
foreach(f ${served})
  file(SHA256 "${SITE}/${f}" h)
  string(APPEND hashes "${f} ${h}\n")
  list(APPEND names "'${f}'")
endforeach()
string(SHA256 build "${hashes}")
string(SUBSTRING "${build}" 0 16 KORVEL_BUILD)
list(JOIN names ", " KORVEL_FILES)
configure_file("${IN}" "${OUT}" @ONLY)
