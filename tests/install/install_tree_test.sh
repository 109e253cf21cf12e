#!/bin/bash
# Installs the build into a temporary DESTDIR and checks what lands where:
# the programs, their data, the desktop entry, the metainfo, the icons and the
# manual pages, each checked by its own tool.
#   install_tree_test.sh BUILD_DIR ICON_SIZES...
build=$1; shift
icon_sizes=("$@")
. "$(dirname "$0")/lib.sh"

root="$work/root"
install_into "$root"
usr="$root/usr"

for f in bin/veltrano bin/veltrano-almanac; do
    check "$f is an installed program" test -x "$usr/$f"
done
for f in luoghi.ini luoghi.README.md veltrano_guida.html note.txt; do
    check "share/veltrano/$f installed" test -f "$usr/share/veltrano/$f"
done
for f in JSON.md almanac.schema.json; do
    check "share/doc/veltrano/$f installed" test -f "$usr/share/doc/veltrano/$f"
done
check "the installed notes are empty" test ! -s "$usr/share/veltrano/note.txt"
check "the places are the list of the sources" \
    cmp -s "$usr/share/veltrano/luoghi.ini" "$(dirname "$0")/../../resources/places/luoghi.ini"

desktop="$usr/share/applications/org.veltrano.Veltrano.desktop"
check "desktop entry installed" test -f "$desktop"
check "desktop-file-validate accepts the desktop entry" desktop-file-validate "$desktop"
for key in 'Name=Veltrano' 'Comment=' 'Comment\[it\]=' 'GenericName\[it\]=' 'Exec=veltrano$' 'Icon=veltrano$' \
           'Categories=.*Education;.*Science;.*Astronomy;'; do
    check "desktop entry has $key" grep -q "^$key" "$desktop"
done

metainfo="$usr/share/metainfo/org.veltrano.Veltrano.metainfo.xml"
check "metainfo installed" test -f "$metainfo"
check "appstreamcli accepts the metainfo" appstreamcli validate --no-net "$metainfo"
for pattern in '<summary xml:lang="it">' '<p xml:lang="it">' '<binary>veltrano</binary>' \
               '<binary>veltrano-almanac</binary>' '<launchable type="desktop-id">org.veltrano.Veltrano.desktop<' \
               '<category>Astronomy</category>' '<project_license>'; do
    check "metainfo has $pattern" grep -q "$pattern" "$metainfo"
done

for size in "${icon_sizes[@]}"; do
    icon="$usr/share/icons/hicolor/${size}x${size}/apps/veltrano.png"
    check "icon at $size pixels" test "$(png_size "$icon" 2>/dev/null)" = "${size}x${size}"
done

for page in veltrano veltrano-almanac; do
    man_page="$usr/share/man/man1/$page.1"
    check "manual page $page(1) installed" test -f "$man_page"
    rendered="$work/$page.txt"
    LC_ALL=C.UTF-8 MANWIDTH=250 man -l "$man_page" >"$rendered" 2>"$work/$page.err"
    check "man -l renders $page(1) without warnings" test -s "$rendered" -a ! -s "$work/$page.err"
    check "$page(1) names its program" grep -q "^NAME" "$rendered"
    check "$page(1) tells where the files are" grep -q 'veltrano\.ini' "$rendered"
done

# Every option that veltrano-almanac --help lists is in its manual page, and so
# are the exit codes.
rendered="$work/veltrano-almanac.txt"
options=$("$usr/bin/veltrano-almanac" --help | grep -oE '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u)
check "veltrano-almanac --help lists options" test -n "$options"
for option in $options; do
    check "veltrano-almanac(1) documents $option" grep -qe "$option" "$rendered"
done
check "veltrano-almanac(1) has the exit codes" grep -q "EXIT STATUS" "$rendered"

# Nothing but the product: no test program, no benchmark.
unexpected=$(cd "$usr/bin" && ls | grep -vxE 'veltrano|veltrano-almanac')
check "only the two programs in bin (found: ${unexpected:-none})" test -z "$unexpected"

finish
