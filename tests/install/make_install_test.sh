#!/bin/bash
# make install and make uninstall as the README tells them, into temporary
# folders: install builds nothing and installs what cmake --install does, the
# programs stripped and without the package's lintian override; uninstall
# takes away every file and folder that install made and nothing else: not a
# folder holding other files, not a file of another owner at a path that it
# installed once (a package's, installed over it or living outside the
# DESTDIR it staged into). Every path may hold blanks.
#   make_install_test.sh SOURCE_DIR BUILD_DIR
source=$1; build=$2
. "$(dirname "$0")/lib.sh"

# make_at PREFIX TARGET [VARIABLE=VALUE...]: the Makefile's target for this build.
make_at() {
    local prefix=$1; shift
    quietly make -s -C "$source" BUILD="$build" PREFIX="$prefix" "$@"
}
# another_owners_file PATH TEXT: a file that make install did not put there.
another_owners_file() {
    mkdir -p "$(dirname "$1")"
    rm -f "$1"
    printf '%s\n' "$2" >"$1"
    [ "$(id -u)" -ne 0 ] || chown nobody:nogroup "$1"
}

# Installing builds nothing: as root it would leave the build folder to root.
plan=$(make -n -C "$source" install BUILD="$build" PREFIX="$work/unused" 2>&1)
building=$(grep -E 'cmake (-S|--build)|apt-get|dpkg-query' <<<"$plan")
check "make install runs no build nor setup step (${building:-none})" test -z "$building"
if [ -z "$building" ]; then
    unbuilt="$work/no build"
    mkdir -p "$unbuilt"
    out=$(make -s -C "$source" install BUILD="$unbuilt" PREFIX="$work/unused" 2>&1); status=$?
    echo "$out"
    check "make install without a build stops" test "$status" -ne 0
    check "and says to run make build first" grep -q "run 'make build' first" <<<"$out"
    check "and writes nothing into the build folder" test -z "$(ls -A "$unbuilt")"
    check "and installs nothing" test ! -e "$work/unused"
fi

# What cmake --install puts, which the package holds.
root="$work/root"
install_into "$root"

# make install and make uninstall into a prefix (with a blank in its path)
# that already holds folders: an empty one and one with a file of its own,
# both kept.
prefix="$work/with space/prefix"
mkdir -p "$prefix/share/man/man1" "$prefix/share/applications"
touch "$prefix/share/applications/other.desktop"
before=$(cd "$prefix" && find . | sort)
check "make install" make_at "$prefix" install
check "make install put the programs under the prefix" test -x "$prefix/bin/veltrano" -a -x "$prefix/bin/veltrano-almanac"
check "and nothing beside the prefix's blank" test ! -e "$work/with"
check "make install put the manual pages into the folder that was there" test -f "$prefix/share/man/man1/veltrano.1.gz"
difference=$(diff <(cd "$prefix" && find . -type f ! -name other.desktop | sort) \
                  <(cd "$root/usr" && find . -type f ! -path ./share/lintian/overrides/veltrano | sort))
check "make install installed what cmake --install does, but the package's lintian override (${difference:-same files})" \
    test -z "$difference"
for program in veltrano veltrano-almanac; do
    sections=$(readelf -S -W "$prefix/bin/$program" | grep -oE '\.(symtab|debug_[a-z]+|comment)' | tr '\n' ' ')
    check "make install's $program is stripped (left: ${sections:-nothing})" test -z "$sections"
done
check "make uninstall" make_at "$prefix" uninstall
after=$(cd "$prefix" && find . | sort)
check "make uninstall left the prefix as it was (left: $(comm -13 <(echo "$before") <(echo "$after") | tr '\n' ' '))" \
    test "$before" = "$after"
on_record=$(cat "$build"/make_install_*.txt 2>/dev/null | grep -F "$prefix")
check "the build keeps no record of it (${on_record:-none})" test -z "$on_record"

# A file of the user's in a folder that install made: that folder stays. A
# file of another owner put in place of an installed one: it stays.
check "make install again" make_at "$prefix" install
touch "$prefix/share/veltrano/mine.txt"
another_owners_file "$prefix/bin/veltrano-almanac" "another owner's program"
check "make uninstall again" make_at "$prefix" uninstall
check "a made folder holding the user's file stays" test -f "$prefix/share/veltrano/mine.txt"
check "the other owner's file in place of an installed one stays" \
    test "$(cat "$prefix/bin/veltrano-almanac")" = "another owner's program"
check "the rest is gone" test ! -e "$prefix/bin/veltrano" -a ! -e "$prefix/share/veltrano/luoghi.ini"
rm -rf "$prefix"

# DESTDIR stages the install, and the uninstall takes the same DESTDIR: a
# make uninstall without it leaves the files that another owner (a package)
# has at the prefix's own paths, and the staged copy for its own uninstall.
target="$work/target"
stage="$work/the stage"
another_owners_file "$target/bin/veltrano" "the package's program"
another_owners_file "$target/share/veltrano/luoghi.ini" "the package's places"
check "make install DESTDIR" make_at "$target" install DESTDIR="$stage"
check "the install went into DESTDIR" test -x "$stage$target/bin/veltrano" -a -f "$stage$target/share/veltrano/luoghi.ini"
check "and not to the prefix itself" test ! -e "$target/bin/veltrano-almanac"
check "make uninstall without DESTDIR" make_at "$target" uninstall
check "the other owner's program at the prefix stays" test "$(cat "$target/bin/veltrano")" = "the package's program"
check "the other owner's places at the prefix stay" \
    test "$(cat "$target/share/veltrano/luoghi.ini")" = "the package's places"
check "the staged copy stays" test -x "$stage$target/bin/veltrano"
check "make uninstall DESTDIR" make_at "$target" uninstall DESTDIR="$stage"
check "the staged copy is gone, with every folder the install made (left: $(cd "$stage" && find . -mindepth 1 | tr '\n' ' '))" \
    test -z "$(find "$stage" -mindepth 1)"
check "the other owner's files still stay" \
    test "$(cat "$target/bin/veltrano")" = "the package's program" -a -f "$target/share/veltrano/luoghi.ini"

finish
