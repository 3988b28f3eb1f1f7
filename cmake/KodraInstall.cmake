# `cmake --install`: the program's folder (kodra, kodra-cli and the files
# kept beside them, such as help.rtf) under lib/kodra, the commands in bin
# as links into it (the programs find their folder through the link), the
# desktop entry and the icon. `cpack -G DEB` packs the same as a .deb.
include_guard(GLOBAL)
include(GNUInstallDirs)

set(kodra_commands kodra-cli)
if(TARGET kodra)
  list(APPEND kodra_commands kodra)
endif()
install(TARGETS ${kodra_commands} RUNTIME DESTINATION ${KODRA_INSTALL_PROGRAMDIR})
# kodra-cli's pdf helper lies beside it, no command of its own.
if(TARGET kodra-cli-pdf)
  install(TARGETS kodra-cli-pdf RUNTIME DESTINATION ${KODRA_INSTALL_PROGRAMDIR})
endif()

# Relative links, so that the tree may be moved (DESTDIR, a package).
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install-links)
file(RELATIVE_PATH kodra_link_target ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${KODRA_INSTALL_PROGRAMDIR})
foreach(command ${kodra_commands})
  file(CREATE_LINK ${kodra_link_target}/${command} ${CMAKE_BINARY_DIR}/install-links/${command}
       SYMBOLIC)
  install(FILES ${CMAKE_BINARY_DIR}/install-links/${command} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

if(TARGET kodra)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/kodra.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/ui/resources/kodra.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

set(CPACK_PACKAGE_NAME kodra)
set(CPACK_PACKAGE_VENDOR "The KODRA project")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Catch-can evaluation of center pivot and solid set sprinkler systems")
set(CPACK_PACKAGE_CONTACT "The KODRA project")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "KODRA checks a catch-can test of a center pivot or solid set sprinkler system,\n\
computes its uniformity figures and writes, colours, prints and saves the report.")
# The libraries the programs link, and the faces the windows and reports use.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6 (>= 6.4), libqt6printsupport6 (>= 6.4), libqt6svg6 (>= 6.4), \
libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), fonts-liberation, fonts-dejavu-core")
if(NOT TARGET kodra)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "")
endif()
include(CPack)
