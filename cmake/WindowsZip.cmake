# The Windows zip: `cpack -G ZIP` in the mingw build writes
# spherion-batch-<version>-windows-x86_64.zip with the static spherion-batch.exe, a README,
# the notices of what is built into it and the example scenarios, in one folder.
set(spherion_zip windows_zip)
install(TARGETS spherion-batch RUNTIME DESTINATION . COMPONENT ${spherion_zip})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/scenarios/ DESTINATION scenarios
        COMPONENT ${spherion_zip})

# The notices come from the copyright files of the Debian packages the program is built
# from: the run-time libraries linked in statically and the header-only libraries.
set(spherion_notices ${CMAKE_BINARY_DIR}/THIRD-PARTY.txt)
file(WRITE ${spherion_notices}
     "What spherion-batch.exe is built with, as the Debian packages it comes from say.\n")
foreach(package IN ITEMS mingw-w64-x86-64-dev gcc-mingw-w64-base libcli11-dev
                         nlohmann-json3-dev libfmt-dev libfast-float-dev)
  set(copyright /usr/share/doc/${package}/copyright)
  if(NOT EXISTS ${copyright})
    message(FATAL_ERROR "${copyright} is missing: scripts/deps.sh --portability")
  endif()
  file(READ ${copyright} text)
  file(APPEND ${spherion_notices} "\n\n==== ${package}\n\n${text}")
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/data/windows/README.txt ${spherion_notices}
        DESTINATION . COMPONENT ${spherion_zip})

set(CPACK_PACKAGE_NAME spherion-batch)
set(CPACK_PACKAGE_VENDOR "Spherion")
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME spherion-batch-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${spherion_zip})
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
