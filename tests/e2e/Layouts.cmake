# The desktop's icon and menu entry go under share/ of the prefix, where
# desktops look, in the usual layout and in Debian's games one
# (bin -> games, share -> share/games) alike. Each layout is configured
# afresh and only its desktop files are installed.
#   cmake -DSOURCE=<source dir> -DWORK=<scratch dir> -DCONTENT=<the build's content>
#         -DGENERATOR=<generator> -DCC=<c compiler> -DCXX=<c++ compiler> -P Layouts.cmake
cmake_minimum_required(VERSION 3.25) # IN_LIST
unset(ENV{DESTDIR})
file(REMOVE_RECURSE ${WORK})
set(icon share/icons/hicolor/256x256/apps/kzq.png)
set(entry share/applications/kzq.desktop)
foreach(layout "usual|bin|share" "games|games|share/games")
  string(REPLACE "|" ";" layout "${layout}")
  list(GET layout 0 name)
  list(GET layout 1 bindir)
  list(GET layout 2 datadir)
  set(build ${WORK}/${name}/build)
  set(prefix ${WORK}/${name}/prefix)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${build} -G ${GENERATOR} -DCMAKE_C_COMPILER=${CC}
                          -DCMAKE_CXX_COMPILER=${CXX} -DKZQ_BUILD_TESTS=OFF -DCMAKE_INSTALL_BINDIR=${bindir}
                          -DCMAKE_INSTALL_DATADIR=${datadir}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: configuring failed (${rc}):\n${out}${err}")
  endif()
  # the icon is drawn by the build; this layout's build never ran, so it gets the test build's
  file(COPY ${CONTENT}/Images/kzq_icon.png DESTINATION ${build}/content/Images)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${build} --component desktop --prefix ${prefix}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: cmake --install failed (${rc}):\n${out}${err}")
  endif()
  file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
  list(SORT installed)
  set(expected ${icon} ${entry} share/metainfo/kzq.metainfo.xml)
  list(SORT expected)
  if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "${name}: the desktop files went to ${installed}, not ${expected}")
  endif()
  file(STRINGS ${prefix}/${entry} lines)
  if(NOT "Exec=\"${prefix}/${bindir}/kzq\"" IN_LIST lines)
    message(FATAL_ERROR "${name}: ${entry} does not start ${prefix}/${bindir}/kzq:\n${lines}")
  endif()
  find_program(validate desktop-file-validate)
  if(validate)
    execute_process(COMMAND ${validate} ${prefix}/${entry} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${name}: ${entry} does not validate:\n${out}${err}")
    endif()
  endif()
endforeach()
