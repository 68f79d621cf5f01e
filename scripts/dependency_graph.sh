#!/usr/bin/env bash
# Writes the link graph of the project's libraries and programs to docs/dependencies.dot (from
# CMake's --graphviz) and prints it as a Mermaid graph for docs/ARCHITECTURE.md.
# Usage: scripts/dependency_graph.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake -S . -B "$build" --graphviz="$tmp/deps.dot" >/dev/null
cp "$tmp/deps.dot" docs/dependencies.dot
# "node3" [ label = "nagiro_numerics" ... ];  "node3" -> "node1" ...
echo "graph TD"
awk '
  /"node[0-9]+" \[ label = / { match($0, /"node[0-9]+"/); id = substr($0, RSTART + 1, RLENGTH - 2);
                  match($0, /label = "[^"]+"/); name[id] = substr($0, RSTART + 9, RLENGTH - 10) }
  / -> /        { match($0, /"node[0-9]+" -> "node[0-9]+"/); e = substr($0, RSTART, RLENGTH);
                  gsub(/"/, "", e); split(e, p, " -> "); edges[++n] = p[1] " " p[2] }
  END { for (i = 1; i <= n; ++i) { split(edges[i], p, " ");
          if ((p[1] in name) && (p[2] in name)) print "  " name[p[1]] " --> " name[p[2]] } }
' docs/dependencies.dot | sed 's/nagiro-cli/nagiro_cli_program/' | sort -u
