#!/usr/bin/env bash
# The README's piped example plays as written: the start-up takes its first two lines, LOOK
# describes the room at the prompt, and QUIT confirmed ends the game with its report.
# Usage: readme_example_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1 build=$2
example=$(grep -m1 "^    printf '.*| build/quorl build/games/demo/DEMO$" "$source_dir/README.md") ||
  { echo "FAIL: no piped example in the README" >&2; exit 1; }
example=${example//build\//$build/}
out=$(bash -c "set -o pipefail; $example") || { echo "FAIL: ended with $?: $out" >&2; exit 1; }
for wanted in "What Now? LOOK" "You stand on a slippery stone jetty." \
              "Are you sure you want to quit now?" "Your score is"; do
  grep -qF "$wanted" <<<"$out" || { echo "FAIL: no '$wanted' in: $out" >&2; exit 1; }
done
echo "ok"
