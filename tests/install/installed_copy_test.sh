#!/bin/bash
# An installed copy used by a user who cannot write its folders: the stored
# files go to the user's data folder, and nowhere else.
#   installed_copy_test.sh BUILD_DIR WINDOW_DRIVER
# The window is driven by WINDOW_DRIVER, the window library with its error
# boxes printed, placed beside the installed programs so that it finds the
# files as they do; the installed veltrano is started as well. As root the
# programs run as nobody; otherwise as the current user, the install tree
# made read-only.
build=$1
driver=$2
. "$(dirname "$0")/lib.sh"

root="$work/root"
install_into "$root"
bin="$root/usr/bin"
cp "$driver" "$bin/window_driver"
chmod -R a-w "$root"

home="$work/home"
data="$home/data"  # XDG_DATA_HOME
mkdir -p "$home"
if [ "$(id -u)" -eq 0 ]; then
    chown nobody:nogroup "$home"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
else
    as_user=()
fi
# The user's environment, as a command's prefix: a home of its own, the
# offscreen window, a pinned zone and locale; the sanitizers' settings pass
# through.
user_env() {
    user_env=(env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$data" XDG_CONFIG_HOME="$home/config"
              XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen
              TZ=CET-1CEST,M3.5.0,M10.5.0/3 LC_ALL=C.UTF-8
              ${ASAN_OPTIONS+ASAN_OPTIONS="$ASAN_OPTIONS"} ${UBSAN_OPTIONS+UBSAN_OPTIONS="$UBSAN_OPTIONS"}
              ${LSAN_OPTIONS+LSAN_OPTIONS="$LSAN_OPTIONS"} "${as_user[@]}")
}
run() { user_env; "${user_env[@]}" "$@"; }
if [ "$(id -u)" -eq 0 ]; then
    check "the user cannot write the install folders" \
        test "$(run sh -c "touch '$bin/x' 2>/dev/null && echo writable")" = ""
    run mkdir -p "$home/runtime" && run chmod 700 "$home/runtime"
else
    mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
fi
before=$(cd "$root" && find . -printf '%p %s %T@\n' | sort)

# First start: no error box, empty notes, the design's coordinates, the guide
# from the installed data folder; closing saves.
out=$(run "$bin/window_driver" 2>"$work/first.err"); status=$?
echo "$out"
check "first start shows no error box and closes" test "$status" -eq 0
check "first start has empty notes" grep -qx 'notes: ' <<<"$out"
check "first start has the design's latitude" grep -qx 'latitude: +41:48:00' <<<"$out"
check "the guide is the installed one" grep -qx "guide: $root/usr/share/veltrano/veltrano_guida.html" <<<"$out"

# A note and coordinates typed and closed come back at the next start.
out=$(run "$bin/window_driver" $'prima riga\nseconda riga' '+45:28:00' '+9:11:00' 2>"$work/second.err"); status=$?
check "typing and closing shows no error box" test "$status" -eq 0
out=$(run "$bin/window_driver" 2>"$work/third.err"); status=$?
echo "$out"
check "the next start shows no error box" test "$status" -eq 0
check "the notes come back" grep -qx 'notes: prima riga\\nseconda riga' <<<"$out"
check "the latitude comes back" grep -qx 'latitude: +45:28:00' <<<"$out"
check "the longitude comes back" grep -qx 'longitude: +9:11:00' <<<"$out"

# The files are in the user's data folder and nowhere else.
check "the user's folder holds the settings and the notes" \
    test "$(cd "$data/veltrano" && ls | tr '\n' ' ')" = "note.txt veltrano.ini "
check "the settings are saved with CR LF" \
    test "$(od -An -c "$data/veltrano/veltrano.ini" | tr -s ' \n' ' ')" = " + 4 5 : 2 8 : 0 0 \r \n + 9 : 1 1 : 0 0 \r \n "
check "the notes are saved" test "$(cat "$data/veltrano/note.txt")" = $'prima riga\r\nseconda riga'
others=$(cd "$home" && find . -name veltrano.ini -o -name note.txt | grep -v '^\./data/veltrano/')
check "no stored file elsewhere in the home (found: ${others:-none})" test -z "$others"
after=$(cd "$root" && find . -printf '%p %s %T@\n' | sort)
check "the install tree is unchanged" test "$before" = "$after"

# The command line reads the same place: the saved coordinates, and the
# user's own list of places once there is one.
out=$(run "$bin/veltrano-almanac" --date 2024-03-20 --json 2>&1); status=$?
check "veltrano-almanac runs" test "$status" -eq 0
check "veltrano-almanac takes the saved latitude" grep -q '"+45:28:00"' <<<"$out"
out=$(run "$bin/veltrano-almanac" --date 2024-03-20 --place Roma --json 2>&1)
check "veltrano-almanac finds a place of the installed list" grep -q '"+41:53:31"' <<<"$out"
run sh -c "printf 'Casa +44:00:00,+11:00:00\r\n' > '$data/veltrano/luoghi.ini'"
out=$(run "$bin/veltrano-almanac" --date 2024-03-20 --place Casa --json 2>&1); status=$?
check "veltrano-almanac takes the user's own list of places" test "$status" -eq 0
check "the user's place is used" grep -q '"+44:00:00"' <<<"$out"

# Root can write the install folders, and that changes nothing: the same
# user's folder, the install tree untouched.
if [ "$(id -u)" -eq 0 ]; then
    saved_user=("${as_user[@]}"); as_user=()
    out=$(run "$bin/window_driver" 2>"$work/root.err"); status=$?
    as_user=("${saved_user[@]}")
    check "as root the notes come from the same user's folder" grep -qx 'notes: prima riga\\nseconda riga' <<<"$out"
    check "as root no error box" test "$status" -eq 0
    after=$(cd "$root" && find . -printf '%p %s %T@\n' | sort)
    check "as root the install tree is unchanged" test "$before" = "$after"
fi

# The program itself: it starts as this user, creates the user's folder with
# empty notes on its first start, and keeps running until it is closed.
fresh="$work/fresh"
mkdir -p "$fresh"; [ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$fresh"
home=$fresh; data="$fresh/data"
run mkdir -p "$fresh/runtime"; run chmod 700 "$fresh/runtime"
user_env
"${user_env[@]}" "$bin/veltrano" >"$work/program.out" 2>"$work/program.err" &
program=$!  # env and setpriv exec the program: this is its id
started+=("$program")
for _ in $(seq 120); do
    [ -e "$fresh/data/veltrano/note.txt" ] || ! kill -0 "$program" 2>/dev/null && break
    sleep 0.5
done
check "veltrano's first start created the empty notes" test -f "$fresh/data/veltrano/note.txt" -a ! -s "$fresh/data/veltrano/note.txt"
# A start that fails ends within a second of its first refresh.
check "veltrano keeps running until it is closed" stays_up "$program" 1
kill "$program" 2>/dev/null; wait "$program" 2>/dev/null

for f in "$work"/*.err; do [ -s "$f" ] && { echo "--- $f"; cat "$f"; }; done
finish
