# Install rules of a desktop game: the program in bin/ (src/app), its assets in share/quiltopia/,
# a menu entry, icons, AppStream metadata and a man page where desktops and package tools look
# for them. The installed program finds its assets relative to itself, so any prefix works.
set(QUILTOPIA_DIST_OUT "${CMAKE_BINARY_DIR}/dist")
configure_file("${PROJECT_SOURCE_DIR}/dist/linux/quiltopia.desktop.in"
               "${QUILTOPIA_DIST_OUT}/${QUILTOPIA_APP_ID}.desktop" @ONLY)
configure_file("${PROJECT_SOURCE_DIR}/dist/linux/quiltopia.metainfo.xml.in"
               "${QUILTOPIA_DIST_OUT}/${QUILTOPIA_APP_ID}.metainfo.xml" @ONLY)
configure_file("${PROJECT_SOURCE_DIR}/dist/linux/quiltopia.6.in" "${QUILTOPIA_DIST_OUT}/quiltopia.6" @ONLY)

# Compressed documents as Debian wants them (gzip -9n: no name or time stamp inside).
find_program(QUILTOPIA_GZIP gzip REQUIRED)
set(QUILTOPIA_MAN_GZ "${QUILTOPIA_DIST_OUT}/quiltopia.6.gz")
set(QUILTOPIA_CHANGELOG_GZ "${QUILTOPIA_DIST_OUT}/changelog.gz")
add_custom_command(
  OUTPUT "${QUILTOPIA_MAN_GZ}" "${QUILTOPIA_CHANGELOG_GZ}"
  COMMAND ${QUILTOPIA_GZIP} -9nkf "${QUILTOPIA_DIST_OUT}/quiltopia.6"
  COMMAND ${QUILTOPIA_GZIP} -9nc "${PROJECT_SOURCE_DIR}/dist/linux/changelog" > "${QUILTOPIA_CHANGELOG_GZ}"
  DEPENDS "${QUILTOPIA_DIST_OUT}/quiltopia.6" "${PROJECT_SOURCE_DIR}/dist/linux/changelog"
  COMMENT "Compressing the man page and the change log")
add_custom_target(dist_documents ALL DEPENDS "${QUILTOPIA_MAN_GZ}" "${QUILTOPIA_CHANGELOG_GZ}")

install(DIRECTORY "${QUILTOPIA_ASSET_DIR}/" DESTINATION "${QUILTOPIA_INSTALL_ASSETS}")
install(FILES "${QUILTOPIA_DIST_OUT}/${QUILTOPIA_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${QUILTOPIA_DIST_OUT}/${QUILTOPIA_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(DIRECTORY "${QUILTOPIA_ICON_DIR}/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
install(FILES "${QUILTOPIA_MAN_GZ}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${QUILTOPIA_CHANGELOG_GZ}" "${PROJECT_SOURCE_DIR}/dist/linux/copyright"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}")
