# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The version as the program shows it, the files a distribution's package
# carries besides the program, and the Debian package made by `cpack`.
# Included from the top level before the targets, so that its build settings
# reach all of them.

# The program's version comes from project() alone: a header made here gives
# it to the code, and the package takes it from the same variables.
configure_file(${PROJECT_SOURCE_DIR}/shell/version.h.in ${PROJECT_BINARY_DIR}/generated/shell/version.h
               @ONLY)
include_directories(${PROJECT_BINARY_DIR}/generated)

# The release this source is, as the changelog, the manual page and the
# AppStream file date it; the package's own revision follows the version.
set(DRAVICON_RELEASE_DATE 2026-12-15)
set(DRAVICON_PACKAGE_RELEASE 1)
set(DRAVICON_PACKAGE_VERSION ${PROJECT_VERSION}-${DRAVICON_PACKAGE_RELEASE})
execute_process(COMMAND date -u -R -d "${DRAVICON_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE DRAVICON_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

# Built as a distribution builds: with its hardening flags, and with the
# source and build folders written as relative paths into the debugging
# information, so that the binary does not depend on where it was built.
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security
                    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro)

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
# Liberation Sans 2, which has the metrics of the faces the layout was made
# for: Debian 12 has it in fonts-liberation2 (its fonts-liberation is
# Liberation 1, of other metrics), Debian 13 in fonts-liberation from version
# 2 on (fonts-liberation2 is only a transitional package there).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
execute_process(COMMAND dpkg-query -W -f=\${Version} fonts-liberation
                OUTPUT_VARIABLE liberation_version ERROR_QUIET)
if(liberation_version MATCHES "^1:([0-9]+)" AND CMAKE_MATCH_1 GREATER_EQUAL 2)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
endif()
# On a Wayland desktop Qt draws the window natively through its Wayland
# plugin; without it the program still runs, through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${DRAVICON_PACKAGE_RELEASE})
set(CPACK_STRIP_FILES ON)
# The same bytes from every build of one commit: xz keeps no time stamp, the
# folders get the usual modes whatever the umask, and every time stamp in the
# package is the commit's (see reproducible.cmake).
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/reproducible.cmake)
set(CPACK_DRAVICON_SOURCE_DIR ${PROJECT_SOURCE_DIR})
include(CPack)

# What Debian wants beside the program: the copyright, the changelog and the
# manual page, the last two compressed without a name or time stamp, and the
# lintian tags kept with their reasons.
set(packaging ${PROJECT_BINARY_DIR}/packaging)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${packaging}/changelog.Debian @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/dravicon.1.in ${packaging}/dravicon.1 @ONLY)
add_custom_command(OUTPUT ${packaging}/changelog.Debian.gz ${packaging}/dravicon.1.gz
                   COMMAND gzip -9nf -k changelog.Debian dravicon.1
                   DEPENDS ${packaging}/changelog.Debian ${packaging}/dravicon.1
                   WORKING_DIRECTORY ${packaging}
                   VERBATIM)
add_custom_target(compressed_docs ALL DEPENDS ${packaging}/changelog.Debian.gz ${packaging}/dravicon.1.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${packaging}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dravicon)
install(FILES ${packaging}/dravicon.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME dravicon)
