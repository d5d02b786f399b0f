#!/usr/bin/env bash
# Checks the include rules of src/: quoted includes run one way
#   platform -> db -> state -> common -> records -> lots -> rooms -> the subsystems -> forms -> app
# (records/, the record layouts and their fields, sits below the builders in commands/ and the
# answer handlers in answers/, which both read the layouts; lots/, the lot register, below the
# lot window, the builders, the importer, the settings and the upgrade, which all open and close
# lots; rooms/, the registry every room plugs into (menu table, switch bodies, job log, exit
# codes, login hook), below every room that installs into it), the subsystem folders include each
# other without a loop, no two top folders include each other, no folder but app/ includes
# mainwin/ (the main window and the jobs, which call every room), a room's windows include no other
# room's windows, and code outside forms/ and app/ includes no Qt header beyond Qt Core (so batch
# jobs build without a display).
# A room is a top folder of src/ (masters/frame, masters/articles ... are one room, masters/): its
# forms/ folders include the room's own core and windows, common/ and platform/ (their forms/
# too) and other rooms' cores; another room's window is reached through that room's core (a
# registry its wiring function fills at program start), never by including its forms/.
# Usage: check_includes.sh <source dir> [<QtCore include dir>]
set -uo pipefail
root="${1:?source folder}"
qtcore="${2:-}"
cd "$root/src" || exit 2
status=0

# level of a path below src/, by its first folder; a folder's windows sit just above it
# (common/forms stays below the subsystems), the subsystems' windows above every subsystem
level() {
    case "$1" in
        app/*) echo 14 ;;
        platform/*/forms/* | platform/forms/*) echo 1 ;;
        platform/*) echo 0 ;;
        db/*) echo 2 ;;
        state/*) echo 4 ;;
        common/forms/* | common/*/forms/*) echo 7 ;;
        common/*) echo 6 ;;
        records/*) echo 8 ;;
        lots/*) echo 9 ;;
        rooms/*) echo 10 ;;
        */forms/*) echo 12 ;;
        *) echo 11 ;;
    esac
}

edges=$(mktemp)
folders=$(mktemp)
trap 'rm -f "$edges" "$folders"' EXIT
while IFS= read -r file; do
    from=$(level "$file")
    while IFS= read -r inc; do
        [ -e "$inc" ] || continue  # generated headers (Version.h)
        to=$(level "$inc")
        if [ "$to" -gt "$from" ]; then
            echo "$file includes $inc: a lower folder includes a higher one"
            status=1
        fi
        a=${file%%/*}; b=${inc%%/*}
        if [ "$b" = mainwin ] && [ "$a" != mainwin ] && [ "$a" != app ]; then
            echo "$file includes $inc: only app/ includes mainwin/; reach the registry in rooms/ instead"
            status=1
        fi
        if [ "$a" != "$b" ]; then echo "$a $b" >> "$folders"; fi
        case "$file" in */forms/*)
            case "$inc" in */forms/*)
                if [ "$a" != "$b" ] && [ "$b" != common ] && [ "$b" != platform ]; then
                    echo "$file includes $inc: a window of $a/ includes a window of another room ($b/); reach it through $b/'s core or a registry"
                    status=1
                fi ;;
            esac ;;
        esac
        if [ "$from" -eq 11 ] && [ "$to" -eq 11 ] && [ "$a" != "$b" ]; then echo "$a $b" >> "$edges"; fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | sort)

# The subsystem folders' graph is acyclic: tsort reports a loop.
if ! sort -u "$edges" | tsort >/dev/null 2>"$edges.err"; then
    echo "subsystem folders include each other in a loop:"; cat "$edges.err"; status=1
fi
rm -f "$edges.err"

# No two top folders include each other, whatever the level of the files (a window of one and
# the core of the other count too).
while read -r a b; do
    echo "$a/ and $b/ include each other"; status=1
done < <(sort -u "$folders" | awk '{ if (($2 " " $1) in seen) print $2, $1; seen[$1 " " $2] = 1 }')

# Outside forms/ and app/ only Qt Core headers.
if [ -n "$qtcore" ]; then
    while IFS= read -r hit; do
        file=${hit%%:*}; name=${hit#*<}; name=${name%%>*}
        case "$file" in app/*|*/forms/*) continue ;; esac
        case "$name" in
            QtCore/*) ;;
            Qt*/*) echo "$file includes <$name>: not a Qt Core header"; status=1 ;;
            Q*) [ -e "$qtcore/$name" ] || { echo "$file includes <$name>: not a Qt Core header"; status=1; } ;;
        esac
    done < <(grep -rHo '^#include <Q[^>]*>' --include='*.h' --include='*.cpp' . | sed 's#^\./##; s#:\#include #:#')
fi
exit $status
