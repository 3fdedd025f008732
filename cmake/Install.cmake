# What `cmake --install` and the Debian package (debian/) put where: the
# programs and their manual pages, the desktop entry, its icon and AppStream
# metadata, the sample files (the animation frames go into 动画/, the folder
# the tool reads them from) and the udev rule.
include(GNUInstallDirs)
include(cmake/ManPages.cmake)

foreach(program osdbench osdctl osdsim)
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  osd_man_page(${program})
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/osdbench.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/osdbench.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/org.example.osdbench.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(OSD_SAMPLES_DIR ${CMAKE_INSTALL_DATADIR}/osdbench)
install(FILES ${PROJECT_SOURCE_DIR}/data/samples/screen.bmp DESTINATION ${OSD_SAMPLES_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/samples/animation/
        DESTINATION ${OSD_SAMPLES_DIR}/动画 FILES_MATCHING PATTERN "*.bmp")

# The udev rule for the USB serial adapters the boards use: the desktop's
# user gets them without joining a group, ModemManager leaves them alone.
# udev reads lib/udev/rules.d, never the multiarch library folder.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/70-osdbench.rules DESTINATION lib/udev/rules.d)
