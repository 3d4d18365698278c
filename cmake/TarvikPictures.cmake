# tarvik_add_pictures(TARGET NAME FILES picture.png ...): the pictures, packed by pack-picture
# into ".pic" files, as resources ":/picture.pic" of TARGET, stored uncompressed so that the
# program uses their pixels in place.
function(tarvik_add_pictures target name)
  cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
  set(packed)
  foreach(file IN LISTS ARG_FILES)
    get_filename_component(base ${file} NAME_WLE)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/pictures/${base}.pic)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/pictures
      COMMAND pack-picture ${file} ${out}
      DEPENDS pack-picture ${file}
      COMMENT "Packing ${base}")
    list(APPEND packed ${out})
  endforeach()
  qt_add_resources(${target} ${name}
    PREFIX /
    BASE ${CMAKE_CURRENT_BINARY_DIR}/pictures
    FILES ${packed}
    OPTIONS -no-compress)
endfunction()
