#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Gives every file under version control that has a comment syntax the two-line copyright and
# licence header, in that syntax, at its top (after a #! line or an XML declaration). Files that
# already carry a licence tag stay as they are, so the script can run any number of times.
# Files without a comment syntax (pictures, fuzzer inputs, Debian packaging files) are covered
# by .reuse/dep5. Ends with `reuse lint`, when it is installed, to show what is still missing.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
cd "$brindel_root"

copyright="2026 Brindel developers"
license="GPL-3.0-or-later"
# Assembled here so that reuse does not take this script's own code for a licence tag.
tag="SPDX-License-Identifier"

# header_lines OPEN CLOSE: the header with each line wrapped in the comment delimiters.
header_lines()
{
    printf '%s SPDX-FileCopyrightText: %s%s\n' "$1" "$copyright" "$2"
    printf '%s %s: %s%s\n' "$1" "$tag" "$license" "$2"
}

# add_header FILE OPEN CLOSE FIRST_LINE_PATTERN: writes the header before the first line, or
# after it when it matches the pattern (a #! line, an XML declaration).
add_header()
{
    local file=$1 open=$2 close=$3 keep_first=$4 annotated
    annotated=$(mktemp)
    if [[ -n "$keep_first" ]] && head -n 1 "$file" | grep -Eq "$keep_first"; then
        { head -n 1 "$file"; header_lines "$open" "$close"; echo; tail -n +2 "$file"; } >"$annotated"
    else
        { header_lines "$open" "$close"; echo; cat "$file"; } >"$annotated"
    fi
    # Keep the file's mode (an executable script stays executable).
    cat "$annotated" >"$file"
    rm -f "$annotated"
}

git ls-files -z | while IFS= read -r -d '' file; do
    [[ -f "$file" ]] || continue
    grep -q "$tag" "$file" && continue
    case "$file" in
        LICENSE | LICENSES/*) ;;
        *.cpp | *.h) add_header "$file" "//" "" "" ;;
        CMakeLists.txt | */CMakeLists.txt | *.cmake | Makefile | *.sh | *.py | .ci/* | \
            *.clang-format | *.gitignore | *.desktop | *.supp | *.dict | *.yml | *.yaml)
            add_header "$file" "#" "" "^#!" ;;
        *.xml | *.svg) add_header "$file" "<!--" " -->" "^<\?xml " ;;
        *.md) add_header "$file" "<!--" " -->" "" ;;
    esac
done

if command -v reuse >/dev/null; then
    reuse lint
fi
