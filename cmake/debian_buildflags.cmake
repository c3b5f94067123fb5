# Debian's hardening flags (dpkg-buildflags: fortify, the stack protector, relro
# and bindnow) for the optimised Linux builds, the one the Debian package is
# made from among them. Taken from dpkg-buildflags itself rather than written
# out, so the flags follow Debian's defaults. Left out of the sanitizer, fuzz
# and unoptimised builds: _FORTIFY_SOURCE needs optimisation and gets in the
# way of the address sanitizer's own checks of the same calls.
#
# Without Debian's -ffile-prefix-map and -fdebug-prefix-map (reproducible=
# -fixfilepath,-fixdebugpath): they hold the checkout's absolute path, so no
# two clones would share a ccache entry (tools/run-tests.sh), and the package's
# binary is stripped of the debugging data they are for.
find_program(QUILLMARSH_DPKG_BUILDFLAGS dpkg-buildflags)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING AND QUILLMARSH_DPKG_BUILDFLAGS
   AND NOT QUILLMARSH_SANITIZE AND NOT QUILLMARSH_FUZZ AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(quillmarsh_buildflags_default ON)
else()
  set(quillmarsh_buildflags_default OFF)
endif()
option(QUILLMARSH_DEBIAN_BUILDFLAGS "Build with Debian's hardening flags from dpkg-buildflags"
       ${quillmarsh_buildflags_default})

if(QUILLMARSH_DEBIAN_BUILDFLAGS)
  # CMake has no CPPFLAGS of its own: the preprocessor's flags join the compiler's.
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
              ${QUILLMARSH_DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    if(kind STREQUAL "LDFLAGS")
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
  endforeach()
endif()
