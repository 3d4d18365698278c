# A build that anyone can repeat bit for bit from the same source: no folder of the build in
# what it makes (debug information, file names the code records), and no time in a Windows
# program's header. The times of packaged files are the last commit's (SOURCE_DATE_EPOCH,
# which make release sets).
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
if(WIN32)
  add_link_options(-Wl,--no-insert-timestamp)
endif()

# TARVIK_SOURCE_DATE, the time of everything the build packs (seconds since 1970):
# SOURCE_DATE_EPOCH where it is set, else the last commit's, else the time of this project's
# CMakeLists.txt; TARVIK_SOURCE_TIME the same as "YYYY-MM-DD hh:mm:ss" in UTC.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(TARVIK_SOURCE_DATE $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE TARVIK_SOURCE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT TARVIK_SOURCE_DATE MATCHES "^[0-9]+$")
    file(TIMESTAMP ${PROJECT_SOURCE_DIR}/CMakeLists.txt TARVIK_SOURCE_DATE "%s" UTC)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${TARVIK_SOURCE_DATE})  # string(TIMESTAMP) below takes it
endif()
string(TIMESTAMP TARVIK_SOURCE_TIME "%Y-%m-%d %H:%M:%S" UTC)
