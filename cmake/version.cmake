# The one version number of the saver: the project's, used by --version, the
# Debian package, the Windows version resource and file names, and the
# AppStream release.
set(SNAKES_VERSION 1.0.1)
set(SNAKES_RELEASE_DATE 2026-12-13)
