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
  -DSNAKES_WERROR=${SNAKES_WERROR})
if(CMAKE_CXX_COMPILER_LAUNCHER)
  list(APPEND snakes_win32_args -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
ExternalProject_Add(snakes_win32
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/src/win32
  BINARY_DIR ${SNAKES_WIN32_DIR}
  CMAKE_ARGS ${snakes_win32_args}
  INSTALL_COMMAND ""
  # The sub-build knows its own sources: let it decide what is out of date.
  BUILD_ALWAYS ON)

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
endif()
