# Sourced by the Wine test scripts: a virtual X display and a Wine prefix of
# their own, both removed again by wine_env_cleanup (an EXIT trap).
#   wine_env_start TMP   starts Xvfb (exports DISPLAY) and makes $TMP/prefix
#                        (exports WINEPREFIX); returns 1 with a message on failure
#   wine_reg ARGS...     `wine reg ARGS`, quietly

wine_env_xvfb=""

wine_env_cleanup() {
    [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null
    if [ -n "$wine_env_xvfb" ]; then
        kill -TERM "$wine_env_xvfb" 2>/dev/null
        for _ in $(seq 40); do kill -0 "$wine_env_xvfb" 2>/dev/null || break; sleep 0.05; done
        kill -9 "$wine_env_xvfb" 2>/dev/null
    fi
}

wine_reg() { wine reg "$@" >/dev/null 2>&1; }

wine_env_start() {
    local tmp="$1" n
    # DISPLAY first: every Wine command, wineboot and reg included, wants it.
    n=$((150 + $$ % 700))
    for _ in $(seq 20); do
        n=$((n + 1))
        [ -e "/tmp/.X${n}-lock" ] && continue
        Xvfb ":$n" -noreset -screen 0 1024x768x24 -nolisten tcp 2>>"$tmp/xvfb.log" &
        wine_env_xvfb=$!
        export DISPLAY=":$n"
        for _ in $(seq 100); do
            xdpyinfo >/dev/null 2>&1 && break
            kill -0 "$wine_env_xvfb" 2>/dev/null || break
            sleep 0.05
        done
        xdpyinfo >/dev/null 2>&1 && break
        kill -9 "$wine_env_xvfb" 2>/dev/null
        wine_env_xvfb=""
    done
    [ -n "$wine_env_xvfb" ] || { echo "FAIL: no virtual display"; return 1; }

    export WINEPREFIX="$tmp/prefix"
    export WINEDEBUG=-all
    export WINEARCH=win64
    # No sound devices (a cue then plays nothing, at once), no .NET or Gecko
    # installers.
    export WINEDLLOVERRIDES="winealsa.drv,winepulse.drv,wineoss.drv,winecoreaudio.drv=d;mscoree,mshtml="
    wineboot -i >/dev/null 2>&1 || { echo "FAIL: wineboot"; return 1; }
    wineserver -p 2>/dev/null   # one server for the whole run
    # Without a window manager, a managed window's end waits for one.
    wine_reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
    # Wine's own fonts, "MS Sans Serif" among them, where the prefix looks.
    if [ -d /usr/share/wine/fonts ]; then
        cp -n /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null
    fi
    return 0
}
