# Runs lupdate over the program's sources into its translation files (cmake -P).
#   -DSETUP=<file written by spherion_write_translation_setup>
#   -DCHECK_DIR=<folder>: instead of updating, copies the files there, updates the copies and
#    fails when a committed file would change or holds a message not finished.
include(${SETUP})

set(targets ${TS_FILES})
if(DEFINED CHECK_DIR)
  file(REMOVE_RECURSE ${CHECK_DIR})
  file(MAKE_DIRECTORY ${CHECK_DIR})
  set(targets "")
  foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    file(COPY_FILE ${ts} ${CHECK_DIR}/${name})
    list(APPEND targets ${CHECK_DIR}/${name})
  endforeach()
endif()

execute_process(COMMAND ${LUPDATE} -silent ${LUPDATE_OPTIONS} @${SOURCES_LIST} -ts ${targets}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status})")
endif()
if(NOT DEFINED CHECK_DIR)
  return()
endif()

set(faults "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  file(READ ${ts} committed)
  file(READ ${CHECK_DIR}/${name} updated)
  if(NOT committed STREQUAL updated)
    execute_process(COMMAND diff -u ${ts} ${CHECK_DIR}/${name})
    string(APPEND faults "${name} is not up to date with the sources; "
                         "run: cmake --build build --target update_translations\n")
  endif()
  # lrelease counts an empty unfinished translation only as "ignored": the file itself says.
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<[a-z]*comment>[^<]*</[a-z]*comment>[^<]*)*<translation type=\"unfinished\""
         unfinished "${updated}")
  if(unfinished)
    string(REPLACE "<translation type=\"unfinished\"" "" unfinished "${unfinished}")
    string(APPEND faults "${name} has messages not finished:\n${unfinished}\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
