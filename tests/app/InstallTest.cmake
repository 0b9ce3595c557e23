# Installs the build into a fresh prefix and runs the installed game's screenshot command: it
# must find the data it was installed with, not the source tree's.
#   cmake -DBUILD=<build dir> -DPREFIX=<empty prefix> -P InstallTest.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
foreach(f bin/hexpop share/hexpop/data/project.json share/applications/hexpop.desktop
          share/icons/hicolor/scalable/apps/hexpop.svg)
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
execute_process(COMMAND "${PREFIX}/bin/hexpop" screenshot --scene game --level 1 --out "${PREFIX}/shot.png" --verbose
                WORKING_DIRECTORY "${PREFIX}" RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT status EQUAL 0 OR NOT EXISTS "${PREFIX}/shot.png")
  message(FATAL_ERROR "the installed screenshot failed (${status}): ${err}")
endif()
string(FIND "${err}" "data folder ${PREFIX}/share/hexpop/data" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed game did not use its installed data: ${err}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
