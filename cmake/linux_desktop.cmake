# The game as a Linux desktop application: its menu entry, its icons in the
# hicolor theme and its AppStream metadata, installed beside the game; and the
# Debian package that CPack makes from all the install rules (cpack -G DEB).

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

set(CPACK_PACKAGE_NAME quillmarsh)
set(CPACK_PACKAGE_VENDOR "The Quillmarsh developers")
set(CPACK_PACKAGE_CONTACT "The Quillmarsh developers <quillmarsh@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "2D adventure game: a unicorn caravan's journey north")
set(CPACK_PACKAGE_DESCRIPTION
  "Five heroines lead a unicorn caravan from the southern town of Mistral's End to a valley in the far north before the tundra freezes: travel a painted map, shop in towns, hunt in an arcade minigame, and meet one of two endings or defeat. All narration appears on a retro text console, in English, Spanish or Japanese.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://quillmarsh.example.com/")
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
