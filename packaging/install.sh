#!/bin/sh
# make install: installs what BUILD holds, stripped, under PREFIX (inside
# DESTDIR when that is set), and keeps in BUILD, for make uninstall, a record
# of what it put there (see install_record.sh). It builds nothing: run as
# root, a build would leave the user's build folder to root.
#   [DESTDIR=STAGE] install.sh BUILD PREFIX
set -eu
build=$1
prefix=$2
. "$(dirname "$0")/install_record.sh"

if [ ! -f "$build/cmake_install.cmake" ]; then
    echo "Nothing built in $build: run 'make build' first (as yourself, not as root), then 'sudo make install'." >&2
    exit 1
fi

# What the install puts, from an install into a folder of its own first: it
# names the files and tells which folders are new. The lintian override
# belongs to the Debian package alone.
install_build() {
    cmake --install "$build" --prefix "$prefix" --component veltrano --strip
}
stage=$(mktemp -d)
trap 'rm -rf "$stage" "$stage.log"' EXIT
if ! DESTDIR=$stage install_build >"$stage.log" 2>&1; then
    cat "$stage.log" >&2
    echo "The build in $build is not complete: run 'make build' first (as yourself, not as root)." >&2
    exit 1
fi

{
    [ ! -f "$folders" ] || cat "$folders"
    (cd "$stage" && find . -mindepth 1 -type d | sed 's/^\.//') | while IFS= read -r folder; do
        [ -d "$(destination "$folder")" ] || printf '%s\t%s\n' "$install_key" "$folder"
    done
} | LC_ALL=C sort -t "$tab" -k3,3r -k1,2 -u >"$folders.new"

DESTDIR=${DESTDIR:-} install_build

# Each file with its identity as installed; an earlier entry for the same
# place gives way.
{
    [ ! -f "$files" ] || cat "$files"
    (cd "$stage" && find . ! -type d | sed 's/^\.//') | while IFS= read -r file; do
        printf '%s\t%s\t%s\n' "$install_key" "$(identity "$(destination "$file")")" "$file"
    done
} | awk -F "$tab" '{ last[$1 FS $4] = $0 } END { for (place in last) print last[place] }' |
    LC_ALL=C sort -t "$tab" -k4,4 -k1,2 >"$files.new"
mv "$folders.new" "$folders"
mv "$files.new" "$files"
give_to_build_owner "$files" "$folders" "$build/install_manifest_veltrano.txt"
