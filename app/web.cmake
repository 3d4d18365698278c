# The page, a static site in site/: index.html, its style, the program as Tarvik.js and
# Tarvik.wasm, the window's picture at every scale and MAINICON, the page's icon; the app's
# manifest with its icons, and the worker that keeps the site for use with no network.
set(site ${PROJECT_BINARY_DIR}/site)
set_target_properties(Tarvik PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site})
# What the page loads first, as small as it goes: the wasm optimised for size at the link, the
# smaller allocator (the program allocates little), no file system, the browser's own UTF-8
# decoder, and of the runtime's settings only those the page and tools/snapshot_page.js set.
target_link_options(Tarvik PRIVATE -Oz -sMALLOC=emmalloc -sFILESYSTEM=0 -sTEXTDECODER=2
                    -sINCOMING_MODULE_JS_API=[onAbort,wasmBinary,instantiateWasm] -sDYNAMIC_EXECUTION=0
                    "SHELL:--pre-js ${CMAKE_CURRENT_SOURCE_DIR}/site.js")
set_property(TARGET Tarvik APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/site.js)
# The program's stack kept for a box that waits only in the functions that can be under one,
# which saves a fifth of its bytes: the exports that click a control or take a key, the event's
# call (CallEvent, its std::function, dynCall_*, through which the wrappers of calls that may
# throw call), the handlers, the core's parse, the messages and the error box, and the start's way
# to the window's OnCreate. Asyncify would otherwise keep it in every function that makes an
# indirect call or one that may throw. The page's tests open every kind of box by every way to a
# handler (a click, Enter and Space, a unit, a fault).
target_link_options(Tarvik PRIVATE
  "-sASYNCIFY_ONLY=[main,tarvik_click,tarvik_key,dynCall_*,tarvik::TApplication::Run*,*CreateForm*,tarvik::TForm1::TForm1*,tarvik::TForm::Loaded*,tarvik::TButton::Click*,tarvik::TRadioButton::Click*,tarvik::TRadioButton::SetChecked*,tarvik::CallEvent*,std::__2::__function::__func*,tarvik::TForm1::*Click*,*FormCreate*,*ParseResistance*,*ShowMessage*,tarvik::ShowBox*,tarvik::TApplication::HandleException*]")
set(files ${TARVIK_BACKGROUNDS} ${PROJECT_SOURCE_DIR}/resources/MAINICON.png
    ${CMAKE_CURRENT_SOURCE_DIR}/manifest.webmanifest)
set(copied)
foreach(file IN LISTS files)
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${site}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${site}/${name}
    DEPENDS ${file})
  list(APPEND copied ${site}/${name})
endforeach()
# The app's icons, MAINICON's pixels as squares: 192 and 512 pixels, and one for launchers that
# crop it to their shape, inside the middle circle of 80 % that they keep.
foreach(icon "icon-192.png 6" "icon-512.png 16" "icon-maskable-512.png 10 512")
  separate_arguments(icon)
  list(POP_FRONT icon name factor)  # and the size of its ground, if any
  add_custom_command(OUTPUT ${site}/${name}
    COMMAND ${TARVIK_HOST_BUILD}/scale-picture ${PROJECT_SOURCE_DIR}/resources/MAINICON.png ${factor} ${site}/${name} ${icon}
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/MAINICON.png ${TARVIK_HOST_BUILD}/scale-picture)
  list(APPEND copied ${site}/${name})
endforeach()
# The page with the window in it as the program first shows it, drawn in the first frame, and
# its style sheet: the platform's, the window's touch layout, and the window's places and
# colours.
set(style ${PROJECT_SOURCE_DIR}/platform/web/tarvik.css ${PROJECT_SOURCE_DIR}/window/Unit2.touch.css)
add_custom_command(OUTPUT ${site}/index.html ${site}/tarvik.css
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} ${PROJECT_SOURCE_DIR}/tools/snapshot_page.js $<TARGET_FILE:Tarvik>
          ${CMAKE_CURRENT_SOURCE_DIR}/index.html ${site}/index.html ${site}/tarvik.css ${style}
  DEPENDS Tarvik ${CMAKE_CURRENT_SOURCE_DIR}/index.html ${style} ${PROJECT_SOURCE_DIR}/tools/snapshot_page.js
  COMMENT "The page with its window")
# The worker, over every file of the site but itself.
set(cached index.html tarvik.css Tarvik.js Tarvik.wasm)
foreach(file IN LISTS copied)
  get_filename_component(name ${file} NAME)
  list(APPEND cached ${name})
endforeach()
add_custom_command(OUTPUT ${site}/sw.js
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${CMAKE_CURRENT_SOURCE_DIR}/sw.js.in -DOUT=${site}/sw.js -DSITE=${site}
          "-DFILES=${cached}" -DVERSION=${PROJECT_VERSION} -P ${PROJECT_SOURCE_DIR}/cmake/site_worker.cmake
  DEPENDS ${copied} ${site}/index.html ${site}/tarvik.css Tarvik ${CMAKE_CURRENT_SOURCE_DIR}/sw.js.in
          ${PROJECT_SOURCE_DIR}/cmake/site_worker.cmake
  COMMENT "The site's worker" VERBATIM)

# tarvik-V-web.zip: the site in a folder of that name, to put on any static web server; the
# same bit for bit from the same commit: its files in sorted order, with the source's time, in
# UTC, without Unix's extra attributes.
find_program(ZIP zip REQUIRED)
set(zip_name tarvik-${PROJECT_VERSION}-web)
set(zip ${PROJECT_BINARY_DIR}/${zip_name}.zip)
set(stage ${CMAKE_CURRENT_BINARY_DIR}/zip/${zip_name})
set(zipped sw.js ${cached})
list(SORT zipped)
list(TRANSFORM zipped PREPEND ${zip_name}/ OUTPUT_VARIABLE entries)
add_custom_command(OUTPUT ${zip}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage} ${zip}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}
  COMMAND ${CMAKE_COMMAND} -E copy ${zipped} ${stage}
  COMMAND ${CMAKE_COMMAND} -E chdir ${stage} chmod 0644 ${zipped}
  COMMAND ${CMAKE_COMMAND} -E chdir ${stage} touch -d @${TARVIK_SOURCE_DATE} ${zipped} .
  COMMAND ${CMAKE_COMMAND} -E chdir ${stage}/.. ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP} -X -q -D ${zip} ${entries}
  WORKING_DIRECTORY ${site}
  DEPENDS ${site}/sw.js ${site}/index.html ${site}/tarvik.css ${copied} Tarvik
  COMMENT "The site as ${zip_name}.zip" VERBATIM)
# One target for the site and its zip: each rule of a file in one target, so that a parallel
# build never runs one twice at once.
add_custom_target(site ALL DEPENDS ${copied} ${site}/index.html ${site}/sw.js ${zip})
