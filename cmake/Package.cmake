# Debian package by CPack: `cpack -G DEB` in a Release build directory
# (scripts/package does everything, with dpkg-buildflags' hardening flags).
# Dependencies come from dpkg-shlibdeps.
set(GLIFORA_MAINTAINER "Glifora team <glifora@example.org>" CACHE STRING
  "Maintainer field of the Debian package and of its changelog")

# The Debian changelog's newest entry must be this version; its revision is
# the package's.
file(STRINGS ${GLIFORA_DATA}/changelog.Debian.in glifora_changelog_top LIMIT_COUNT 1)
if(NOT glifora_changelog_top MATCHES "^glifora \\(([^)-]+)-([^)]+)\\) ")
  message(FATAL_ERROR "data/changelog.Debian.in: the first line is not \"glifora (VERSION-REVISION) ...\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "data/changelog.Debian.in has no entry for version ${PROJECT_VERSION}")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})

# Debian's changelog and lintian overrides belong in the package only, not in
# a plain install.
configure_file(${GLIFORA_DATA}/changelog.Debian.in ${GLIFORA_DATA_OUT}/changelog.Debian @ONLY)
glifora_gzip(${GLIFORA_DATA_OUT}/changelog.Debian ${GLIFORA_DATA_OUT}/changelog.Debian.gz)
add_custom_target(glifora_debian_changelog ALL DEPENDS ${GLIFORA_DATA_OUT}/changelog.Debian.gz)
install(FILES ${GLIFORA_DATA_OUT}/changelog.Debian.gz
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/glifora
  COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${GLIFORA_DATA}/glifora.lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME glifora
  COMPONENT debian EXCLUDE_FROM_ALL)
# The package holds the default installation plus that component.
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/"
  "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glifora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${GLIFORA_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "character map with the Alt code and the keys of each character")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Glifora lists the character codes 0 to 255: the Alt code, the character
drawn in the font you pick, the keys that type it on the keyboard layout in
use, and the code in hexadecimal, binary and octal. Pressing a key selects the
character it types, dead keys included. The interface speaks Spanish or
English, after the keyboard layout. It runs on X11 and XWayland.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${GLIFORA_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${GLIFORA_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time (dlopen), so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libxkbregistry0")
# Qt's own words (standard buttons, context menus) in Spanish for a Spanish layout.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
