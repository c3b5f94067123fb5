# The game as a Linux desktop application: its menu entry, its icons in the
# hicolor theme, its AppStream metadata, its manual page and its copyright and
# changelog, installed beside the game; and the Debian package that CPack makes
# from all the install rules (cpack -G DEB).

set(QUILLMARSH_APP_ID io.github.quillmarsh.Quillmarsh)
set(QUILLMARSH_DESKTOP_FILE ${CMAKE_SOURCE_DIR}/packaging/linux/quillmarsh.desktop)
# The metadata carries the release's version.
set(QUILLMARSH_METAINFO ${CMAKE_BINARY_DIR}/${QUILLMARSH_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/packaging/linux/${QUILLMARSH_APP_ID}.metainfo.xml.in ${QUILLMARSH_METAINFO} @ONLY)

install(FILES ${QUILLMARSH_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUILLMARSH_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/icons/quillmarsh-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME quillmarsh.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/assets-src/icon/quillmarsh.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "2D adventure game: a unicorn caravan's journey north")

# The manual page, made by help2man from the game's own --help and --version
# (with the sections they lack from quillmarsh.h2m), and the changelog, both
# compressed as Debian keeps them: gzip at its best, without a name or a time.
find_program(QUILLMARSH_HELP2MAN help2man REQUIRED)
find_program(QUILLMARSH_GZIP gzip REQUIRED)
set(QUILLMARSH_MANPAGE ${CMAKE_BINARY_DIR}/quillmarsh.6.gz)
set(QUILLMARSH_H2M ${CMAKE_SOURCE_DIR}/packaging/linux/quillmarsh.h2m)
add_custom_command(OUTPUT ${QUILLMARSH_MANPAGE}
  COMMAND ${QUILLMARSH_HELP2MAN} --no-info --section=6 --include=${QUILLMARSH_H2M}
          "--name=${CPACK_PACKAGE_DESCRIPTION_SUMMARY}" --output=quillmarsh.6 $<TARGET_FILE:quillmarsh>
  COMMAND ${QUILLMARSH_GZIP} -9nf quillmarsh.6
  DEPENDS quillmarsh ${QUILLMARSH_H2M}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Making the manual page" VERBATIM)
set(QUILLMARSH_CHANGELOG ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${QUILLMARSH_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/linux/changelog changelog
  COMMAND ${QUILLMARSH_GZIP} -9nf changelog
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/linux/changelog
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Compressing the changelog" VERBATIM)
add_custom_target(linux_documents ALL DEPENDS ${QUILLMARSH_MANPAGE} ${QUILLMARSH_CHANGELOG})
install(FILES ${QUILLMARSH_MANPAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/copyright ${QUILLMARSH_CHANGELOG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillmarsh)
# The lintian tags the package keeps, each with its reason.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME quillmarsh)

set(CPACK_PACKAGE_NAME quillmarsh)
set(CPACK_PACKAGE_VENDOR "The Quillmarsh developers")
set(CPACK_PACKAGE_CONTACT "The Quillmarsh developers <quillmarsh@example.com>")
# The long description as the control file wants it: lines under 80 columns
# (CPack indents each by one blank).
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Five heroines lead a unicorn caravan from the southern town of Mistral's"
  "End to a valley in the far north before the tundra freezes: travel a"
  "painted map, shop in towns, hunt in an arcade minigame, and meet one of two"
  "endings or defeat. All narration appears on a retro text console, in"
  "English, Spanish or Japanese.")
# The install rules run with the prefix /usr and the staging folder as DESTDIR,
# so the font's relative link is worked out from /usr.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps names the libraries the binary links (the SDL2 runtime packages
# and what they need); the fonts are read by path, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-horai-umefont, fonts-dejavu-core")
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
