#!/usr/bin/env bash
# Redraws the pictures of docs/architecture/*.dot beside their sources, as SVG
# and PNG, with Graphviz (tools/install-deps.sh docs installs it).
#   tools/render-architecture.sh
set -euo pipefail
folder="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/docs/architecture"
command -v dot >/dev/null || { echo "dot not found: run tools/install-deps.sh docs" >&2; exit 1; }
for source in "$folder"/*.dot; do
  base="${source%.dot}"
  dot -Tsvg "$source" -o "$base.svg"
  dot -Tpng -Gdpi=72 "$source" -o "$base.png"
  echo "$base.svg $base.png"
done
