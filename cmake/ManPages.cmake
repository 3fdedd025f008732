# The programs' manual pages, made by help2man from each program's own --help
# and --version with the hand-written sections of packaging/man/<program>.h2m
# (files, exit statuses, examples, serial port access). help2man dates a page
# by SOURCE_DATE_EPOCH when it is set, as in a package build.
find_program(HELP2MAN help2man REQUIRED)

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/man)

function(osd_man_page program)
  set(sections ${PROJECT_SOURCE_DIR}/packaging/man/${program}.h2m)
  set(page ${CMAKE_BINARY_DIR}/man/${program}.1)
  # --help holds Chinese text: read it as UTF-8, not as the C locale's ASCII.
  add_custom_command(OUTPUT ${page}
    COMMAND ${HELP2MAN} --no-info --locale=C.UTF-8 --include=${sections} --output=${page} $<TARGET_FILE:${program}>
    DEPENDS ${program} ${sections}
    COMMENT "Writing the manual page of ${program}"
    VERBATIM)
  add_custom_target(${program}_man_page ALL DEPENDS ${page})
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
