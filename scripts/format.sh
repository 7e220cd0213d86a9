#!/usr/bin/env bash
# Formats the C++ sources with .clang-format, or with --check only tells
# which files differ (exit status 1), as scripts/test.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."
# The fuzz corpora are inputs, kept byte for byte.
mapfile -t files < <(find src tests bench fuzz -path fuzz/corpus -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
if [ "${1:-}" = "--check" ]; then
    clang-format --dry-run --Werror "${files[@]}" || {
        echo "Formatting differs from .clang-format: run scripts/format.sh" >&2
        exit 1
    }
else
    clang-format -i "${files[@]}"
fi
