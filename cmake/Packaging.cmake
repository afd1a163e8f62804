# The Debian package: `cpack -G DEB` in the build folder writes spherion_<version>_amd64.deb
# with everything `cmake --install` puts under the prefix, installed under /usr.
set(CPACK_PACKAGE_NAME spherion)
set(CPACK_PACKAGE_VENDOR "Spherion")
set(CPACK_PACKAGE_CONTACT "Spherion maintainers <spherion@spherion.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Two spheres fly inside a closed cubic box, rebound from its walls and\n\
collide elastically with each other. Type a mass, a speed and a direction\n\
for each sphere, watch the run in perspective, run it to the first collision\n\
at once, and turn the impact in a 3D wireframe view with the collision frame\n\
and the speeds before and after. The package also holds spherion-batch, the\n\
same batch run on the command line with a JSON result, and a PDF document\n\
that explains the physics for learners.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://spherion.example.org/")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The run-time libraries come from what the binaries link (dpkg-shlibdeps, from dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The help text and the document open in the desktop's viewers; the windows ask for a
# Japanese Gothic font.
set(spherion_recommends "xdg-utils, fonts-ipafont-gothic")

if(TARGET spherion_python)
  # Two packages from one build: the program's, the same as a build without the module
  # makes, and python3-spherion with the module for Debian's python3.
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL program python)
  set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME spherion)
  set(CPACK_DEBIAN_PROGRAM_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
  set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "${spherion_recommends}")

  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-spherion)
  set(CPACK_DEBIAN_PYTHON_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  # Debian's summary line is the project's for both; the rest says what this one holds.
  set(CPACK_DEBIAN_PYTHON_DESCRIPTION
      "The Python 3 module spherion: the batch run of Spherion from Python,\n\
a scenario as a dict or a file giving the same result as spherion-batch,\n\
and sweeps over NumPy arrays of masses, speeds, directions and starting\n\
centres, run on every core, bit for bit the numbers of the program.")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "${SPHERION_PYTHON_DEPENDS}")
else()
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${spherion_recommends}")
endif()

include(CPack)
