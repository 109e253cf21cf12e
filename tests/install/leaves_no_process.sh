#!/bin/bash
# Runs a test that starts the programs, then counts the programs still
# running from its temporary folders (veltrano, and the window's driver):
# none may outlive the test. The test's folders are made in a temporary
# folder of this run's own (TMPDIR), which tells its programs from those of
# any other test running beside it. What is found is reported and stopped.
#   leaves_no_process.sh TEST_SCRIPT ARGS...
set -u
TMPDIR=$(mktemp -d)
export TMPDIR
chmod 755 "$TMPDIR"  # the programs of an unprivileged run go through it

# running_from_the_test: the ids of the processes whose program lies in TMPDIR.
running_from_the_test() {
    local link target
    for link in /proc/[0-9]*/exe; do
        target=$(readlink "$link" 2>/dev/null) || continue
        case $target in "$TMPDIR"/*) link=${link#/proc/}; echo "${link%/exe}" ;; esac
    done
}

before=$(running_from_the_test | wc -l)
bash "$@"
status=$?
left=$(running_from_the_test)
if [ -n "$left" ]; then
    echo "FAIL: programs still running after the test (before it: $before):" >&2
    for pid in $left; do ps -o pid=,args= -p "$pid" >&2; kill "$pid" 2>/dev/null; done
    status=1
else
    echo "ok: no program of the test outlives it (before: $before, after: 0)"
fi
rm -rf "$TMPDIR"
exit "$status"
