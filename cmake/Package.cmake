# The Debian package (`cpack -G DEB`, or scripts/package). Its library
# dependencies are read from the binaries; the font the window is drawn in and
# Qt's platform plugins are loaded at run time, where shlibdeps cannot see them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME osdbench)
set(CPACK_PACKAGE_VENDOR "osdbench team")
set(CPACK_PACKAGE_CONTACT "osdbench team <osdbench@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bench tool for video character-overlay (OSD) chips")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "osdbench sets up and tries out video character-overlay (OSD) chips over a\n"
  "serial port: device search, font library downloads, display parameters,\n"
  "information areas and overlays, with a record of every frame sent and received.\n"
  "osdsim simulates the chip on a pseudo-terminal, for trying the tool with no\n"
  "hardware.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, qt6-qpa-plugins")

include(CPack)
