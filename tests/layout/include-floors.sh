#!/usr/bin/env bash
# Every include of src/ points down: a folder includes only itself and the folders below it in
# this list, so that no subsystem depends on the object that builds them all, and no two folders
# depend on each other.
set -euo pipefail
src=${1:?usage: include-floors.sh SRC_DIR}
floors=(common platform toolkit formbase navdata startup procedure construction program
        toolkit/qt scenario)

floor_of() {
    local i
    for i in "${!floors[@]}"; do
        [ "${floors[$i]}" = "$1" ] && { echo "$i"; return; }
    done
    echo -1
}

# The folder an include names, or a file's own folder: toolkit/qt/X is the Qt view, toolkit/X the model.
folder_of() {
    case "$1" in
        toolkit/qt/*) echo toolkit/qt ;;
        */*) echo "${1%%/*}" ;;
        *) echo "" ;;
    esac
}

# Folders that only sit beside one another (no include between them is allowed either way).
side_by_side() {
    case "$1:$2" in
        platform:toolkit | toolkit:platform | procedure:construction | construction:procedure |\
        startup:procedure | procedure:startup | startup:construction | construction:startup) return 0 ;;
    esac
    return 1
}

bad=0
cd "$src"
while IFS= read -r file; do
    own=$(folder_of "$file")
    own_floor=$(floor_of "$own")
    if [ "$own_floor" -lt 0 ]; then
        echo "$src/$file: folder $own is not in the list of floors"
        bad=1
        continue
    fi
    while IFS= read -r target; do
        there=$(folder_of "$target")
        [ -z "$there" ] || [ "$there" = "$own" ] && continue
        there_floor=$(floor_of "$there")
        if [ "$there_floor" -lt 0 ] || [ "$there_floor" -ge "$own_floor" ] || side_by_side "$own" "$there"; then
            echo "$src/$file includes $target: $there is not below $own"
            bad=1
        fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | sort)
[ "$bad" -eq 0 ] && echo "every include points down"
exit "$bad"
