# The floors of the program as the build holds them: one library per folder, named tessalum_ and the
# folder with "/" as "_" (tessalum_platform_pc), built from the folder's own *.cpp files. Folders are
# listed from the bottom up, and a folder names only folders listed before it, so there is no circle.
#
#   PUBLIC   folders its headers include: whoever uses the folder sees them too
#   PRIVATE  folders only its .cpp files include
#   SYSTEM   posix: may include POSIX headers; curses: the curses headers (both only in platform/);
#            a header's name (name.h): that header; without it a folder includes C++ standard
#            headers (and compiler intrinsics) alone
#
# A folder may include its own headers and those of the folders it names, and through a PUBLIC entry
# of those what they name in turn; its include roots hold exactly these folders, and the include test
# (cmake/check_includes.cmake) reads this table to refuse any other include. Used by CMakeLists.txt and
# by that script alike; a new folder needs its line here.

macro(tessalum_layer folder)
  cmake_parse_arguments(_layer "" "" "PUBLIC;PRIVATE;SYSTEM" ${ARGN})
  list(APPEND TESSALUM_LAYERS ${folder})
  set(TESSALUM_LAYER_${folder}_PUBLIC ${_layer_PUBLIC})
  set(TESSALUM_LAYER_${folder}_PRIVATE ${_layer_PRIVATE})
  set(TESSALUM_LAYER_${folder}_SYSTEM ${_layer_SYSTEM})
endmacro()

set(TESSALUM_LAYERS)
# Text encodings (UTF-8, code page 437), below the terminal backend and the tools.
tessalum_layer(platform/text)
# The stand-in PC.
tessalum_layer(platform/dos      SYSTEM posix)
tessalum_layer(platform/pc       PUBLIC platform/dos)
tessalum_layer(platform/host     SYSTEM posix ansilove.h unzip.h)
tessalum_layer(platform/headless PUBLIC platform/pc)
tessalum_layer(platform/terminal PUBLIC platform/pc PRIVATE platform/text SYSTEM posix curses)
# Console and DOS services.
tessalum_layer(console           PUBLIC platform/pc)
tessalum_layer(dos               PUBLIC platform/dos platform/pc)
# The shared application layer and the application parts, which meet only in common/; the
# CHARACTER panel over the font store, and the FILE panel, which loads fonts, over both.
tessalum_layer(common            PUBLIC console dos)
tessalum_layer(editor            PUBLIC common)
tessalum_layer(font              PUBLIC common)
tessalum_layer(characters        PUBLIC font common)
tessalum_layer(panel             PUBLIC font common PRIVATE characters)
tessalum_layer(help              PUBLIC common)
# The foreign font formats with the glyph model, the pictures drawn of glyphs, the command-line
# tools, then the top floor.
tessalum_layer(formats           PUBLIC font common PRIVATE platform/host platform/text)
tessalum_layer(pictures          PUBLIC formats PRIVATE platform/host platform/text)
tessalum_layer(cli               PUBLIC pictures formats font common PRIVATE platform/host platform/text)
# The preview window: a text drawn in the font being built, laid out from its cut glyphs.
tessalum_layer(preview           PUBLIC formats common)
tessalum_layer(shell             PUBLIC preview editor font characters panel help common
                                 PRIVATE cli platform/host platform/terminal platform/text)

# The top-level folders the layers live in; every source file under them must be in a listed folder.
set(TESSALUM_LAYER_ROOTS platform console dos common editor font characters panel help formats pictures preview cli shell)

# Library target of a folder.
function(tessalum_layer_target out folder)
  string(REPLACE "/" "_" name "${folder}")
  set(${out} tessalum_${name} PARENT_SCOPE)
endfunction()

# The folders a folder shows to its users: itself and, through PUBLIC entries, what they show.
function(tessalum_layer_shown out folder)
  set(seen)
  set(queue ${folder})
  while(queue)
    list(POP_FRONT queue next)
    if(NOT next IN_LIST seen)
      list(APPEND seen ${next})
      list(APPEND queue ${TESSALUM_LAYER_${next}_PUBLIC})
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The folders whose headers a folder's files may include: its own and what each folder it names
# shows (as CMake passes include roots on).
function(tessalum_layer_visible out folder)
  set(seen ${folder})
  foreach(dependency ${TESSALUM_LAYER_${folder}_PUBLIC} ${TESSALUM_LAYER_${folder}_PRIVATE})
    tessalum_layer_shown(shown ${dependency})
    list(APPEND seen ${shown})
  endforeach()
  list(REMOVE_DUPLICATES seen)
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Checks the table itself: every named folder is listed earlier; an error message per fault.
function(tessalum_layer_table_faults out)
  set(faults)
  set(earlier)
  foreach(folder ${TESSALUM_LAYERS})
    foreach(dependency ${TESSALUM_LAYER_${folder}_PUBLIC} ${TESSALUM_LAYER_${folder}_PRIVATE})
      if(NOT dependency IN_LIST earlier)
        list(APPEND faults "layer table: ${folder} names ${dependency}, which is not listed below it")
      endif()
    endforeach()
    foreach(system ${TESSALUM_LAYER_${folder}_SYSTEM})
      if(system MATCHES "^(posix|curses)$" AND NOT folder MATCHES "^platform/")
        list(APPEND faults "layer table: only platform/ includes ${system} headers, not ${folder}")
      endif()
    endforeach()
    list(APPEND earlier ${folder})
  endforeach()
  set(${out} ${faults} PARENT_SCOPE)
endfunction()

# Every C++ source and header under the layer roots of SOURCE_DIR, relative to it.
function(tessalum_layer_files out source_dir)
  set(globs)
  foreach(root ${TESSALUM_LAYER_ROOTS})
    foreach(extension cpp h hpp cc inc)
      list(APPEND globs ${source_dir}/${root}/*.${extension})
    endforeach()
  endforeach()
  file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${source_dir} ${globs})
  list(SORT found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()
