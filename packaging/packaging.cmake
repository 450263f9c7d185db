# The version as the program shows it, the files a distribution's package
# carries besides the program, and the Debian package made by `cpack`.
# Included from the top level before the targets, so that its build settings
# reach all of them.

# The program's version comes from project() alone: a header made here gives
# it to the code, and the package takes it from the same variables.
configure_file(${PROJECT_SOURCE_DIR}/shell/version.h.in ${PROJECT_BINARY_DIR}/generated/shell/version.h
               @ONLY)
include_directories(${PROJECT_BINARY_DIR}/generated)

# `cpack` in the build directory makes the Debian package for /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dravicon)
set(CPACK_PACKAGE_VENDOR Tovrin)
set(CPACK_PACKAGE_CONTACT "Tovrin <dravicon@tovrin.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tovrin <dravicon@tovrin.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tovrin.example/dravicon/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# CPack puts the summary above this as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A slide rule on screen: two nomograms of logarithmic and linear scales drawn
into horizontal strips, with two sliders that slide some strips against fixed
ones. The upper nomogram gives the beamwidth and gain of a dish from its
diameter, the frequency and the aperture efficiency; the lower one gives the
far-field range.")
# The libraries come from dpkg-shlibdeps. The window's text is laid out in
# Liberation Sans, which has the metrics of the faces the layout was made for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
set(CPACK_STRIP_FILES ON)
include(CPack)
