# Fails when the committed module map differs from the one the build wrote from its targets'
# links. Run as: cmake -DBUILT=<file> -DCOMMITTED=<file> -P module_map_check.cmake
file(READ ${BUILT} built)
if(NOT EXISTS ${COMMITTED})
  message(FATAL_ERROR "${COMMITTED} is missing; cmake --build <build> --target spherion_module_map "
                      "writes it")
endif()
file(READ ${COMMITTED} committed)
if(NOT built STREQUAL committed)
  execute_process(COMMAND diff -u ${COMMITTED} ${BUILT})
  message(FATAL_ERROR "${COMMITTED} no longer shows how the modules link (above: what the build "
                      "says). cmake --build <build> --target spherion_module_map writes it again.")
endif()
