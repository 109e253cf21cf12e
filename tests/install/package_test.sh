#!/bin/bash
# Builds the Debian package with CPack into a temporary folder, reads its
# control data and contents, and unpacks it into a temporary root (never
# installing it on this machine); the unpacked programs find their data.
#   package_test.sh BUILD_DIR
build=$1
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
# The packages named in Depends, one a line, without their versions.
depends=$(grep '^Depends:' <<<"$control" | sed 's/^Depends://' | tr ',' '\n' | awk '{print $1}')
for dependency in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
    check "it depends on $dependency" grep -qxF "$dependency" <<<"$depends"
done

check "apt can resolve its dependencies (simulated, nothing installed)" \
    quietly apt-get install --simulate --no-install-recommends "$deb"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/veltrano ./usr/bin/veltrano-almanac ./usr/share/veltrano/luoghi.ini \
         ./usr/share/veltrano/luoghi.README.md ./usr/share/veltrano/veltrano_guida.html \
         ./usr/share/veltrano/note.txt ./usr/share/applications/org.veltrano.Veltrano.desktop \
         ./usr/share/metainfo/org.veltrano.Veltrano.metainfo.xml \
         ./usr/share/icons/hicolor/256x256/apps/veltrano.png ./usr/share/icons/hicolor/16x16/apps/veltrano.png \
         ./usr/share/man/man1/veltrano.1 ./usr/share/man/man1/veltrano-almanac.1; do
    check "the package holds $f" grep -qx "$f" <<<"$contents"
done

root="$work/root"
dpkg -x "$deb" "$root"
check "the unpacked desktop entry is valid" \
    desktop-file-validate "$root/usr/share/applications/org.veltrano.Veltrano.desktop"
out=$(env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_DATA_HOME="$work/home/data" TZ=UTC LC_ALL=C.UTF-8 \
          "$root/usr/bin/veltrano-almanac" --date 2024-03-20 --place Roma 2>&1); status=$?
check "the unpacked veltrano-almanac finds the installed places (status $status)" test "$status" -eq 0
check "no file written by the command line" test ! -e "$work/home"

finish
