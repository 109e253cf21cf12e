# Shared by the install tests: failures, a temporary folder, the programs a
# test starts in the background, and an install of the build into a DESTDIR.

set -u
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
check() { local what=$1; shift; if "$@"; then echo "ok: $what"; else fail "$what"; fi; }
finish() { if [ "$failures" -eq 0 ]; then echo "all passed"; exit 0; else echo "$failures failed" >&2; exit 1; fi; }

work=$(mktemp -d)
chmod 755 "$work"  # other users (the unprivileged runs) go through it

# The ids of the programs the test started in the background: started as a
# plain command (`command... &`, not a shell function, whose $! would be a
# subshell), each is its own id.
started=()
# When the test ends, however it ends: what it started is stopped, and its
# temporary folder goes. A test with more to undo adds a function to at_exit.
at_exit=()
cleanup() {
    local pid step
    for step in "${at_exit[@]}"; do "$step"; done
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
    chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"
}
trap cleanup EXIT

# install_into DIR: the build installed under /usr inside DIR.
install_into() {
    DESTDIR="$1" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
        { cat "$work/install.log" >&2; echo "FAIL: cmake --install" >&2; exit 1; }
}

# png_size FILE: "WIDTHxHEIGHT" from the PNG header.
png_size() {
    local w h
    w=$(od -An -tu1 -j16 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    h=$(od -An -tu1 -j20 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    echo "${w}x${h}"
}

# quietly COMMAND...: its output shown only when it fails.
# Whether the process stays up for the given seconds: it fails as soon as the
# process ends, and passes once the bound has gone by with it running.
stays_up() {
    local pid=$1 seconds=$2 tenths
    for tenths in $(seq $((seconds * 10))); do kill -0 "$pid" 2>/dev/null || return 1; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null
}
quietly() { "$@" >"$work/quietly.log" 2>&1 || { cat "$work/quietly.log" >&2; return 1; }; }
