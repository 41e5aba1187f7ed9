#!/usr/bin/env bash
# Copies a game's own files (NAME.DA1 to NAME.DA5, NAME.D$$, NAME.TTL, NAME.INS) from one
# folder into another, and nothing else: no saved games (NAME.$AV) or printer copies
# (NAME.PRN) that playing left beside them. Usage: copy-game-files.sh FROM TO
set -euo pipefail
from=$1 to=$2
mkdir -p "$to"
shopt -s nullglob nocaseglob
copied=0
for f in "$from"/*.DA[1-5] "$from"/*.D\$\$ "$from"/*.TTL "$from"/*.INS; do
  cp -p "$f" "$to/"
  copied=$((copied + 1))
done
[ "$copied" -gt 0 ] || { echo "copy-game-files.sh: no game files in $from" >&2; exit 1; }
