# The Debian package of the Linux saver, made by CPack from the install
# rules (cmake/install.cmake) of a build configured with the prefix /usr and
# the hack in /usr/libexec/xscreensaver (scripts/package does both):
#   cpack -G DEB --config BUILD/CPackConfig.cmake
# The package depends on what dpkg-shlibdeps finds the program linked to.
set(CPACK_PACKAGE_NAME "snakes-ladders")
set(CPACK_PACKAGE_VERSION "${SNAKES_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Snakes and Ladders authors")
set(CPACK_PACKAGE_CONTACT "${SNAKES_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "screen saver that plays snakes and ladders by itself")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)
# Installed as into / with DESTDIR, so that the install rules see the
# package's own prefix (/usr) and put the PAM service in /etc.
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGE_FILE_NAME "snakes-ladders_${SNAKES_VERSION}_amd64")
# Folders in the package are 0755 whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SNAKES_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "x11")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE "amd64")
set(CPACK_DEBIAN_FILE_NAME "snakes-ladders_${SNAKES_VERSION}_amd64.deb")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xscreensaver | mate-screensaver | xsecurelock")
# The synopsis is the summary above; this is the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Four computer characters play snakes and ladders: they roll once a second,
their tokens walk square by square with sound cues, ladders lift them and
snakes bring them down. When everyone is home a result panel shows the
places and counts down, and a new game begins.

It runs as an XScreenSaver hack, in the MATE screen saver and under
xsecurelock, can ask for the login password before it ends (through PAM),
and has an options dialog of its own (snakes-ladders /c).")
# The PAM service is a configuration file the administrator may change.
set(snakes_conffiles "${PROJECT_BINARY_DIR}/package/conffiles")
file(WRITE "${snakes_conffiles}" "/etc/pam.d/snakes-ladders\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${snakes_conffiles}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_GENERATOR "DEB")
include(CPack)
