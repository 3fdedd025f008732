# What `cmake --install` and the Debian package put where: the programs, the
# desktop entry and its icon, the sample files (the animation frames go
# into 动画/, the folder the tool reads them from) and the udev rule.
include(GNUInstallDirs)

install(TARGETS osdbench osdsim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET osdctl)
  install(TARGETS osdctl RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/osdbench.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/osdbench.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(OSD_SAMPLES_DIR ${CMAKE_INSTALL_DATADIR}/osdbench)
install(FILES ${PROJECT_SOURCE_DIR}/data/samples/screen.bmp DESTINATION ${OSD_SAMPLES_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/samples/animation/
        DESTINATION ${OSD_SAMPLES_DIR}/动画 FILES_MATCHING PATTERN "*.bmp")

# The udev rule for the USB serial adapters the boards use: the desktop's
# user gets them without joining a group, ModemManager leaves them alone.
# udev reads lib/udev/rules.d, never the multiarch library folder.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/70-osdbench.rules DESTINATION lib/udev/rules.d)
