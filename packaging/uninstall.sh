#!/bin/sh
# make uninstall: removes what make install put under the same PREFIX inside
# the same DESTDIR, as its record in BUILD tells (see install_record.sh):
# each file that is still the one it put there, then each folder it created,
# only when empty, so that a folder holding other files stays. What went to
# another PREFIX or DESTDIR stays on record for the uninstall that names it.
#   [DESTDIR=STAGE] uninstall.sh BUILD PREFIX
set -eu
build=$1
prefix=$2
. "$(dirname "$0")/install_record.sh"

if [ ! -f "$files" ]; then
    echo "Nothing to remove: no make install from $build on record."
    exit 0
fi
: >"$files.new"
while IFS="$tab" read -r into under id file; do
    if [ "$into$tab$under" != "$install_key" ]; then
        printf '%s\t%s\t%s\t%s\n' "$into" "$under" "$id" "$file" >>"$files.new"
        continue
    fi
    target=$(destination "$file")
    [ -e "$target" ] || [ -L "$target" ] || continue
    if [ "$(identity "$target" 2>/dev/null)" = "$id" ]; then
        rm -f -- "$target"
    else
        echo "Kept $target: it is not the file that make install put there."
    fi
done <"$files"
: >"$folders.new"
while IFS="$tab" read -r into under folder; do
    if [ "$into$tab$under" != "$install_key" ]; then
        printf '%s\t%s\t%s\n' "$into" "$under" "$folder" >>"$folders.new"
        continue
    fi
    target=$(destination "$folder")
    [ -d "$target" ] || continue
    rmdir -- "$target" 2>/dev/null || echo "Kept $target: it holds other files."
done <"$folders"

cut -f 1,2 "$files.new" | sort -u | while IFS="$tab" read -r into under; do
    named="PREFIX='$under'"
    [ "$into" = / ] || named="$named DESTDIR='$into'"
    echo "Kept on record: the make install with $named; 'make uninstall $named' removes it."
done
if [ -s "$files.new" ]; then
    mv "$files.new" "$files"
    mv "$folders.new" "$folders"
    give_to_build_owner "$files" "$folders"
else
    rm -f "$files" "$folders" "$files.new" "$folders.new"
fi
