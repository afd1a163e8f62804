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
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-ipafont-gothic")

include(CPack)
