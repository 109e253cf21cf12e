#!/bin/bash
# The Debian package as installed at /usr: its desktop entry and metainfo
# validated, its manual page found, its almanac run, its window's class
# matched to the entry under Xvfb; and a make install staged with DESTDIR
# over it, then make uninstall, which must leave every file of the package
# as the package has it.
#   installed_package_test.sh [--lay-over-usr] UNPACKED SOURCE_DIR BUILD_DIR
# UNPACKED holds the package's files (dpkg-deb -x). With --lay-over-usr
# they are laid over /usr first, in an overlay whose changes go to a
# temporary folder: run so in a private mount namespace, it installs and
# changes nothing on the machine. Without it, the package is installed already.
lay_over_usr=false
[ "$1" = --lay-over-usr ] && { lay_over_usr=true; shift; }
unpacked=$1
source=$2
build=$3
. "$(dirname "$0")/lib.sh"

# The keymaps that Xvfb compiles go to a temporary folder too. (-n: the
# mounts are written into no table of the machine's, /run/mount.)
if $lay_over_usr; then
    mkdir -p "$work/usr-changes" "$work/usr-overlay" "$work/xkb"
    mount -n -t overlay overlay \
        -o "lowerdir=$unpacked/usr:/usr,upperdir=$work/usr-changes,workdir=$work/usr-overlay" /usr ||
        { echo "FAIL: cannot lay the package over /usr" >&2; exit 1; }
    mounted=(/usr)
    mount -n --bind "$work/xkb" /var/lib/xkb 2>/dev/null && mounted+=(/var/lib/xkb)
    leave_mounts() { local point; for point in "${mounted[@]}"; do umount -n "$point"; done; }
    at_exit+=(leave_mounts)
fi

# Its desktop entry and metainfo, as installed: no hint, no warning.
desktop=/usr/share/applications/org.veltrano.veltrano.desktop
validation=$(desktop-file-validate "$desktop" 2>&1); status=$?
check "desktop-file-validate: no error nor hint (${validation:-no output})" test "$status" -eq 0 -a -z "$validation"
metainfo=/usr/share/metainfo/org.veltrano.veltrano.metainfo.xml
validation=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1); status=$?
echo "appstreamcli validate --pedantic --no-net:"; echo "$validation"
check "appstreamcli accepts the installed metainfo" test "$status" -eq 0
notes=$(grep -E '^[EWP]:' <<<"$validation")
check "appstreamcli --pedantic has no error, warning or pedantic note (${notes:-none})" test -z "$notes"
check "man finds veltrano(1)" test "$(man -w veltrano 2>/dev/null)" = /usr/share/man/man1/veltrano.1.gz

home="$work/home"
mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
user_env=(env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/runtime" TZ=UTC LC_ALL=C.UTF-8)
"${user_env[@]}" veltrano-almanac --date 2024-03-20 --place Roma >"$work/almanac.log" 2>&1; status=$?
check "the installed veltrano-almanac finds the installed places (status $status)" test "$status" -eq 0

# The running window's class, as Xvfb's clients see it, is the desktop
# entry's StartupWMClass: docks match the window to its launcher by it.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
check "the desktop entry names the window's class" test -n "$wm_class"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
started+=("$xvfb")
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(head -n 1 "$work/display")
"${user_env[@]}" DISPLAY="$display" QT_QPA_PLATFORM=xcb /usr/bin/veltrano >"$work/veltrano.log" 2>&1 &
program=$!  # env execs the program: this is its id
started+=("$program")
# The window shown: titled Veltrano, or "Veltrano — " and the hour now, and
# mapped (Qt's leader window has the title too, but is never shown).
shown_window() {
    local id
    for id in $(DISPLAY="$display" xwininfo -root -children 2>/dev/null |
                awk 'index($2, "\"Veltrano") == 1 {print $1}'); do
        DISPLAY="$display" xwininfo -id "$id" | grep -q 'Map State: IsViewable' && { echo "$id"; return; }
    done
}
window=""
for _ in $(seq 200); do
    window=$(shown_window)
    [ -n "$window" ] || ! kill -0 "$program" 2>/dev/null && break
    sleep 0.1
done
class=$([ -n "$window" ] && DISPLAY="$display" xprop -id "$window" WM_CLASS)
echo "$class"
check "the window's WM_CLASS class is the entry's StartupWMClass $wm_class ($class)" \
    test "$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$class")" = "$wm_class"

# make install staged with DESTDIR over the installed package, then make
# uninstall without it and with it: the package's files stay as it has them.
stage="$work/stage"
package_files() { (cd "$unpacked" && find . -type f | sed 's/^\.//' | sort); }
changed_package_files() {
    local file
    package_files | while IFS= read -r file; do cmp -s "$unpacked$file" "$file" || echo "$file"; done
}
make_here() { quietly make -s -C "$source" BUILD="$build" PREFIX=/usr "$@"; }
check "the package's files are in place" test -z "$(changed_package_files)"
check "make install PREFIX=/usr DESTDIR=stage" make_here install DESTDIR="$stage"
check "make uninstall PREFIX=/usr" make_here uninstall
changed=$(changed_package_files | tr '\n' ' ')
check "make uninstall left every file of the package (missing or changed: ${changed:-none})" \
    test -z "$changed"
check "make uninstall PREFIX=/usr DESTDIR=stage" make_here uninstall DESTDIR="$stage"
check "the staged copy is gone (left: $(cd "$stage" 2>/dev/null && find . -type f | head -n 3 | tr '\n' ' '))" \
    test -z "$(find "$stage" -type f 2>/dev/null)"
check "and the package's files are still in place" test -z "$(changed_package_files)"

for f in "$work"/*.log; do [ -s "$f" ] && [ "$failures" -gt 0 ] && { echo "--- $f"; cat "$f"; }; done
finish
