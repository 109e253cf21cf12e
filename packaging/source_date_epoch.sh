#!/bin/sh
# The time that the build's outputs carry (the pictures compiled into the
# programs, every file of the package), as Debian takes it: the date of the
# changelog's last entry, unless SOURCE_DATE_EPOCH is already set. Two
# builds of the same sources make the same bytes.
#   source_date_epoch.sh CHANGELOG
set -eu
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    echo "$SOURCE_DATE_EPOCH"
else
    date -d "$(sed -n 's/^ -- .*>  //p' "$1" | head -n 1)" +%s
fi
