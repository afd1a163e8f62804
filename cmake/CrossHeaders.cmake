# Cross builds (WebAssembly, Windows) take the header-only libraries from the build machine's
# Debian packages. /usr/include also holds glibc's headers, which must not reach a cross
# compiler, so each library's folder is linked alone into a folder of the build's own.
set(spherion_host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${spherion_host_headers})
foreach(name IN ITEMS nlohmann CLI fmt fast_float)
  if(NOT EXISTS /usr/include/${name})
    message(FATAL_ERROR "/usr/include/${name} is missing: scripts/deps.sh --portability")
  endif()
  file(CREATE_LINK /usr/include/${name} ${spherion_host_headers}/${name} SYMBOLIC)
endforeach()

foreach(target IN ITEMS nlohmann_json::nlohmann_json CLI11::CLI11 spherion::fmt
                        spherion::fast_float)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${spherion_host_headers})
endforeach()
set_target_properties(spherion::fmt PROPERTIES INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY)

# GoogleTest from Debian's source package, built with the cross compiler; it names its
# targets GTest::gtest and GTest::gtest_main itself.
if(SPHERION_TESTS)
  set(gtest_disable_pthreads ${EMSCRIPTEN} CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # Lightly optimised, as the tests' own code is (tests/CMakeLists.txt).
  set(CMAKE_CXX_FLAGS_RELEASE "-O1 -DNDEBUG")
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  unset(CMAKE_CXX_FLAGS_RELEASE)
endif()
