# What make install and make package put where: the program in bin, its data
# where it looks for them (../share/qw40/data from the program), the manual
# page, and the copyright and change log a Debian package carries.
install(TARGETS qw40 RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION share/qw40/data)

# The manual page and the change log are installed compressed, as Debian
# keeps them; gzip -n leaves the time out, so the same sources give the same files.
set(QW40_MAN_PAGE ${CMAKE_BINARY_DIR}/qw40.1.gz)
set(QW40_CHANGELOG ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${QW40_MAN_PAGE}
  COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/man/qw40.1 > ${QW40_MAN_PAGE}
  DEPENDS ${CMAKE_SOURCE_DIR}/man/qw40.1 VERBATIM)
add_custom_command(OUTPUT ${QW40_CHANGELOG}
  COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/packaging/changelog > ${QW40_CHANGELOG}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog VERBATIM)
add_custom_target(qw40_documents ALL DEPENDS ${QW40_MAN_PAGE} ${QW40_CHANGELOG})
add_dependencies(qw40 qw40_documents)
install(FILES ${QW40_MAN_PAGE} DESTINATION share/man/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${QW40_CHANGELOG}
  DESTINATION share/doc/qw40)

# make package: a Debian package installing under /usr, its library
# dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qw40)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "QW40 developers <qw40-developers@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "stormwater hydrology of small urban watersheds")
# The long description, below the summary line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "A full-screen, keyboard-driven text-mode program that computes runoff curve
numbers, time of concentration and travel time, peak discharge by the
graphical method, composite flood hydrographs by the tabular method and the
storage volume of a detention basin. Project files are turned into reports,
CSV tables and SVG plots from the command line too.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
