# shellcheck shell=bash disable=SC2154
# A Wine session of the project's own: a prefix, a virtual display and a server, all under build/.

readonly idle_seconds=600

# Points the environment at the session for programs of 32 or 64 bits.
select_session() {
    bits=$1
    session=$root/build/wine$bits
    export WINEPREFIX=$session/prefix WINEARCH=win$bits
    export WINESERVER=/usr/lib/wine/wineserver64 WINELOADER=/usr/lib/wine/wine64
    export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    export LC_ALL=C.UTF-8
}

session_is_up() { [[ -s $session/display ]] && ! flock --nonblock "$session/running" true; }

# Keeps the display for as long as the server runs, which ends by itself when no program has run for a while.
serve() {
    exec </dev/null &>"$session/log" 8>"$session/running" 9>&-
    flock 8
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$session/display" 8>&- &
    "$WINESERVER" --foreground --persistent=$idle_seconds 8>&- || true
    rm -f "$session/display"
    kill $!
}

join_display() {
    DISPLAY=:$(<"$session/display")
    export DISPLAY
}

# Wine's background processes inherit the output of the first program, and would hold a caller's pipe open.
boot() {
    mkdir -p "$WINEPREFIX"
    rm -f "$session/display"
    (
        set -m # A process group of its own, which outlives an interrupt or a time limit of the caller.
        serve &
    )
    for _ in {1..300}; do [[ -s $session/display ]] || sleep 0.1; done
    [[ -s $session/display ]] || fail "the display did not start; see $session/log"
    join_display
    WINEDEBUG=-all timeout 240 "$WINELOADER" wineboot </dev/null &>>"$session/log" 9>&-
}

stop_session() {
    session_is_up || return 0
    "$WINESERVER" --kill || true
    flock "$session/running" true
}

create_prefix() {
    require_packages wine wine64 xvfb fonts-wine fonts-liberation
    say "Creating the Wine prefix in ${session#"$root"/} (once; about 15 seconds)"
    stop_session
    rm -rf "$WINEPREFIX"
    boot
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts"
    "$WINELOADER" regedit /S "$root/scripts/lib/prefix.reg" &>>"$session/log" 9>&-
    stop_session # Fonts are read when the server starts.
    touch "$session/ready"
}

start_session() {
    mkdir -p "$session"
    {
        flock 9
        [[ -f $session/ready ]] || create_prefix
        session_is_up || boot
    } 9>"$session/starting"
    join_display
}
