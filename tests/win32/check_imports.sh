#!/usr/bin/env bash
# The saver and its test helpers need nothing beyond the DLLs every Windows
# ships: a C++ runtime DLL (libstdc++, libgcc, winpthread) among the imports
# would stop it on a machine without mingw-w64.
# Usage: check_imports.sh FILE...
set -u
objdump="$(command -v x86_64-w64-mingw32-objdump || command -v objdump)"
allowed="ADVAPI32.dll GDI32.dll KERNEL32.dll USER32.dll WINMM.dll ole32.dll msvcrt.dll"
status=0
for f in "$@"; do
    [ -f "$f" ] || { echo "FAIL: $f is missing"; status=1; continue; }
    while read -r dll; do
        case " $allowed " in
            *" $dll "*) ;;
            *) echo "FAIL: $(basename "$f") imports $dll"; status=1 ;;
        esac
    done < <("$objdump" -p "$f" | sed -n 's/^[[:space:]]*DLL Name: //p')
done
[ "$status" = 0 ] && echo "imports: system DLLs only"
exit "$status"
