#!/bin/sh
# make uninstall: removes what make install put, as its record in BUILD
# tells (see install.sh): the files, then the folders it created, each only
# when empty, so that a folder holding other files stays.
#   uninstall.sh BUILD
set -eu
build=$1
files=$build/make_install_files.txt
folders=$build/make_install_folders.txt

if [ ! -f "$files" ]; then
    echo "Nothing to remove: no make install from $build on record."
    exit 0
fi
while IFS= read -r file; do
    rm -f "$file"
done <"$files"
while IFS= read -r folder; do
    [ -d "$folder" ] || continue
    rmdir "$folder" 2>/dev/null || echo "Kept $folder: it holds other files."
done <"$folders"
rm -f "$files" "$folders"
