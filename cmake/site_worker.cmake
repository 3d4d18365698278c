# cmake -DTEMPLATE=sw.js.in -DOUT=sw.js -DSITE=dir -DFILES="a;b" -DVERSION=v -P site_worker.cmake
# The site's worker, with the files it caches and the digest of their contents, so that a site
# with any other file is another worker to the browser.
set(digests "")
set(TARVIK_SITE_FILES "'./'")
foreach(file IN LISTS FILES)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND TARVIK_SITE_FILES ", '${file}'")
endforeach()
string(SHA256 TARVIK_SITE_DIGEST "${digests}")
string(SUBSTRING ${TARVIK_SITE_DIGEST} 0 16 TARVIK_SITE_DIGEST)
set(TARVIK_VERSION ${VERSION})
configure_file(${TEMPLATE} ${OUT} @ONLY)
