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
    ((bits == 64)) || WINELOADER=/usr/lib/wine/wine
}

loader_runs() { "$WINELOADER" --version &>/dev/null; }

# Where the kernel refuses 32-bit code, runs this script again with arguments $@ in a namespace that hands such code to
# an emulator. Nothing outside the namespace changes.
ensure_32_bit_execution() {
    if [[ ${WORDLOOM_EMULATED:-} ]]; then
        register_emulator || fail "32-BIT PROGRAMS CANNOT RUN HERE: the kernel refuses both them and an emulator"
        return
    fi
    require_packages wine wine64 wine32:i386 xvfb fonts-wine fonts-liberation
    if loader_runs; then return; fi
    require_packages qemu-user
    unshare -Urm true || fail "32-BIT PROGRAMS CANNOT RUN HERE: the kernel refuses both them and user namespaces"
    WORDLOOM_EMULATED=1 exec unshare -Urm "$0" "$@"
}

register_emulator() {
    local magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
    local mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
    export QEMU_RESERVED_VA=0x82000000 # Wine hangs with other sizes.
    mkdir -p "$session/binfmt" &&
        mount -t binfmt_misc none "$session/binfmt" &&
        echo ":i386:M::$magic:$mask:$(command -v qemu-i386):" >"$session/binfmt/register"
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
quietly() { WINEDEBUG=-all timeout 600 "$WINELOADER" "$@" </dev/null &>>"$session/log" 9>&-; }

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
    quietly wineboot
}

stop_session() {
    session_is_up || return 0
    "$WINESERVER" --kill || true
    flock "$session/running" true
}

# A server that still holds the session but whose display file has gone serves no program, and a new one would wait
# for it for ever: it is ended first.
end_headless_server() {
    flock --nonblock "$session/running" true && return 0
    "$WINESERVER" --kill || true
    flock "$session/running" true
}

fill_prefix() {
    rm -rf "$WINEPREFIX"
    boot &&
        cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts" &&
        quietly regedit /S "$root/scripts/lib/prefix.reg"
}

# The first boot sometimes fails under emulation.
create_prefix() {
    require_packages wine wine64 xvfb fonts-wine fonts-liberation
    say "Creating the Wine prefix in ${session#"$root"/} (once; 15 seconds, or 3 minutes when emulated)"
    for _ in 1 2 3; do
        stop_session
        if fill_prefix; then
            stop_session # Fonts are read when the server starts.
            touch "$session/ready"
            return
        fi
    done
    fail "the Wine prefix could not be made; see $session/log"
}

start_session() {
    mkdir -p "$session"
    {
        flock 9
        [[ -f $session/ready ]] || create_prefix
        session_is_up || { end_headless_server && boot; }
    } 9>"$session/starting"
    join_display
}
