#!/bin/sh
# Checks that the C++ sources under src/, tests/ and bench/ read as
# clang-format 14 writes them with the .clang-format at the top.
#   tools/check_format.sh            every tracked source
#   tools/check_format.sh FILE...    only these
#   FIX=1 tools/check_format.sh      rewrites them in place instead
# Exits 1 and names the files that differ. Only version 14 is used: another
# version lays out some lines differently.
set -e
cd "$(dirname "$0")/.."

CF=""
for c in clang-format-14 clang-format; do
    if command -v "$c" >/dev/null 2>&1 && "$c" --version | grep -q "version 14\."; then
        CF=$c
        break
    fi
done
if [ -z "$CF" ]; then
    echo "clang-format 14 is needed (Debian 12: apt install clang-format-14)" >&2
    exit 2
fi

if [ "$#" -gt 0 ]; then
    FILES="$*"
else
    FILES=$(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')
fi

if [ -n "$FIX" ]; then
    # shellcheck disable=SC2086
    "$CF" --style=file -i $FILES
    exit 0
fi

bad=0
for f in $FILES; do
    if ! "$CF" --style=file --dry-run --Werror "$f" >/dev/null 2>&1; then
        echo "$f"
        bad=$((bad + 1))
    fi
done
if [ "$bad" -gt 0 ]; then
    echo "$bad file(s) differ from the house format; FIX=1 $0 rewrites them" >&2
    exit 1
fi
echo "format ok"
