# The record that make install keeps in the build folder for make uninstall,
# one entry a line, its fields separated by tabs:
#   make_install_files.txt    DESTDIR, PREFIX, identity and path of every file it put
#   make_install_folders.txt  DESTDIR, PREFIX and path of every folder it created
# DESTDIR is the stage's absolute path, "/" for none; the path is the one
# without DESTDIR. An uninstall takes only the entries of its own DESTDIR and
# PREFIX. The identity is the file's device and inode with its SHA-256: a
# file that a package or its owner put in its place since is another's, and
# stays. Sourced by install.sh and uninstall.sh, which set build and prefix.
files=$build/make_install_files.txt
folders=$build/make_install_folders.txt
tab=$(printf '\t')
newline='
'
case $prefix in
    /*) prefix=$(realpath -m -- "$prefix") ;;
    *) echo "PREFIX must be an absolute path, not '$prefix'." >&2; exit 1 ;;
esac
if [ -n "${DESTDIR:-}" ]; then destdir=$(realpath -m -- "$DESTDIR"); else destdir=/; fi
case $prefix$destdir in
    *"$tab"* | *"$newline"*) echo "PREFIX and DESTDIR may hold no tab nor line break." >&2; exit 1 ;;
esac
# The fields that name this install in the record.
install_key=$destdir$tab$prefix

# destination PATH: where PATH of the install lies inside DESTDIR.
destination() {
    if [ "$destdir" = / ]; then printf '%s' "$1"; else printf '%s%s' "$destdir" "$1"; fi
}

# identity FILE: its device, inode and SHA-256.
identity() {
    printf '%s:%s' "$(stat -c '%d:%i' -- "$1")" "$(sha256sum <"$1" | cut -d ' ' -f 1)"
}

# give_to_build_owner FILE...: written by root into the user's build folder,
# the files stay the user's.
give_to_build_owner() {
    [ "$(id -u)" -ne 0 ] || chown --reference="$build" -- "$@"
}
