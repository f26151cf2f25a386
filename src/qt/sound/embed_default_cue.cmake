# Writes OUTPUT, a C++ source file that holds the bytes of INPUT (the default
# cue) and gives them through snakes::qt::defaultCueWave().
# Run as: cmake -DINPUT=... -DOUTPUT=... -P embed_default_cue.cmake
if(NOT INPUT OR NOT OUTPUT)
  message(FATAL_ERROR "embed_default_cue.cmake needs INPUT and OUTPUT")
endif()
file(READ "${INPUT}" hex HEX)
if(hex STREQUAL "")
  message(FATAL_ERROR "${INPUT} is empty or missing")
endif()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}" "// Generated from ${name} by embed_default_cue.cmake. Do not edit.
#include \"sound/default_cue.h\"

namespace snakes::qt {

namespace {

constexpr unsigned char kDefaultCue[] = {
    ${bytes}
};

}  // namespace

std::span<const unsigned char> defaultCueWave() { return kDefaultCue; }

}  // namespace snakes::qt
")
