include_guard(GLOBAL)

# Settings every build of the project shares (the Linux build, the Windows
# cross-build in src/win32 and the fuzzers in fuzz/): the language standard,
# the default build type, the warnings, and the sound folder that lies beside
# every executable that plays cues.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE ${SNAKES_DEFAULT_BUILD_TYPE} CACHE STRING "Build type" FORCE)
endif()

option(SNAKES_WERROR "Treat warnings as errors" OFF)
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wall> $<$<COMPILE_LANGUAGE:CXX>:-Wextra>)
if(SNAKES_WERROR)
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Werror>)
endif()
# GCC 12 reports a false overlap in "text" + std::string at -O2 and above
# (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict>)
endif()

set(SNAKES_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
get_filename_component(SNAKES_ROOT ${SNAKES_ROOT} ABSOLUTE)

# The sound cues, copied into a "sound" folder beside the target's file.
function(snakes_sound_folder_beside target)
  file(GLOB waves ${SNAKES_ROOT}/resources/sound/*.wav)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:${target}>/sound
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${waves} $<TARGET_FILE_DIR:${target}>/sound/)
endfunction()

# The pictures' file names in the order of their numbers
# (resources/pictures/pictures.txt), into the list `var`.
function(snakes_picture_files var)
  set(list_file ${SNAKES_ROOT}/resources/pictures/pictures.txt)
  file(STRINGS ${list_file} names REGEX "^[^#].*[.]png$")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file})
  set(${var} ${names} PARENT_SCOPE)
endfunction()
