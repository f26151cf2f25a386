# The Windows screen saver SnakesLadders.scr, cross-built with mingw-w64 as a
# sub-build of its own (src/win32, with cmake/mingw-w64.cmake) whenever the
# cross compiler is installed; and its tests under Wine, when Wine and Xvfb
# are there too. The .scr, its sound folder and the test helpers end up in
# <build>/win32.
find_program(SNAKES_MINGW_CXX NAMES x86_64-w64-mingw32-g++-posix)
if(NOT SNAKES_MINGW_CXX)
  message(STATUS "mingw-w64 not found: SnakesLadders.scr is not built")
  return()
endif()

include(ExternalProject)
set(SNAKES_WIN32_DIR ${PROJECT_BINARY_DIR}/win32)
set(snakes_win32_args
  -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64.cmake
  -DCMAKE_BUILD_TYPE=Release
  -DSNAKES_WERROR=${SNAKES_WERROR}
  -DSNAKES_BENCH=${SNAKES_BENCH}
  -DSNAKES_WIN32_TEST_HELPERS=${SNAKES_TESTS})
if(CMAKE_CXX_COMPILER_LAUNCHER)
  list(APPEND snakes_win32_args -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
ExternalProject_Add(snakes_win32
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/src/win32
  BINARY_DIR ${SNAKES_WIN32_DIR}
  CMAKE_ARGS ${snakes_win32_args}
  INSTALL_COMMAND ""
  # The sub-build knows its own sources: let it decide what is out of date.
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${SNAKES_WIN32_DIR}/SnakesLadders.scr)

# The release files for Windows, in <build>/win32-dist: a zip with the .scr,
# its sound folder, the licence and a README, and, when NSIS is installed,
# the installer (resources/package/windows/SnakesLadders.nsi).
set(SNAKES_WIN32_DIST ${PROJECT_BINARY_DIR}/win32-dist)
set(snakes_win_base SnakesLadders-${SNAKES_VERSION}-win64)
set(snakes_win_stage ${SNAKES_WIN32_DIST}/${snakes_win_base})
set(snakes_win_pkg ${PROJECT_SOURCE_DIR}/resources/package/windows)
configure_file(${snakes_win_pkg}/README.txt ${PROJECT_BINARY_DIR}/win32-readme.txt @ONLY)
file(GLOB snakes_sound_files ${PROJECT_SOURCE_DIR}/resources/sound/*.wav)
add_custom_command(OUTPUT ${SNAKES_WIN32_DIST}/${snakes_win_base}.zip
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${snakes_win_stage}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${snakes_win_stage}/sound
  COMMAND ${CMAKE_COMMAND} -E copy ${SNAKES_WIN32_DIR}/SnakesLadders.scr ${snakes_win_stage}/
  COMMAND ${CMAKE_COMMAND} -E copy ${snakes_sound_files} ${snakes_win_stage}/sound/
  # Text files as Windows' Notepad expects them, with CR LF.
  COMMAND sed -e "s/$/\r/" ${PROJECT_SOURCE_DIR}/LICENSE > ${snakes_win_stage}/LICENSE.txt
  COMMAND sed -e "s/$/\r/" ${PROJECT_BINARY_DIR}/win32-readme.txt > ${snakes_win_stage}/README.txt
  COMMAND ${CMAKE_COMMAND} -E chdir ${SNAKES_WIN32_DIST}
          ${CMAKE_COMMAND} -E tar cf ${snakes_win_base}.zip --format=zip ${snakes_win_base}
  DEPENDS ${SNAKES_WIN32_DIR}/SnakesLadders.scr ${snakes_sound_files} ${PROJECT_SOURCE_DIR}/LICENSE
          ${PROJECT_BINARY_DIR}/win32-readme.txt
  VERBATIM)
set(snakes_win_outputs ${SNAKES_WIN32_DIST}/${snakes_win_base}.zip)
find_program(SNAKES_MAKENSIS NAMES makensis)
if(SNAKES_MAKENSIS)
  set(snakes_setup ${SNAKES_WIN32_DIST}/SnakesLadders-${SNAKES_VERSION}-setup.exe)
  add_custom_command(OUTPUT ${snakes_setup}
    COMMAND ${SNAKES_MAKENSIS} -V2 -DVERSION=${SNAKES_VERSION} -DSTAGE=${snakes_win_stage}
            -DICON=${PROJECT_SOURCE_DIR}/resources/pictures/icon.ico -DOUTFILE=${snakes_setup}
            ${snakes_win_pkg}/SnakesLadders.nsi
    DEPENDS ${SNAKES_WIN32_DIST}/${snakes_win_base}.zip ${snakes_win_pkg}/SnakesLadders.nsi
            ${snakes_win_pkg}/uninstall_entry.nsh
    VERBATIM)
  list(APPEND snakes_win_outputs ${snakes_setup})
else()
  message(STATUS "NSIS not found: the Windows installer is not built")
endif()
add_custom_target(snakes_win32_dist ALL DEPENDS ${snakes_win_outputs})
add_dependencies(snakes_win32_dist snakes_win32)

if(SNAKES_TESTS)
  add_test(NAME win32.imports
           COMMAND ${PROJECT_SOURCE_DIR}/tests/win32/check_imports.sh
                   ${SNAKES_WIN32_DIR}/SnakesLadders.scr
                   ${SNAKES_WIN32_DIR}/test-helpers/password.cpl)
  set_tests_properties(win32.imports PROPERTIES PASS_REGULAR_EXPRESSION "system DLLs only")
endif()

find_program(SNAKES_WINE NAMES wine)
find_program(SNAKES_XVFB NAMES Xvfb)
if(SNAKES_TESTS AND SNAKES_WINE AND SNAKES_XVFB)
  add_test(NAME win32.wine
           COMMAND ${PROJECT_SOURCE_DIR}/tests/win32/run_wine_tests.sh ${SNAKES_WIN32_DIR})
  set_tests_properties(win32.wine PROPERTIES TIMEOUT 400
                       PASS_REGULAR_EXPRESSION "all Wine cases passed")
  if(SNAKES_MAKENSIS)
    add_test(NAME win32.installer
             COMMAND ${PROJECT_SOURCE_DIR}/tests/win32/installer_wine.sh ${snakes_setup})
    set_tests_properties(win32.installer PROPERTIES TIMEOUT 300 PASS_REGULAR_EXPRESSION "PASS: installer")
  endif()
endif()
