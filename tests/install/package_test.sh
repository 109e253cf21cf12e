#!/bin/bash
# The Debian package as a reviewer and a user meet it: built with CPack, the
# same bytes when made again, its control data, its contents and the fonts it
# depends on, lintian --pedantic clean; then installed at /usr and tried
# there (installed_package_test.sh). This machine is never changed: the
# package's files are laid over /usr in a private mount namespace. Only where
# CI=true tells that the machine is a throwaway one is the package installed
# with apt, and purged again with whatever the install brought in.
#   package_test.sh SOURCE_DIR BUILD_DIR
# Where the mount namespace cannot be made (nor, in CI, the package
# installed), the test ends as skipped (status 77) after the other checks.
source=$1
build=$2
here=$(dirname "$0")
. "$here/lib.sh"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
deb=$(ls "$work"/out/*.deb 2>/dev/null | head -n 1)
check "cpack made a .deb" test -f "$deb"
[ -f "$deb" ] || finish

# Reproducible: every file carries the changelog's date, and the package
# made again a second later is the same bytes.
epoch=$(sh "$source/packaging/source_date_epoch.sh" "$source/packaging/changelog")
stamp=$(TZ=UTC date -d "@$epoch" '+%F %T')
for part in --ctrl-tarfile --fsys-tarfile; do
    others=$(dpkg-deb "$part" "$deb" | TZ=UTC tar -tv --full-time | grep -vF " $stamp ./")
    check "every file of $part carries the changelog's date, $stamp (not: ${others:-none})" test -z "$others"
done
second=$(date +%s)
while [ "$(date +%s)" = "$second" ]; do sleep 0.05; done  # until the clock's second turns
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/again" >"$work/cpack-again.log" 2>&1
check "the package made again is the same bytes" cmp "$deb" "$work/again/$(basename "$deb")"

control=$(dpkg-deb -f "$deb")
echo "$control"
check "the package is named veltrano" grep -qx 'Package: veltrano' <<<"$control"
check "its section is science" grep -qx 'Section: science' <<<"$control"
check "it has a maintainer" grep -q '^Maintainer: .*<.*@.*>' <<<"$control"
check "it has a summary and a description" grep -qE '^Description: .+' <<<"$control"
check "its description goes on" test "$(grep -c '^ ' <<<"$control")" -ge 2
check "its description names the iCalendar files" grep -q '^ .*iCalendar files' <<<"$control"
check "its description names --now" grep -q '^ .*--now' <<<"$control"
# The packages named in Depends, one a line, alternatives included, without
# their versions.
depends=$(grep '^Depends:' <<<"$control" | sed 's/^Depends://' | tr ',|' '\n\n' | awk '{print $1}')
for dependency in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
    check "it depends on $dependency" grep -qxF "$dependency" <<<"$depends"
done

# Every family the window asks for by name resolves to a font file of a
# package the .deb depends on.
families=$(sed -n 's/.*Family\[\] = "\(.*\)";.*/\1/p' "$source/app/window/widgets/design_fonts.h")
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

# ---- Installed, and tried ---------------------------------------------------

unpacked="$work/unpacked"
dpkg-deb -x "$deb" "$unpacked"
installed_packages() { dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 ~ /^.i/ {print $2}' | sort; }
before=$(installed_packages)

if [ "${CI:-}" != true ]; then
    if [ "$(id -u)" -eq 0 ]; then
        namespace=(unshare --mount --propagation private)
    else
        namespace=(unshare --user --map-root-user --mount --propagation private)
    fi
    if ! "${namespace[@]}" true 2>/dev/null; then
        echo "SKIP: no private mount namespace here to lay the package over /usr in"
        [ "$failures" -eq 0 ] && exit 77
        finish
    fi
    usr_before=$(ls -d /usr/bin/veltrano /usr/share/veltrano /usr/share/doc/veltrano 2>/dev/null)
    check "the package laid over /usr in a private mount namespace passes" \
        "${namespace[@]}" bash "$here/installed_package_test.sh" --lay-over-usr "$unpacked" "$source" "$build"
    check "this machine's /usr is as it was" \
        test "$usr_before" = "$(ls -d /usr/bin/veltrano /usr/share/veltrano /usr/share/doc/veltrano 2>/dev/null)"
    check "this machine has the packages it had before" test "$before" = "$(installed_packages)"
    finish
fi

# In CI: installed with apt, tried, then purged.
sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo -n)
if [ "$(id -u)" -ne 0 ] && ! sudo -n true 2>/dev/null; then
    echo "SKIP: installing the package needs root or sudo without a password"
    [ "$failures" -eq 0 ] && exit 77
    finish
fi
# What an install by this test brought in, so that a run that was killed
# before it could purge is cleaned up by the next one.
record=/var/tmp/veltrano-package-test.installed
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
before=$(installed_packages)
if is_installed; then
    echo "SKIP: veltrano is installed on this machine, not by this test: the test leaves it alone"
    [ "$failures" -eq 0 ] && exit 77
    finish
fi
at_exit+=(purge_recorded)

echo veltrano | "${sudo[@]}" tee "$record" >/dev/null
check "apt installs the package" quietly "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -o DPkg::Lock::Timeout=300 "$deb"
comm -13 <(echo "$before") <(installed_packages) | "${sudo[@]}" tee "$record" >/dev/null
check "the package is installed" is_installed
check "the installed package passes" bash "$here/installed_package_test.sh" "$unpacked" "$source" "$build"
verify=$(dpkg --verify veltrano 2>&1)
check "dpkg --verify finds every file of the package as it installed it (${verify:-all})" test -z "$verify"

# Purged: nothing of it left, and no package the install brought in.
purge_recorded
check "apt purged the package" test ! -e /usr/bin/veltrano -a ! -e /usr/share/veltrano -a ! -e /usr/share/doc/veltrano
check "the package is gone" is_gone
check "the machine has the packages it had before (changed: $(comm -3 <(echo "$before") <(installed_packages) | tr -d '\t' | tr '\n' ' '))" \
    test "$before" = "$(installed_packages)"

for f in "$work"/*.log; do [ -s "$f" ] && [ "$failures" -gt 0 ] && { echo "--- $f"; cat "$f"; }; done
finish
