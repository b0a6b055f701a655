# The include test: every #include of every file in the library folders of SOURCE_DIR keeps to the
# layer table (cmake/layers.cmake). A quoted include names its own folder or one the folder may see;
# a header includes only what its folder shows through PUBLIC; an angle include is a C++ standard
# header unless the folder's SYSTEM entry allows POSIX, curses or that header by name. Every source
# file lies in a listed folder. Lists every fault and fails when there is one.
# Usage: cmake -DSOURCE_DIR=DIR -P check_includes.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=DIR -P check_includes.cmake")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)

set(standard_headers
  algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv chrono
  cinttypes climits clocale cmath codecvt compare complex concepts condition_variable coroutine
  csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype deque
  exception execution expected filesystem format forward_list fstream functional future
  initializer_list iomanip ios iosfwd iostream istream iterator latch limits list locale map memory
  memory_resource mutex new numbers numeric optional ostream queue random ranges ratio regex
  scoped_allocator semaphore set shared_mutex source_location span sstream stack stdexcept
  stop_token streambuf string string_view syncstream system_error thread tuple type_traits
  typeindex typeinfo unordered_map unordered_set utility valarray variant vector version)
set(curses_header "^(n?cursesw?/.*|n?curses\\.h|term\\.h|termcap\\.h|unctrl\\.h|panel\\.h|menu\\.h|form\\.h|eti\\.h)$")
# Compiler intrinsics (<emmintrin.h> and its kin) belong to no system.
set(intrinsics_header "^[a-z0-9]*intrin\\.h$")

tessalum_layer_table_faults(faults)
tessalum_layer_files(files ${SOURCE_DIR})
foreach(folder ${TESSALUM_LAYERS})
  tessalum_layer_visible(visible_${folder} ${folder})
  tessalum_layer_shown(shown_${folder} ${folder})
  string(REPLACE ";" ", " readable_${folder} "${visible_${folder}}")
endforeach()

foreach(file ${files})
  get_filename_component(folder ${file} DIRECTORY)
  if(NOT folder IN_LIST TESSALUM_LAYERS)
    list(APPEND faults "${file}: ${folder}/ is no folder of the layer table (cmake/layers.cmake)")
    continue()
  endif()
  set(header FALSE)
  if(file MATCHES "\\.(h|hpp|inc)$")
    set(header TRUE)
  endif()
  file(READ ${SOURCE_DIR}/${file} text)
  string(REGEX MATCHALL "(^|\n)[ \t]*#[ \t]*include[ \t]*[<\"][^>\"\n]*[>\"]" includes "${text}")
  foreach(include ${includes})
    string(REGEX REPLACE ".*include[ \t]*" "" named "${include}")
    string(SUBSTRING "${named}" 1 -1 path)
    string(REGEX REPLACE "[>\"]$" "" path "${path}")
    if(named MATCHES "^<")
      if(path MATCHES "${curses_header}")
        if(NOT "curses" IN_LIST TESSALUM_LAYER_${folder}_SYSTEM)
          list(APPEND faults "${file}: includes ${named}: only a folder marked SYSTEM curses uses curses")
        endif()
      elseif(path IN_LIST standard_headers OR path MATCHES "${intrinsics_header}"
             OR "posix" IN_LIST TESSALUM_LAYER_${folder}_SYSTEM OR path IN_LIST TESSALUM_LAYER_${folder}_SYSTEM)
      else()
        list(APPEND faults "${file}: includes ${named}: ${folder}/ includes only C++ standard headers (its SYSTEM entry in the layer table allows no other)")
      endif()
      continue()
    endif()
    if(path MATCHES "(^|/)\\.\\.?/")
      list(APPEND faults "${file}: includes ${named}: includes name a file from the top of the tree, without . or ..")
      continue()
    endif()
    get_filename_component(target ${path} DIRECTORY)
    if(target STREQUAL "")
      list(APPEND faults "${file}: includes ${named}: includes name a file from the top of the tree (${folder}/${path})")
    elseif(NOT target IN_LIST TESSALUM_LAYERS)
      list(APPEND faults "${file}: includes ${named}: ${target}/ is no library folder")
    elseif(NOT target IN_LIST visible_${folder})
      list(APPEND faults "${file}: includes ${named}: ${folder}/ may include only ${readable_${folder}}")
    elseif(header AND NOT target IN_LIST shown_${folder})
      list(APPEND faults "${file}: includes ${named}: a header of ${folder}/ passes ${target}/ on, so ${target} must be PUBLIC in the layer table")
    endif()
  endforeach()
endforeach()

if(faults)
  list(LENGTH faults count)
  foreach(fault ${faults})
    message(NOTICE "${fault}")
  endforeach()
  message(FATAL_ERROR "${count} include fault(s): see cmake/layers.cmake for the floors")
endif()
list(LENGTH files count)
message(STATUS "includes of ${count} files keep to the layer table")
