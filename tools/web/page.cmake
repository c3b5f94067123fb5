# The browser page, in ${CMAKE_BINARY_DIR}/site: index.html (tools/web/shell.html),
# index.js, index.wasm and index.data, the resources packed into one file the
# page loads with a progress bar; the web app manifest and its icons, and the
# service worker that keeps it all for offline play.
set(web_site "${CMAKE_BINARY_DIR}/site")
set(web_data "${CMAKE_BINARY_DIR}/web-data")
set(web_dir "${CMAKE_SOURCE_DIR}/tools/web")

# Debian's python: its fontTools cuts the fonts down.
file(GLOB_RECURSE web_inputs CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/assets/*" "${CMAKE_SOURCE_DIR}/src/*.cpp" "${CMAKE_SOURCE_DIR}/src/*.h")
add_custom_command(OUTPUT "${web_data}/stamp"
  COMMAND /usr/bin/python3 "${web_dir}/stage_data.py" "${CMAKE_SOURCE_DIR}"
          "${QUILLMARSH_UMEFONT}" "${QUILLMARSH_SYSTEM_FONT}" "${web_data}"
  DEPENDS ${web_inputs} "${web_dir}/stage_data.py" "${web_dir}/font_text.py"
  COMMENT "Staging the page's data file: the assets and the fonts cut to the game's characters")
add_custom_target(web_data DEPENDS "${web_data}/stamp")
add_dependencies(quillmarsh web_data)

set_target_properties(quillmarsh PROPERTIES
  OUTPUT_NAME index
  SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY "${web_site}"
  LINK_DEPENDS "${web_data}/stamp;${web_dir}/shell.html;${web_dir}/pre.js;${web_dir}/page.js;${web_dir}/manifest.webmanifest;${web_dir}/service-worker.js;${web_dir}/write_service_worker.py")
target_link_options(quillmarsh PRIVATE
  # The system font sits where the desktop finds Debian's, so the code is the same.
  "SHELL:--preload-file ${web_data}/resources@/resources"
  "SHELL:--preload-file ${web_data}/system-font.ttf@${QUILLMARSH_SYSTEM_FONT}"
  "SHELL:--shell-file ${web_dir}/shell.html"
  "SHELL:--pre-js ${web_dir}/pre.js"
  "SHELL:--pre-js ${web_dir}/page.js"
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  # Debian's Emscripten fails to minify its HTML output; SDL's audio needs two
  # library functions that nothing else pulls in (named in a file: CMake would
  # double their "$").
  -sMINIFY_HTML=0
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_dir}/audio_library_functions.txt"
  "-sEXPORTED_FUNCTIONS=[\"_main\",\"_quillmarsh_driver\",\"_quillmarsh_page_held\"]"
  "-sEXPORTED_RUNTIME_METHODS=[\"ccall\",\"FS\"]")

# After every link: the manifest and the icons beside the page, then the worker,
# whose cache name hashes everything else, so it comes last.
set(web_icons "${CMAKE_SOURCE_DIR}/packaging/web")
add_custom_command(TARGET quillmarsh POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${web_dir}/manifest.webmanifest" "${web_site}/"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${web_site}/icons"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${web_icons}/icon-192.png" "${web_icons}/icon-512.png"
          "${web_icons}/icon-maskable-512.png" "${web_icons}/apple-touch-icon.png" "${web_site}/icons/"
  COMMAND /usr/bin/python3 "${web_dir}/write_service_worker.py" "${web_dir}/service-worker.js" "${web_site}"
  COMMENT "The page's manifest, icons and service worker")

# The benchmark's bare loop (bench/web/bare_loop_page.cpp), built only when asked
# for (tools/run-web-bench.sh), into ${CMAKE_BINARY_DIR}/bench-site/bare.html.
add_executable(web_bare_loop EXCLUDE_FROM_ALL "${CMAKE_SOURCE_DIR}/bench/web/bare_loop_page.cpp")
add_dependencies(web_bare_loop web_data)
target_link_libraries(web_bare_loop PRIVATE PkgConfig::SDL2)
set_target_properties(web_bare_loop PROPERTIES
  OUTPUT_NAME bare
  SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench-site")
target_link_options(web_bare_loop PRIVATE
  "SHELL:--preload-file ${web_data}/resources/backgrounds/newMapCropped.png@/bench/newMapCropped.png"
  "SHELL:--preload-file ${web_data}/resources/fonts/ume-tgc5.ttf@/bench/ume-tgc5.ttf"
  -sALLOW_MEMORY_GROWTH=1
  -sMINIFY_HTML=0)
