#!/bin/bash
# A copy in a folder of its own keeps every file beside its executable, and
# the build puts the empty notes file there without ever replacing a user's.
#   portable_copy_test.sh WINDOW_DRIVER
driver=$1
. "$(dirname "$0")/lib.sh"
ship_notes="$(dirname "$0")/../../packaging/ship_notes.cmake"

# The build's empty notes: only in a folder not used yet.
mkdir -p "$work/fresh" "$work/used" "$work/removed"
cmake -DFOLDER="$work/fresh" -P "$ship_notes"
check "a fresh build folder gets empty notes" test -f "$work/fresh/note.txt" -a ! -s "$work/fresh/note.txt"
printf 'mie note' >"$work/used/note.txt"
cmake -DFOLDER="$work/used" -P "$ship_notes"
check "a user's notes are never replaced" test "$(cat "$work/used/note.txt")" = "mie note"
printf '+41:48:00\r\n+12:36:00\r\n' >"$work/removed/veltrano.ini"
cmake -DFOLDER="$work/removed" -P "$ship_notes"
check "notes removed after use stay removed" test ! -e "$work/removed/note.txt"

# The program in a folder with its empty notes: no error box, and the files
# it saves are beside it, none in the user's data folder.
folder="$work/veltrano"
mkdir -p "$folder" "$work/home"
cp "$driver" "$folder/window_driver"
cmake -DFOLDER="$folder" -P "$ship_notes"
run() {
    env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_DATA_HOME="$work/home/data" QT_QPA_PLATFORM=offscreen \
        XDG_RUNTIME_DIR="$work/home" TZ=CET-1CEST,M3.5.0,M10.5.0/3 LC_ALL=C.UTF-8 \
        ${ASAN_OPTIONS+ASAN_OPTIONS="$ASAN_OPTIONS"} ${UBSAN_OPTIONS+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
        ${LSAN_OPTIONS+LSAN_OPTIONS="$LSAN_OPTIONS"} "$@"
}
chmod 700 "$work/home"
out=$(run "$folder/window_driver" 'nota' '+45:28:00' '+9:11:00'); status=$?
echo "$out"
check "the first start shows no error box" test "$status" -eq 0
check "the guide is beside the program" grep -qx "guide: $folder/veltrano_guida.html" <<<"$out"
check "the settings are saved beside the program" test -f "$folder/veltrano.ini"
check "the notes are saved beside the program" test "$(cat "$folder/note.txt")" = "nota"
check "nothing in the user's data folder" test ! -e "$work/home/data"

# Notes removed later: the start tells, with the file's full path.
rm "$folder/note.txt"
out=$(run "$folder/window_driver"); status=$?
echo "$out"
check "missing notes are an error box" test "$status" -ne 0
check "the box names the notes file" grep -qxF "error: Cannot open file $folder/note.txt." <<<"$out"
check "the coordinates are still beside the program" grep -qx 'latitude: +45:28:00' <<<"$out"
check "still nothing in the user's data folder" test ! -e "$work/home/data"

finish
