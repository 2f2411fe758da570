#!/usr/bin/env bash
# Every include of src/ points down: a folder includes only itself and the folders below it in
# this list, so that no subsystem depends on the object that builds them all, and no two folders
# depend on each other. The Qt view stands apart: it shows the forms toolkit and knows nothing of
# the program's parts.
set -euo pipefail
src=${1:?usage: include-floors.sh SRC_DIR}
floors=(common platform toolkit formbase navdata startup procedure construction program scenario)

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

# Whether a file of folder own may include one of folder there (another folder).
may_include() {
    local own=$1 there=$2
    if [ "$own" = toolkit/qt ]; then
        [ "$there" = common ] || [ "$there" = toolkit ]
        return
    fi
    local own_floor there_floor
    own_floor=$(floor_of "$own")
    there_floor=$(floor_of "$there")
    [ "$there_floor" -ge 0 ] && [ "$there_floor" -lt "$own_floor" ] && ! side_by_side "$own" "$there"
}

bad=0
cd "$src"
while IFS= read -r file; do
    own=$(folder_of "$file")
    if [ "$own" != toolkit/qt ] && [ "$(floor_of "$own")" -lt 0 ]; then
        echo "$src/$file: folder $own is not in the list of floors"
        bad=1
        continue
    fi
    # Both forms of include, however indented: "folder/File.h" always counts (a folder outside
    # the list is an error); <folder/File.h> only when folder is one of src/, as the others are
    # libraries' headers.
    while IFS= read -r include; do
        form=${include:0:1}
        target=${include:1}
        there=$(folder_of "$target")
        [ -z "$there" ] || [ "$there" = "$own" ] && continue
        [ "$form" = '<' ] && [ ! -d "${target%%/*}" ] && continue
        if ! may_include "$own" "$there"; then
            echo "$src/$file includes $target: $there is not below $own"
            bad=1
        fi
    done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*(["<])([^">]*)[">].*/\1\2/p' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | sort)
[ "$bad" -eq 0 ] && echo "every include points down"
exit "$bad"
