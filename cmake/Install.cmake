# The program folder: the program, the libraries it loads and the files it
# reads, laid out as in the build folder (${QUILLON_RUNTIME_DIR}). The program
# and the libraries find each other through $ORIGIN, so the build folder, a
# copy of it and an installed tree run alike; `cmake --install` puts the folder
# at ${prefix}/${QUILLON_INSTALL_DIR} and a link to the program into bin.
set(QUILLON_RUNTIME_BINARIES Quillon tamblix quendrel corvalink corvalink_net quillon_http play platform_log)
set_target_properties(${QUILLON_RUNTIME_BINARIES} PROPERTIES BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")
install(TARGETS ${QUILLON_RUNTIME_BINARIES}
  RUNTIME DESTINATION ${QUILLON_INSTALL_DIR}
  LIBRARY DESTINATION ${QUILLON_INSTALL_DIR})
# Files beside the program; the pictures are the ones the build draws.
file(GLOB QUILLON_RUNTIME_FILES LIST_DIRECTORIES false ${PROJECT_SOURCE_DIR}/quillon/runtime/files/*)
install(FILES ${QUILLON_RUNTIME_FILES} DESTINATION ${QUILLON_INSTALL_DIR})
install(DIRECTORY ${QUILLON_RUNTIME_DIR}/Config ${QUILLON_RUNTIME_DIR}/Resource ${QUILLON_RUNTIME_DIR}/Skin ${QUILLON_RUNTIME_DIR}/User
  DESTINATION ${QUILLON_INSTALL_DIR})
file(RELATIVE_PATH QUILLON_PROGRAM_LINK /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${QUILLON_INSTALL_DIR}/Quillon)
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\${bin}\")
  file(CREATE_LINK \"${QUILLON_PROGRAM_LINK}\" \"\${bin}/Quillon\" SYMBOLIC)
  message(STATUS \"Installing: \${bin}/Quillon -> ${QUILLON_PROGRAM_LINK}\")")
# The program target brings everything the folder holds.
add_dependencies(Quillon quillon_workbook_templates quillon_sample_firmware quillon_device_ca quillon_param_file)
