# The Windows build's additions to the game's targets (included by the top-level
# CMakeLists.txt when building for Windows; tools/build-windows.sh drives it).

# A GUI program: a double-click opens no console window. The log then goes to a
# file in the data folder unless a terminal gives the program its streams
# (engine/backend/native_process.cpp).
enable_language(RC)
set_target_properties(quillmarsh PROPERTIES WIN32_EXECUTABLE ON)

# The icon: the game's own at its drawn sizes (tools/make_icons.sh), each PNG an
# entry of the .ico as it is, wrapped at build time by icoutils' icotool.
find_program(QUILLMARSH_ICOTOOL icotool REQUIRED)
set(QUILLMARSH_WINDOWS_ICON_PNGS)
set(QUILLMARSH_WINDOWS_ICON_RAW)
foreach(size 256 128 64 48)
  list(APPEND QUILLMARSH_WINDOWS_ICON_PNGS ${CMAKE_SOURCE_DIR}/packaging/linux/icons/quillmarsh-${size}.png)
  list(APPEND QUILLMARSH_WINDOWS_ICON_RAW --raw=${CMAKE_SOURCE_DIR}/packaging/linux/icons/quillmarsh-${size}.png)
endforeach()
set(QUILLMARSH_WINDOWS_ICON_FILE ${CMAKE_BINARY_DIR}/quillmarsh.ico)
add_custom_command(OUTPUT ${QUILLMARSH_WINDOWS_ICON_FILE}
  COMMAND ${QUILLMARSH_ICOTOOL} --create --output=${QUILLMARSH_WINDOWS_ICON_FILE} ${QUILLMARSH_WINDOWS_ICON_RAW}
  DEPENDS ${QUILLMARSH_WINDOWS_ICON_PNGS}
  COMMENT "Making the program's icon")
configure_file(${CMAKE_CURRENT_LIST_DIR}/quillmarsh.rc.in ${CMAKE_BINARY_DIR}/quillmarsh.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/quillmarsh.rc PROPERTIES OBJECT_DEPENDS ${QUILLMARSH_WINDOWS_ICON_FILE})
target_sources(quillmarsh PRIVATE ${CMAKE_BINARY_DIR}/quillmarsh.rc)

# The system font travels with the resources (see QUILLMARSH_SYSTEM_FONT_OPENED).
add_custom_command(TARGET stage_resources POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QUILLMARSH_SYSTEM_FONT} ${QUILLMARSH_RESOURCES}/fonts/DejaVuSans.ttf)

# MinGW's <cmath> names M_PI and its kin only when asked, as Microsoft's does.
add_compile_definitions(_USE_MATH_DEFINES)
