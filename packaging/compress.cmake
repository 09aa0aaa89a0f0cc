# waktu_compressed(TARGET OUT_VAR FILE...): a target, part of every build, that
# compresses each FILE (made in the build folder) to FILE.gz the way Debian
# keeps manual pages and changelogs; OUT_VAR gets the files to install. gzip
# -n leaves the name and time out, so the same text compresses the same.
# Without gzip the files are installed as they are.
find_program(WAKTU_GZIP gzip)
function(waktu_compressed target out_var)
  set(out "")
  foreach(file ${ARGN})
    if(WAKTU_GZIP)
      add_custom_command(OUTPUT ${file}.gz
        COMMAND ${WAKTU_GZIP} -9 -n -c ${file} > ${file}.gz
        DEPENDS ${file}
        VERBATIM)
      list(APPEND out ${file}.gz)
    else()
      list(APPEND out ${file})
    endif()
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${out})
  set(${out_var} ${out} PARENT_SCOPE)
endfunction()
