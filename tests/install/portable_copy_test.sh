#!/bin/bash
# A portable copy: `veltrano`, `veltrano-almanac` and `luoghi.ini` copied into
# a folder of their own. Its first start creates the empty notes beside the
# program and shows no error box; every file it saves stays beside it; the
# guide's link, without the guide, says where the guide is expected.
#   portable_copy_test.sh WINDOW_DRIVER VELTRANO VELTRANO_ALMANAC PLACES
# WINDOW_DRIVER stands in for the window where error boxes are to be read: the
# same start-up, with the boxes printed.
driver=$1
program=$2
almanac=$3
places=$4
. "$(dirname "$0")/lib.sh"

# copy_into FOLDER: the three files of a portable copy, and the driver.
copy_into() {
    mkdir -p "$1"
    cp "$program" "$1/veltrano"
    cp "$almanac" "$1/veltrano-almanac"
    cp "$places" "$1/luoghi.ini"
    cp "$driver" "$1/window_driver"
}
mkdir -p "$work/home"
chmod 700 "$work/home"
# The user's environment, as a command's prefix.
user_env=(env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_DATA_HOME="$work/home/data" QT_QPA_PLATFORM=offscreen
          XDG_RUNTIME_DIR="$work/home" TZ=CET-1CEST,M3.5.0,M10.5.0/3 LC_ALL=C.UTF-8
          ${ASAN_OPTIONS+ASAN_OPTIONS="$ASAN_OPTIONS"} ${UBSAN_OPTIONS+UBSAN_OPTIONS="$UBSAN_OPTIONS"}
          ${LSAN_OPTIONS+LSAN_OPTIONS="$LSAN_OPTIONS"})
run() { "${user_env[@]}" "$@"; }

# The program itself: its first start creates the empty notes beside it.
folder="$work/program"
copy_into "$folder"
"${user_env[@]}" "$folder/veltrano" >"$work/program.out" 2>&1 &
pid=$!  # env execs the program: this is its id
started+=("$pid")
for _ in $(seq 120); do
    [ -e "$folder/note.txt" ] || ! kill -0 "$pid" 2>/dev/null && break
    sleep 0.5
done
check "veltrano's first start created the empty notes beside it" test -f "$folder/note.txt" -a ! -s "$folder/note.txt"
# A start that fails ends within a second of its first refresh.
check "veltrano keeps running until it is closed" stays_up "$pid" 1
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null

# The first start shows no error box and empty notes; what is typed next is
# saved beside the program.
folder="$work/veltrano"
copy_into "$folder"
out=$(run "$folder/window_driver"); status=$?
echo "$out"
check "the first start shows no error box" test "$status" -eq 0
check "the first start has empty notes" grep -qx 'notes: ' <<<"$out"
check "the guide is expected beside the program" grep -qx "guide: $folder/veltrano_guida.html" <<<"$out"
out=$(run "$folder/window_driver" 'nota' '+45:28:00' '+9:11:00'); status=$?
check "the next start shows no error box either" test "$status" -eq 0
check "the settings are saved beside the program" test -f "$folder/veltrano.ini"
check "the notes are saved beside the program" test "$(cat "$folder/note.txt")" = "nota"
check "nothing in the user's data folder" test ! -e "$work/home/data"

# The command line in the copy reads the same settings.
out=$(run "$folder/veltrano-almanac" --date 2024-03-20 --json 2>&1); status=$?
check "veltrano-almanac runs in the copy" test "$status" -eq 0
check "veltrano-almanac takes the settings beside it" grep -q '"+45:28:00"' <<<"$out"

# The guide is not part of the copy: its link's box names where it is expected.
out=$(run "$folder/window_driver" --open-guide 2>"$work/guide.err"); status=$?
echo "$out"
check "the guide's link shows an error box" test "$status" -ne 0
check "the box names the guide's expected place (one box)" \
    test "$(grep '^error: ' <<<"$out")" = "error: Cannot open file $folder/veltrano_guida.html."

# Notes removed later: the start tells, with the file's full path, and makes
# no new ones.
rm "$folder/note.txt"
out=$(run "$folder/window_driver"); status=$?
echo "$out"
check "missing notes are an error box" test "$status" -ne 0
check "the box names the notes file" grep -qxF "error: Cannot open file $folder/note.txt." <<<"$out"
check "the coordinates are still beside the program" grep -qx 'latitude: +45:28:00' <<<"$out"
check "still nothing in the user's data folder" test ! -e "$work/home/data"

for f in "$work"/*.err "$work/program.out"; do [ -s "$f" ] && { echo "--- $f"; cat "$f"; }; done
finish
