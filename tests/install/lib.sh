# Shared by the install tests: failures, a temporary folder, and an install
# of the build into a DESTDIR.

set -u
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
check() { local what=$1; shift; if "$@"; then echo "ok: $what"; else fail "$what"; fi; }
finish() { if [ "$failures" -eq 0 ]; then echo "all passed"; exit 0; else echo "$failures failed" >&2; exit 1; fi; }

work=$(mktemp -d)
chmod 755 "$work"  # other users (the unprivileged runs) go through it
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT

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
quietly() { "$@" >"$work/quietly.log" 2>&1 || { cat "$work/quietly.log" >&2; return 1; }; }
