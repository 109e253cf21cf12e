#!/bin/sh
# make install: installs the build under PREFIX and keeps, for make uninstall,
# a record in BUILD of what it put there: make_install_files.txt (every file)
# and make_install_folders.txt (every folder it created, deepest first).
# The record comes from an install into a folder of its own first, since
# install_manifest.txt is rewritten by any later install of the build.
#   install.sh BUILD PREFIX
set -eu
build=$1
prefix=$2
files=$build/make_install_files.txt
folders=$build/make_install_folders.txt

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >/dev/null

# What an earlier make install put and created stays on the record.
{
    [ ! -f "$folders" ] || cat "$folders"
    (cd "$stage" && find . -mindepth 1 -type d | sed 's/^\.//') | while IFS= read -r folder; do
        [ -d "$folder" ] || printf '%s\n' "$folder"
    done
} | LC_ALL=C sort -ru >"$folders.new"
{
    [ ! -f "$files" ] || cat "$files"
    (cd "$stage" && find . ! -type d | sed 's/^\.//')
} | LC_ALL=C sort -u >"$files.new"

cmake --install "$build" --prefix "$prefix"
mv "$folders.new" "$folders"
mv "$files.new" "$files"
