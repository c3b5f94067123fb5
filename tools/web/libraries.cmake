# The browser build's libraries (CMake with emcmake, from tools/build-web.sh):
# SDL2, SDL2_image (PNG and WebP), SDL2_ttf, SDL2_mixer and their codecs as static libraries in
# QUILLMARSH_WEB_PREFIX (built by tools/web/build-deps.sh), and nlohmann-json's
# headers from Debian's package.
set(QUILLMARSH_WEB_PREFIX "" CACHE PATH "The browser build's library prefix (tools/web/build-deps.sh)")
if(NOT EXISTS "${QUILLMARSH_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "QUILLMARSH_WEB_PREFIX has no libSDL2.a; build it with tools/build-web.sh")
endif()

# Exceptions on: the JSON reader throws, the driver catches. No threads.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Linked by full path, in dependency order: a plain -lSDL2_mixer would make
# Emscripten fetch its own port. The target keeps the desktop build's name, so
# the rest of the build links it unchanged.
set(web_libs SDL2_mixer SDL2_image SDL2_ttf freetype webp png16 z SDL2)
list(TRANSFORM web_libs PREPEND "${QUILLMARSH_WEB_PREFIX}/lib/lib")
list(TRANSFORM web_libs APPEND ".a")
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE "${QUILLMARSH_WEB_PREFIX}/include/SDL2")
target_link_libraries(PkgConfig::SDL2 INTERFACE ${web_libs})

# Only nlohmann's own folder: all of /usr/include would shadow Emscripten's libc.
set(web_json_include "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${web_json_include}")
file(CREATE_LINK /usr/include/nlohmann "${web_json_include}/nlohmann" SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${web_json_include}")
