# Fails, naming each file and line, when a file includes upward:
#   - the engine including anything of the game (src/);
#   - a subsystem including app/, the composition root;
#   - game/, the shared room below the subsystems, including any subsystem.
# Run as: cmake -DROOT=<source dir> -P include_rules.cmake
cmake_minimum_required(VERSION 3.20)

file(GLOB entries LIST_DIRECTORIES true RELATIVE "${ROOT}/src" "${ROOT}/src/*")
set(rooms "")
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${ROOT}/src/${entry}")
    list(APPEND rooms "${entry}")
  endif()
endforeach()
list(JOIN rooms "|" roomAlternatives)

set(faults "")
# Appends a fault for every include of `file` that matches `forbidden`.
function(checkIncludes file forbidden why)
  file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    if(line MATCHES "\"(${forbidden})/")
      list(APPEND faults "${file}: ${line} (${why})")
    endif()
  endforeach()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE engineFiles RELATIVE "${ROOT}" "${ROOT}/engine/*.h" "${ROOT}/engine/*.cpp")
foreach(f IN LISTS engineFiles)
  checkIncludes("${f}" "${roomAlternatives}" "the engine knows nothing of the game")
endforeach()

file(GLOB_RECURSE gameFiles RELATIVE "${ROOT}" "${ROOT}/src/*.h" "${ROOT}/src/*.cpp")
list(REMOVE_ITEM rooms app game)
list(JOIN rooms "|" subsystemAlternatives)
foreach(f IN LISTS gameFiles)
  if(f MATCHES "^src/app/")
    continue()
  endif()
  checkIncludes("${f}" "app" "only app/ includes app/")
  if(f MATCHES "^src/game/")
    checkIncludes("${f}" "${subsystemAlternatives}" "game/ lies below every subsystem")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n" report)
  message(FATAL_ERROR "Includes that point upward:\n${report}")
endif()
list(LENGTH gameFiles gameCount)
list(LENGTH engineFiles engineCount)
message(STATUS "include rules hold in ${engineCount} engine and ${gameCount} game files")
