# CMake toolchain for 64-bit Windows with Debian's MinGW-w64 cross compilers.
#   cmake -DCMAKE_TOOLCHAIN_FILE=tools/windows/x86_64-w64-mingw32.cmake \
#         -DCMAKE_PREFIX_PATH=PREFIX ...
# PREFIX holds the libraries built for the target (tools/windows/build-deps.sh);
# the build machine's own libraries, headers and pkg-config files are never used.
#
# The win32 threads variant of the compilers: the game starts no threads and the
# libraries use Windows threads directly, so nothing needs libwinpthread-1.dll.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MINGW_TRIPLE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${MINGW_TRIPLE}-gcc-win32)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLE}-g++-win32)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLE}-windres)
set(CMAKE_AR ${MINGW_TRIPLE}-gcc-ar-win32 CACHE FILEPATH "")
set(CMAKE_RANLIB ${MINGW_TRIPLE}-gcc-ranlib-win32 CACHE FILEPATH "")

# The compilers' own runtime (libgcc, libstdc++) goes into each binary, so the
# folder needs no MinGW DLLs beside the libraries themselves.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# CMAKE_PREFIX_PATH entries count as roots too.
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})

# pkg-config reads only the prefix's .pc files, never the build machine's.
set(_quillmarsh_pc "")
foreach(p IN LISTS CMAKE_PREFIX_PATH)
  list(APPEND _quillmarsh_pc "${p}/lib/pkgconfig")
endforeach()
string(REPLACE ";" ":" _quillmarsh_pc "${_quillmarsh_pc}")
set(ENV{PKG_CONFIG_LIBDIR} "${_quillmarsh_pc}")
set(ENV{PKG_CONFIG_PATH} "")
