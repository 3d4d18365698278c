# The page, a static site in site/: index.html, its style, the program as Tarvik.js and
# Tarvik.wasm, the window's picture at every scale and MAINICON, the page's icon.
set(site ${PROJECT_BINARY_DIR}/site)
set_target_properties(Tarvik PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site})
# What the page loads first, as small as it goes: the wasm optimised for size at the link, the
# smaller allocator (the program allocates little), no file system, the browser's own UTF-8
# decoder, and of the runtime's settings only those the page and tools/snapshot_page.js set.
target_link_options(Tarvik PRIVATE -Oz -sMALLOC=emmalloc -sFILESYSTEM=0 -sTEXTDECODER=2
                    -sINCOMING_MODULE_JS_API=[onAbort,wasmBinary] -sDYNAMIC_EXECUTION=0)
set(files ${TARVIK_BACKGROUNDS} ${PROJECT_SOURCE_DIR}/resources/MAINICON.png)
set(copied)
foreach(file IN LISTS files)
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${site}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${site}/${name}
    DEPENDS ${file})
  list(APPEND copied ${site}/${name})
endforeach()
# The page with the window in it as the program first shows it, drawn in the first frame, and
# its style sheet with the window's places and colours.
set(style ${PROJECT_SOURCE_DIR}/platform/web/tarvik.css)
add_custom_command(OUTPUT ${site}/index.html ${site}/tarvik.css
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} ${PROJECT_SOURCE_DIR}/tools/snapshot_page.js $<TARGET_FILE:Tarvik>
          ${CMAKE_CURRENT_SOURCE_DIR}/index.html ${style} ${site}/index.html ${site}/tarvik.css
  DEPENDS Tarvik ${CMAKE_CURRENT_SOURCE_DIR}/index.html ${style} ${PROJECT_SOURCE_DIR}/tools/snapshot_page.js
  COMMENT "The page with its window")
add_custom_target(site ALL DEPENDS ${copied} ${site}/index.html)
