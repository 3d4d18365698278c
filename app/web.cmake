# The page, a static site in site/: index.html, its style, the program as Tarvik.js and
# Tarvik.wasm, the window's picture at every scale and MAINICON, the page's icon.
set(site ${PROJECT_BINARY_DIR}/site)
set_target_properties(Tarvik PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site})
set(files ${CMAKE_CURRENT_SOURCE_DIR}/index.html ${PROJECT_SOURCE_DIR}/platform/web/tarvik.css
    ${TARVIK_BACKGROUNDS} ${PROJECT_SOURCE_DIR}/resources/MAINICON.png)
set(copied)
foreach(file IN LISTS files)
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${site}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${site}/${name}
    DEPENDS ${file})
  list(APPEND copied ${site}/${name})
endforeach()
add_custom_target(site ALL DEPENDS ${copied})
