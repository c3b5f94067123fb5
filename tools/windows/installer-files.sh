#!/usr/bin/env bash
# Writes the installer's file lists (packaging/windows/quillmarsh.nsi) for the
# folder the Windows build lays out:
#   OUT-DIR/install.nsh     a SetOutPath per folder and a File per file
#   OUT-DIR/uninstall.nsh   a Delete per file, then an RMDir per folder, the
#                           deepest first (RMDir leaves a folder that is not
#                           empty, so nothing a player added is lost)
#   tools/windows/installer-files.sh FOLDER OUT-DIR
set -euo pipefail
(($# == 2)) || { echo "usage: tools/windows/installer-files.sh FOLDER OUT-DIR" >&2; exit 2; }
folder="$(realpath "$1")"
mkdir -p "$2"
out="$(realpath "$2")"
cd "$folder"
# The lists quote every name and NSIS expands $ in them: refuse what would need escaping.
if find . -name '*[$"`\\]*' | grep -q .; then
  echo "installer-files: a name in $folder holds \$, \", \` or \\" >&2
  exit 1
fi
winpath() { local p="${1#.}"; echo "\$INSTDIR${p//\//\\}"; }
{
  while IFS= read -r dir; do
    echo "SetOutPath \"$(winpath "$dir")\""
    find "$dir" -mindepth 1 -maxdepth 1 -type f | LC_ALL=C sort | while IFS= read -r f; do
      echo "File \"$folder/${f#./}\""
    done
  done < <(find . -type d | LC_ALL=C sort)
} >"$out/install.nsh"
{
  find . -type f | LC_ALL=C sort | while IFS= read -r f; do echo "Delete \"$(winpath "$f")\""; done
  find . -mindepth 1 -type d | LC_ALL=C sort -r | while IFS= read -r d; do echo "RMDir \"$(winpath "$d")\""; done
} >"$out/uninstall.nsh"
