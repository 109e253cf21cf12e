#!/bin/bash
# The Debian package as a reviewer and a user meet it: built with CPack, its
# control data, its contents and the fonts it depends on, lintian --pedantic
# clean; then installed on this machine with apt, its desktop entry and
# metainfo validated, its window's class matched to the entry under Xvfb,
# and purged again with whatever the install brought in.
#   package_test.sh SOURCE_DIR BUILD_DIR
# Installing needs root (or sudo without a password); where it cannot
# install, or a veltrano installed by someone else is there, the test ends as
# skipped (status 77) after the checks that need no install.
source=$1
build=$2
. "$(dirname "$0")/lib.sh"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
deb=$(ls "$work"/out/*.deb 2>/dev/null | head -n 1)
check "cpack made a .deb" test -f "$deb"
[ -f "$deb" ] || finish

control=$(dpkg-deb -f "$deb")
echo "$control"
check "the package is named veltrano" grep -qx 'Package: veltrano' <<<"$control"
check "its section is science" grep -qx 'Section: science' <<<"$control"
check "it has a maintainer" grep -q '^Maintainer: .*<.*@.*>' <<<"$control"
check "it has a summary and a description" grep -qE '^Description: .+' <<<"$control"
check "its description goes on" test "$(grep -c '^ ' <<<"$control")" -ge 2
# The packages named in Depends, one a line, alternatives included, without
# their versions.
depends=$(grep '^Depends:' <<<"$control" | sed 's/^Depends://' | tr ',|' '\n\n' | awk '{print $1}')
for dependency in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
    check "it depends on $dependency" grep -qxF "$dependency" <<<"$depends"
done

# Every family the window asks for by name resolves to a font file of a
# package the .deb depends on.
families=$(sed -n 's/.*Family\[\] = "\(.*\)";.*/\1/p' "$source/app/window/design_fonts.h")
check "the window names its font families" test "$(wc -l <<<"$families")" -ge 2
while IFS= read -r family; do
    file=$(fc-match -f '%{file}' "$family")
    check "fc-match finds $family itself ($file)" grep -qF ",$family," <<<",$(fc-match -f '%{family}' "$family"),"
    owner=$(dpkg -S "$file" 2>/dev/null | head -n 1 | cut -d: -f1)
    check "the package depends on ${owner:-the owner of $file}, which has $family" \
        test -n "$owner" -a -n "$(grep -xF "$owner" <<<"$depends")"
done <<<"$families"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/veltrano ./usr/bin/veltrano-almanac ./usr/share/veltrano/luoghi.ini \
         ./usr/share/doc/veltrano/luoghi.README.md ./usr/share/veltrano/veltrano_guida.html \
         ./usr/share/veltrano/screenshots/calendario.png ./usr/share/veltrano/screenshots/pianeti.png \
         ./usr/share/applications/org.veltrano.veltrano.desktop \
         ./usr/share/metainfo/org.veltrano.veltrano.metainfo.xml \
         ./usr/share/icons/hicolor/256x256/apps/veltrano.png ./usr/share/icons/hicolor/16x16/apps/veltrano.png \
         ./usr/share/man/man1/veltrano.1.gz ./usr/share/man/man1/veltrano-almanac.1.gz \
         ./usr/share/doc/veltrano/copyright ./usr/share/doc/veltrano/changelog.gz; do
    check "the package holds $f" grep -qx "$f" <<<"$contents"
done
check "the package ships no notes" test -z "$(grep 'note\.txt' <<<"$contents")"

# lintian, pedantic and with its infos: no tag at all, neither error nor
# warning nor pedantic note nor info (the package's own overrides aside, each
# with its reason).
as_root=(); [ "$(id -u)" -eq 0 ] && as_root=(--allow-root)
lintian_out=$(lintian --pedantic --display-info "${as_root[@]}" "$deb" 2>&1); status=$?
echo "lintian --pedantic --display-info:"; echo "${lintian_out:-(nothing)}"
check "lintian ran (status $status)" test "$status" -le 1
check "lintian reports no error nor warning" test -z "$(grep -E '^[EW]:' <<<"$lintian_out")"
check "lintian reports no pedantic note, info or other tag" test -z "$(grep -E '^[A-MO-Z]:' <<<"$lintian_out")"

check "apt can resolve its dependencies (simulated, nothing installed)" \
    quietly apt-get install --simulate --no-install-recommends "$deb"

# ---- Installed with apt, then purged ------------------------------------------

sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo -n)
if [ "$(id -u)" -ne 0 ] && ! sudo -n true 2>/dev/null; then
    echo "SKIP: installing the package needs root or sudo without a password"
    [ "$failures" -eq 0 ] && exit 77
    finish
fi
# What an install by this test brought in, so that a run that was killed
# before it could purge is cleaned up by the next one.
record=/var/tmp/veltrano-package-test.installed
installed_packages() { dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 ~ /^.i/ {print $2}' | sort; }
is_installed() { dpkg-query -W -f='${db:Status-Abbrev}' veltrano 2>/dev/null | grep -q '^.i'; }
is_gone() { ! dpkg-query -W -f='${db:Status-Abbrev}' veltrano 2>/dev/null | grep -q '^.[^n]'; }
purge_recorded() {
    [ -f "$record" ] || return 0
    mapfile -t packages <"$record"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -o DPkg::Lock::Timeout=300 "${packages[@]}" \
        >>"$work/purge.log" 2>&1
    "${sudo[@]}" rm -f "$record"
}
purge_recorded
if is_installed; then
    echo "SKIP: veltrano is installed on this machine, not by this test: the test leaves it alone"
    [ "$failures" -eq 0 ] && exit 77
    finish
fi
trap 'purge_recorded; chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT

before=$(installed_packages)
echo veltrano | "${sudo[@]}" tee "$record" >/dev/null
check "apt installs the package" quietly "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -o DPkg::Lock::Timeout=300 "$deb"
comm -13 <(echo "$before") <(installed_packages) | "${sudo[@]}" tee "$record" >/dev/null
check "the package is installed" is_installed

# Its desktop entry and metainfo, as installed: no hint, no warning.
desktop=/usr/share/applications/org.veltrano.veltrano.desktop
validation=$(desktop-file-validate "$desktop" 2>&1); status=$?
check "desktop-file-validate: no error nor hint (${validation:-no output})" test "$status" -eq 0 -a -z "$validation"
metainfo=/usr/share/metainfo/org.veltrano.veltrano.metainfo.xml
validation=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1); status=$?
echo "appstreamcli validate --pedantic --no-net:"; echo "$validation"
check "appstreamcli accepts the installed metainfo" test "$status" -eq 0
notes=$(grep -E '^[EWP]:' <<<"$validation")
check "appstreamcli --pedantic has no error, warning or pedantic note (${notes:-none})" test -z "$notes"
check "man finds veltrano(1)" test "$(man -w veltrano 2>/dev/null)" = /usr/share/man/man1/veltrano.1.gz

home="$work/home"
mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
user_env=(env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/runtime" TZ=UTC LC_ALL=C.UTF-8)
out=$("${user_env[@]}" veltrano-almanac --date 2024-03-20 --place Roma 2>&1); status=$?
check "the installed veltrano-almanac finds the installed places (status $status)" test "$status" -eq 0

# The running window's class, as Xvfb's clients see it, is the desktop
# entry's StartupWMClass: docks match the window to its launcher by it.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
check "the desktop entry names the window's class" test -n "$wm_class"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(head -n 1 "$work/display")
"${user_env[@]}" DISPLAY="$display" QT_QPA_PLATFORM=xcb /usr/bin/veltrano >"$work/veltrano.log" 2>&1 &
program=$!
# The window shown: titled Veltrano, or "Veltrano — " and the hour now, and
# mapped (Qt's leader window has the title too, but is never shown).
shown_window() {
    local id
    for id in $(DISPLAY="$display" xwininfo -root -children 2>/dev/null |
                awk 'index($2, "\"Veltrano") == 1 {print $1}'); do
        DISPLAY="$display" xwininfo -id "$id" | grep -q 'Map State: IsViewable' && { echo "$id"; return; }
    done
}
window=""
for _ in $(seq 200); do
    window=$(shown_window)
    [ -n "$window" ] || ! kill -0 "$program" 2>/dev/null && break
    sleep 0.1
done
class=$([ -n "$window" ] && DISPLAY="$display" xprop -id "$window" WM_CLASS)
echo "$class"
check "the window's WM_CLASS class is the entry's StartupWMClass $wm_class ($class)" \
    test "$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$class")" = "$wm_class"
kill "$program" 2>/dev/null; wait "$program" 2>/dev/null
kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null

# Purged: nothing of it left, and no package the install brought in.
purge_recorded
check "apt purged the package" test ! -e /usr/bin/veltrano -a ! -e /usr/share/veltrano -a ! -e /usr/share/doc/veltrano
check "the package is gone" is_gone
check "the machine has the packages it had before (changed: $(comm -3 <(echo "$before") <(installed_packages) | tr -d '\t' | tr '\n' ' '))" \
    test "$before" = "$(installed_packages)"

for f in "$work"/*.log; do [ -s "$f" ] && [ "$failures" -gt 0 ] && { echo "--- $f"; cat "$f"; }; done
finish
