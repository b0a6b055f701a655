# The include test's own test: one-file trees over the real layer table, each either passing or
# failing with the fault it shows.
# Usage: cmake -DSOURCE_DIR=TOP -DWORK_DIR=SCRATCH -P include_check_test.cmake
cmake_minimum_required(VERSION 3.25)

# Case: name | file | its lines (\n between) | "" to pass, else a piece of the expected fault
set(cases
  "floor below through common|editor/a.h|#include \"console/screen_cells.h\"\n#include \"common/x.h\"\n#include <vector>|"
  "sideways|editor/a.cpp|#include \"font/font_store.h\"|editor/a.cpp: includes \"font/font_store.h\": editor/ may include only"
  "upwards|common/a.cpp|#  include \"editor/grid.h\"|common/a.cpp: includes \"editor/grid.h\""
  "a PRIVATE folder is not passed on|cli/a.cpp|#include \"platform/terminal/terminal_host.h\"|cli/ may include only"
  "a PRIVATE folder in a source file|shell/a.cpp|#include \"platform/terminal/terminal_host.h\"|"
  "a PRIVATE folder in a header|shell/a.h|#include \"platform/terminal/terminal_host.h\"|platform/terminal must be PUBLIC"
  "POSIX outside platform|console/a.cpp|#include <unistd.h>|console/a.cpp: includes <unistd.h>: console/ includes only C++ standard headers"
  "POSIX in a posix folder|platform/dos/a.cpp|#include <sys/stat.h>\n#include <unistd.h>|"
  "curses outside the terminal|platform/dos/a.cpp|#include <curses.h>|only a folder marked SYSTEM curses"
  "curses in the terminal|platform/terminal/a.cpp|#include <curses.h>\n#include <term.h>|"
  "intrinsics anywhere|help/a.cpp|#include <emmintrin.h>|"
  "a folder not in the table|editor/parts/a.h|#include <string>|editor/parts/ is no folder of the layer table"
  "a file outside every folder|platform/a.cpp|#include <string>|platform/ is no folder of the layer table"
  "a test folder from the program|panel/a.cpp|#include \"tests/support/rig.h\"|tests/support/ is no library folder"
  "a relative path|editor/a.h|#include \"../font/font_store.h\"|without . or .."
  "a bare name|editor/a.h|#include \"grid.h\"|from the top of the tree")

set(failures)
foreach(case ${cases})
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 file)
  list(GET fields 2 lines)
  list(LENGTH fields count)
  set(expected "")
  if(count GREATER 3)
    list(GET fields 3 expected)
  endif()
  set(tree ${WORK_DIR}/include_check_case)
  file(REMOVE_RECURSE ${tree})
  string(REPLACE "\\n" "\n" text "// fixture\n${lines}\n")
  file(WRITE ${tree}/${file} "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${SOURCE_DIR}/cmake/check_includes.cmake
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expected STREQUAL "")
    if(NOT status EQUAL 0)
      list(APPEND failures "${name}: expected to pass, failed with:\n${err}")
    endif()
  else()
    string(FIND "${err}" "${expected}" at)
    if(status EQUAL 0 OR at EQUAL -1)
      list(APPEND failures "${name}: expected a failure naming '${expected}', got status ${status}:\n${err}")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR}/include_check_case)

if(failures)
  foreach(failure ${failures})
    message(NOTICE "${failure}")
  endforeach()
  message(FATAL_ERROR "the include check misjudged some cases")
endif()
