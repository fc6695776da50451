# Writes the service worker from its template: the list of the site's files and a cache name
# made from their digest, so that every change to any of them brings a fresh cache.
# cmake -DSITE_DIR=... -DFILES=a,b,... -DTEMPLATE=... -P write_service_worker.cmake
string(REPLACE "," ";" FILES "${FILES}")
set(digests "")
set(list "")
foreach(file IN LISTS FILES)
  file(SHA256 ${SITE_DIR}/${file} digest)
  string(APPEND digests "${digest}")
  string(APPEND list "  \"./${file}\",\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 KELMORA_CACHE_VERSION)
set(KELMORA_SITE_FILES "${list}")
configure_file(${TEMPLATE} ${SITE_DIR}/service_worker.js @ONLY)
