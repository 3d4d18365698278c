# Tarvik.exe: a GUI program with its resources (the icon at the sizes Windows asks for, the
# window's pictures packed in runs, the manifest, the version), made with
# this machine's tools from TARVIK_HOST_BUILD.
set(TARVIK_PICTURES ${CMAKE_CURRENT_BINARY_DIR}/pictures)
set(TARVIK_ICON ${CMAKE_CURRENT_BINARY_DIR}/MAINICON.ico)
set(TARVIK_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/Tarvik.exe.manifest)
set(resources ${TARVIK_ICON} ${TARVIK_MANIFEST})
foreach(png IN LISTS TARVIK_BACKGROUNDS)
  get_filename_component(base ${png} NAME_WLE)
  add_custom_command(OUTPUT ${TARVIK_PICTURES}/${base}.pic
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TARVIK_PICTURES}
    COMMAND ${TARVIK_HOST_BUILD}/tools/pack-picture --runs ${png} ${TARVIK_PICTURES}/${base}.pic
    DEPENDS ${png}
    COMMENT "Packing ${base}")
  list(APPEND resources ${TARVIK_PICTURES}/${base}.pic)
endforeach()

add_custom_command(OUTPUT ${TARVIK_ICON}
  COMMAND ${TARVIK_HOST_BUILD}/make-icon ${PROJECT_SOURCE_DIR}/resources/MAINICON.png ${TARVIK_ICON}
  DEPENDS ${PROJECT_SOURCE_DIR}/resources/MAINICON.png
  COMMENT "Icon MAINICON.ico")
configure_file(Tarvik.exe.manifest.in ${TARVIK_MANIFEST} @ONLY)
configure_file(Tarvik.rc.in ${CMAKE_CURRENT_BINARY_DIR}/Tarvik.rc @ONLY)
target_sources(Tarvik PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/Tarvik.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/Tarvik.rc PROPERTIES OBJECT_DEPENDS "${resources}")
# The Windows subsystem: no console window; main() stays the entry. Stripped: what users
# download carries no debugging information.
target_link_options(Tarvik PRIVATE -mwindows -s)
