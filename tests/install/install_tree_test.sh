#!/bin/bash
# Installs the build into a temporary DESTDIR and checks what lands where:
# the programs, their data, the desktop entry, the metainfo, the icons, the
# manual pages, the licence and the changelog, each checked by its own tool.
#   install_tree_test.sh SOURCE_DIR BUILD_DIR ICON_SIZES...
source=$1; build=$2; shift 2
icon_sizes=("$@")
. "$(dirname "$0")/lib.sh"

root="$work/root"
install_into "$root"
usr="$root/usr"

for f in bin/veltrano bin/veltrano-almanac; do
    check "$f is an installed program" test -x "$usr/$f"
done
for f in luoghi.ini veltrano_guida.html; do
    check "share/veltrano/$f installed" test -f "$usr/share/veltrano/$f"
done
for f in JSON.md almanac.schema.json copyright changelog.gz luoghi.README.md; do
    check "share/doc/veltrano/$f installed" test -f "$usr/share/doc/veltrano/$f"
done
# An installed copy keeps the user's notes in the user's folder: none shipped.
check "no notes installed" test ! -e "$usr/share/veltrano/note.txt"
check "the places are the list of the sources" \
    cmp -s "$usr/share/veltrano/luoghi.ini" "$source/resources/places/luoghi.ini"
for page in calendario pianeti; do
    check "screenshot of $page, the window's size" \
        test "$(png_size "$usr/share/veltrano/screenshots/$page.png" 2>/dev/null)" = 622x373
done

# The licence: the GPL's text in the sources, the copyright file in Debian's
# machine-readable format with the licences of the program and of the places.
check "LICENSE is the GPL version 3" cmp -s "$source/LICENSE" /usr/share/common-licenses/GPL-3
copyright="$usr/share/doc/veltrano/copyright"
check "copyright is machine-readable" \
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright"
check "the program is GPL-3.0-or-later" grep -qx 'License: GPL-3.0-or-later' "$copyright"
check "the places are CC-BY-4.0" grep -qx 'License: CC-BY-4.0' "$copyright"
check "with GeoNames' attribution" grep -qF '"Contains data from GeoNames (geonames.org), CC BY 4.0"' "$copyright"
check "and the places README's own attribution" \
    grep -qF '"Contains data from GeoNames (geonames.org), CC BY 4.0"' "$source/resources/places/luoghi.README.md"
# The changelog: gzipped without a time stamp, in Debian's format, its last
# entry the project's version.
changelog="$usr/share/doc/veltrano/changelog.gz"
check "the changelog's gzip has no name nor time stamp" test "$(od -An -tu1 -j4 -N4 "$changelog" | tr -d ' ')" = 0000
version=$(sed -n 's/^project(Veltrano VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
gzip -dc "$changelog" >"$work/changelog"
check "the changelog's last entry is version $version" \
    test "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version"

desktop="$usr/share/applications/org.veltrano.veltrano.desktop"
check "desktop entry installed" test -f "$desktop"
validation=$(desktop-file-validate "$desktop" 2>&1); status=$?
check "desktop-file-validate accepts the desktop entry without a hint (${validation:-no output})" \
    test "$status" -eq 0 -a -z "$validation"
for key in 'Name=Veltrano' 'Comment=' 'Comment\[it\]=' 'GenericName\[it\]=' 'Exec=veltrano$' 'Icon=veltrano$' \
           'Categories=Science;Astronomy;$' 'StartupWMClass=Veltrano$'; do
    check "desktop entry has $key" grep -q "^$key" "$desktop"
done

metainfo="$usr/share/metainfo/org.veltrano.veltrano.metainfo.xml"
check "metainfo installed" test -f "$metainfo"
validation=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1); status=$?
echo "$validation"
check "appstreamcli accepts the metainfo" test "$status" -eq 0
notes=$(grep -E '^[EWP]:' <<<"$validation")
check "appstreamcli --pedantic has no error, warning or pedantic note (${notes:-none})" test -z "$notes"
for pattern in '<summary xml:lang="it">' '<p xml:lang="it">' '<binary>veltrano</binary>' \
               '<binary>veltrano-almanac</binary>' '<launchable type="desktop-id">org.veltrano.veltrano.desktop<' \
               '<category>Astronomy</category>' '<project_license>GPL-3.0-or-later AND CC-BY-4.0<' \
               '<developer id="org.veltrano">' '<release version="'"$version"'" date=' ; do
    check "metainfo has $pattern" grep -q "$pattern" "$metainfo"
done

for size in "${icon_sizes[@]}"; do
    icon="$usr/share/icons/hicolor/${size}x${size}/apps/veltrano.png"
    check "icon at $size pixels" test "$(png_size "$icon" 2>/dev/null)" = "${size}x${size}"
done

for page in veltrano veltrano-almanac; do
    man_page="$usr/share/man/man1/$page.1.gz"
    check "manual page $page(1) installed, gzipped" test -f "$man_page"
    check "$page(1)'s gzip has no name nor time stamp" test "$(od -An -tu1 -j4 -N4 "$man_page" | tr -d ' ')" = 0000
    rendered="$work/$page.txt"
    LC_ALL=C.UTF-8 MANWIDTH=250 man -l "$man_page" >"$rendered" 2>"$work/$page.err"
    check "man -l renders $page(1) without warnings" test -s "$rendered" -a ! -s "$work/$page.err"
    check "$page(1) names its program" grep -q "^NAME" "$rendered"
    check "$page(1) tells where the files are" grep -q 'veltrano\.ini' "$rendered"
    # In a terminal of 80 columns no word is cut at a line's end, and every
    # file name the page gives reads whole.
    narrow="$work/$page.80.txt"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$man_page" >"$narrow" 2>/dev/null
    cut_words=$(grep -nE '[[:alnum:]](-|‐)$' "$narrow")
    check "$page(1) at 80 columns cuts no word (${cut_words:-none})" test -z "$cut_words"
    names=$(zcat "$man_page" | grep -oE '[~$/A-Za-z_.]*[A-Za-z_]\.(ini|txt|html|md|json)' | sort -u)
    check "$page(1) names files" test -n "$names"
    for name in $names; do
        check "$page(1) at 80 columns reads $name whole" grep -qF -- "$name" "$narrow"
    done
done
check "veltrano-almanac(1) names where JSON.md is installed" \
    grep -qF /usr/share/doc/veltrano/JSON.md "$work/veltrano-almanac.80.txt"
check "veltrano-almanac(1) names where the schema is installed" \
    grep -qF /usr/share/doc/veltrano/almanac.schema.json "$work/veltrano-almanac.80.txt"

# Every option that each program's --help lists is in its manual page, and so
# are the exit codes. The window's program answers in the terminal and exits:
# it needs no display, and opens no window.
for page in veltrano veltrano-almanac; do
    rendered="$work/$page.txt"
    help=$(env -i PATH=/usr/bin:/bin HOME="$work" LC_ALL=C.UTF-8 timeout 60 "$usr/bin/$page" --help 2>&1); status=$?
    check "$page --help answers without a display (status $status)" test "$status" -eq 0
    options=$(grep -oE '(^|[ ,])--?[a-z][a-z-]*' <<<"$help" | tr -d ' ,' | sort -u)
    check "$page --help lists options" test -n "$options"
    for option in $options; do
        check "$page(1) documents $option" grep -qe "$option" "$rendered"
    done
    check "$page(1) has the exit codes" grep -q "EXIT STATUS" "$rendered"
    answer=$(env -i PATH=/usr/bin:/bin HOME="$work" LC_ALL=C.UTF-8 timeout 60 "$usr/bin/$page" --version 2>&1)
    status=$?
    check "$page --version answers '$page $version' without a display ($answer, status $status)" \
        test "$status" -eq 0 -a "$answer" = "$page $version"
done

# Nothing but the product: no test program, no benchmark.
unexpected=$(cd "$usr/bin" && ls | grep -vxE 'veltrano|veltrano-almanac')
check "only the two programs in bin (found: ${unexpected:-none})" test -z "$unexpected"

finish
