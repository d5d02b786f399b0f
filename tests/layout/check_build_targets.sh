#!/usr/bin/env bash
# Checks that scripts/build.sh builds only the targets it is given (./run asks for the programs it
# starts) and everything without arguments. Runs the script on a copy with a cmake that records.
# Usage: check_build_targets.sh <source dir>
set -uo pipefail
root="${1:?source folder}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/build" "$work/src" "$work/tests" "$work/bin"
cp "$root/scripts/build.sh" "$work/scripts/"
touch "$work/build/build.ninja"
cat > "$work/bin/cmake" <<'FAKE'
#!/usr/bin/env bash
[ "${1:-}" = "--build" ] && echo "$*" >> "$CALLS"
exit 0
FAKE
chmod +x "$work/bin/cmake"
export CALLS="$work/calls"
status=0
expect() {  # arguments of build.sh, then the words the build call must end with
    local args="$1" tail="$2"
    : > "$CALLS"
    PATH="$work/bin:$PATH" bash "$work/scripts/build.sh" $args >/dev/null || { echo "build.sh $args failed"; status=1; }
    local call
    call=$(cat "$CALLS")
    if [[ "$call" != *"-j $(nproc)$tail" ]]; then
        echo "build.sh $args ran: $call (wanted ...$tail)"
        status=1
    fi
}
expect "" ""
expect "TalveroClient talvero-setup" " --target TalveroClient --target talvero-setup"
grep -q 'scripts/build.sh TalveroClient talvero-setup' "$root/run" || { echo "./run builds more than its programs"; status=1; }
exit $status
