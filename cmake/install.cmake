# Installation of the Linux saver, where Debian and the desktops look for it
# (all relative to the install prefix, after GNUInstallDirs):
#
#   bin/snakes-ladders                          the program
#   <hack folder>/snakes-ladders                a link to it, for XScreenSaver and xsecurelock
#   share/snakes-ladders/sound/                 the sound cues
#   <config folder>/snakes-ladders.xml          its description for xscreensaver-settings
#   share/applications/screensavers/            its entry for the MATE screen saver
#   share/applications/, share/metainfo/        the options' menu entry and AppStream data
#   share/icons/hicolor/<N>x<N>/apps/           the icon
#   share/man/man6/snakes-ladders.6.gz          the manual
#   share/doc/snakes-ladders/                   copyright and changelog
#   <sysconf>/pam.d/snakes-ladders              the PAM service
#
# `cmake --install BUILD --prefix DIR` honours DIR: a relative folder lies
# under the prefix, and only a folder given as an absolute path lies outside
# it. The PAM service follows GNUInstallDirs' rule for the system
# configuration folder, applied to the prefix of the install itself: /etc
# for the prefixes / and /usr, /etc/opt/X for /opt/X, else <prefix>/etc.
# DESTDIR is honoured everywhere.
#
# Every install adds what it made to install_manifest_all.txt in the build
# folder, with the folders it had to create; cmake/uninstall.cmake (the
# "uninstall" target) removes all of it, however many installs there were.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/version.cmake)

unset(SNAKES_XSCREENSAVER_HACKDIR CACHE)    # earlier names, with absolute
unset(SNAKES_XSCREENSAVER_CONFIGDIR CACHE)  # system folders as defaults
unset(SNAKES_PAM_DIR CACHE)
if(SNAKES_PAM_SERVICE_DIR STREQUAL "etc/pam.d")  # the earlier default, under the prefix
  unset(SNAKES_PAM_SERVICE_DIR CACHE)
endif()
set(SNAKES_XSCREENSAVER_HACK_DIR "${CMAKE_INSTALL_LIBEXECDIR}/xscreensaver" CACHE STRING
    "Where the link XScreenSaver starts goes (Debian's daemon: /usr/libexec/xscreensaver); relative: under the prefix")
set(SNAKES_XSCREENSAVER_CONFIG_DIR "${CMAKE_INSTALL_DATADIR}/xscreensaver/config" CACHE STRING
    "Where snakes-ladders.xml goes (xscreensaver-settings reads /usr/share/xscreensaver/config); relative: under the prefix")
set(SNAKES_PAM_SERVICE_DIR "pam.d" CACHE STRING
    "Where the PAM service file goes (PAM reads /etc/pam.d); relative: under the system configuration folder")

set(snakes_data "${CMAKE_INSTALL_DATADIR}/snakes-ladders")
set(snakes_doc "${CMAKE_INSTALL_DATADIR}/doc/snakes-ladders")
set(snakes_mate_dir "${CMAKE_INSTALL_DATADIR}/applications/screensavers")
set(snakes_app_id "org.snakesladders.SnakesLadders")
set(SNAKES_MAINTAINER "The Snakes and Ladders authors <snakes-ladders@example.org>")
set(snakes_gen "${PROJECT_BINARY_DIR}/install-files")

# The folder a relative install folder ends up in, for the manual's FILES.
function(snakes_full_dir var dir)
  if(IS_ABSOLUTE "${dir}")
    set(${var} "${dir}" PARENT_SCOPE)
  else()
    set(${var} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

# The PAM folder by GNUInstallDirs' rule for a given prefix (used at
# configure time for the manual, and again when installing).
set(snakes_pam_rule [=[
function(snakes_pam_dir var prefix dir)
  if(IS_ABSOLUTE "${dir}")
    set(${var} "${dir}" PARENT_SCOPE)
  elseif(prefix STREQUAL "/" OR prefix STREQUAL "/usr")
    set(${var} "/etc/${dir}" PARENT_SCOPE)
  elseif(prefix MATCHES "^/opt/")
    set(${var} "/etc${prefix}/${dir}" PARENT_SCOPE)
  else()
    set(${var} "${prefix}/etc/${dir}" PARENT_SCOPE)
  endif()
endfunction()
]=])
cmake_language(EVAL CODE "${snakes_pam_rule}")

# Files made from templates.
snakes_full_dir(SNAKES_FULL_DATA "${snakes_data}")
snakes_full_dir(SNAKES_FULL_HACK "${SNAKES_XSCREENSAVER_HACK_DIR}")
snakes_full_dir(SNAKES_FULL_XML "${SNAKES_XSCREENSAVER_CONFIG_DIR}")
snakes_full_dir(SNAKES_FULL_MATE "${snakes_mate_dir}")
snakes_pam_dir(SNAKES_FULL_PAM "${CMAKE_INSTALL_PREFIX}" "${SNAKES_PAM_SERVICE_DIR}")
configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/snakes-ladders.6
               ${snakes_gen}/snakes-ladders.6 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/${snakes_app_id}.metainfo.xml.in
               ${snakes_gen}/${snakes_app_id}.metainfo.xml @ONLY)
# The changelog's date is the release's, not the build's.
execute_process(COMMAND date -u -R -d "${SNAKES_RELEASE_DATE}"
                OUTPUT_VARIABLE SNAKES_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${PROJECT_SOURCE_DIR}/resources/package/changelog.in ${snakes_gen}/changelog @ONLY)

# Compressed the way Debian wants them: gzip -9, without name or time.
find_program(SNAKES_GZIP gzip REQUIRED)
foreach(name snakes-ladders.6 changelog)
  add_custom_command(OUTPUT ${snakes_gen}/${name}.gz
    COMMAND ${SNAKES_GZIP} -9nc ${snakes_gen}/${name} > ${snakes_gen}/${name}.gz
    DEPENDS ${snakes_gen}/${name} VERBATIM)
endforeach()
add_custom_target(snakes_install_files ALL
  DEPENDS ${snakes_gen}/snakes-ladders.6.gz ${snakes_gen}/changelog.gz)

# Every folder this install puts something in.
set(snakes_install_dirs "${CMAKE_INSTALL_BINDIR}" "${snakes_data}/sound" "${snakes_doc}"
    "${snakes_mate_dir}" "${CMAKE_INSTALL_DATADIR}/applications" "${CMAKE_INSTALL_DATADIR}/metainfo"
    "${CMAKE_INSTALL_MANDIR}/man6" "${SNAKES_XSCREENSAVER_HACK_DIR}" "${SNAKES_XSCREENSAVER_CONFIG_DIR}")
foreach(size 16 32 48 64 128 256)
  list(APPEND snakes_install_dirs "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()

# Notes the folders on the way to a folder that do not exist yet, so that
# the uninstall may take them away again.
set(snakes_note_new_folders [=[
function(snakes_note_new_folders dir)
  if(dir STREQUAL "")
    return()
  elseif(NOT IS_ABSOLUTE "${dir}")
    set(dir "${CMAKE_INSTALL_PREFIX}/${dir}")
  endif()
  while(NOT EXISTS "$ENV{DESTDIR}${dir}" AND NOT dir STREQUAL "/")
    list(APPEND snakes_created "${dir}")
    get_filename_component(dir "${dir}" DIRECTORY)
  endwhile()
  set(snakes_created "${snakes_created}" PARENT_SCOPE)
endfunction()
]=])

# Before anything is installed.
install(CODE "
  ${snakes_note_new_folders}
  set(snakes_created \"\")
  set(snakes_dirs [==[${snakes_install_dirs}]==])
  foreach(snakes_d IN LISTS snakes_dirs)
    snakes_note_new_folders(\"\${snakes_d}\")
  endforeach()
")

install(TARGETS snakes-ladders DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/sound/ DESTINATION ${snakes_data}/sound
        FILES_MATCHING PATTERN "*.wav")
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/snakes-ladders-screensaver.desktop
        DESTINATION ${snakes_mate_dir} RENAME snakes-ladders.desktop)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/${snakes_app_id}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${snakes_gen}/${snakes_app_id}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/pictures/hicolor/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME snakes-ladders.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/pictures/icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME snakes-ladders.png)
install(FILES ${snakes_gen}/snakes-ladders.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/resources/package/copyright ${snakes_gen}/changelog.gz
        DESTINATION ${snakes_doc})
if(NOT SNAKES_XSCREENSAVER_CONFIG_DIR STREQUAL "")
  install(FILES ${PROJECT_SOURCE_DIR}/resources/xscreensaver/snakes-ladders.xml
          DESTINATION ${SNAKES_XSCREENSAVER_CONFIG_DIR})
endif()

# The PAM service, in the folder the rule gives for this install's prefix.
if(NOT SNAKES_PAM_SERVICE_DIR STREQUAL "")
  install(CODE "
    ${snakes_pam_rule}
    snakes_pam_dir(snakes_pam \"\${CMAKE_INSTALL_PREFIX}\" \"${SNAKES_PAM_SERVICE_DIR}\")
    snakes_note_new_folders(\"\${snakes_pam}\")
    file(INSTALL DESTINATION \"\${snakes_pam}\" TYPE FILE
         RENAME snakes-ladders FILES \"${PROJECT_SOURCE_DIR}/src/qt/system/snakes-ladders.pam\")
  ")
endif()

# The hack's link is made when installing, where the prefix is known, and
# listed in the manifest with the files (like them, without DESTDIR). It is
# relative when the program and the link lie under the same prefix, so that
# the installed tree may move.
if(NOT SNAKES_XSCREENSAVER_HACK_DIR STREQUAL "")
  install(CODE "
    set(snakes_program \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/snakes-ladders\")
    if(IS_ABSOLUTE \"${CMAKE_INSTALL_BINDIR}\")
      set(snakes_program \"${CMAKE_INSTALL_BINDIR}/snakes-ladders\")
    endif()
    set(snakes_dir \"${SNAKES_XSCREENSAVER_HACK_DIR}\")
    set(snakes_target \"\${snakes_program}\")
    if(NOT IS_ABSOLUTE \"\${snakes_dir}\")
      set(snakes_dir \"\${CMAKE_INSTALL_PREFIX}/\${snakes_dir}\")
      if(NOT IS_ABSOLUTE \"${CMAKE_INSTALL_BINDIR}\")
        file(RELATIVE_PATH snakes_target \"\${snakes_dir}\" \"\${snakes_program}\")
      endif()
    endif()
    set(snakes_link \"\$ENV{DESTDIR}\${snakes_dir}/snakes-ladders\")
    message(STATUS \"Installing: \${snakes_link} -> \${snakes_target}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${snakes_dir}\")
    file(CREATE_LINK \"\${snakes_target}\" \"\${snakes_link}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${snakes_dir}/snakes-ladders\")
  ")
endif()

# After everything: this install's files and new folders join the running
# list the uninstall reads. A packaging run (DESTDIR) keeps no list.
install(CODE "
  if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
    set(snakes_all \"${PROJECT_BINARY_DIR}/install_manifest_all.txt\")
    set(snakes_lines \"\")
    foreach(snakes_f IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
      string(APPEND snakes_lines \"file \${snakes_f}\\n\")
    endforeach()
    foreach(snakes_d IN LISTS snakes_created)
      string(APPEND snakes_lines \"folder \${snakes_d}\\n\")
    endforeach()
    file(APPEND \"\${snakes_all}\" \"\${snakes_lines}\")
  endif()
")

add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${PROJECT_BINARY_DIR}/install_manifest_all.txt
          -P ${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake
  COMMENT "Removing everything the installs from this build made")
