#!/usr/bin/env bash
# Debian's own source packages for the cross builds (browser, Windows), at the
# version of the binary packages installed here, so every platform builds the
# same library code the Linux desktop build links.
#
# As a command:
#   tools/cross/debian-sources.sh SRCPKG...
#     fetches and unpacks each source package, printing "SRCPKG VERSION DIR".
# As a library (from another bash script):
#   source tools/cross/debian-sources.sh
#   dir=$(debsrc_fetch libsdl2)            # unpacked tree, Debian's patches applied
#   ver=$(debsrc_version libsdl2)          # e.g. 2.26.5+dfsg-1
#   prefix=$(debsrc_prefix web "$0" libsdl2 zlib ...)
#       # a prefix directory keyed by the packages' versions and the recipe file's
#       # contents; build into it only when ! debsrc_prefix_ready "$prefix", then
#       # call debsrc_prefix_done "$prefix". A half-built prefix is never "ready".
#
# Needs dpkg-dev (dpkg-source). Adds /etc/apt/sources.list.d/quillmarsh-src.sources,
# the deb-src twin of the system's debian.sources (same mirrors, suites and key),
# once; runs apt-get update when it adds it or a source package is unknown.
# Everything lands under ${XDG_CACHE_HOME:-~/.cache}/quillmarsh/debian-sources;
# what is already there is reused.

DEBSRC_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/quillmarsh"
DEBSRC_LIST=/etc/apt/sources.list.d/quillmarsh-src.sources

debsrc_sudo() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

# The deb-src stanzas: every "Types: deb" stanza of the system's deb822 files,
# or every "deb" line of a one-line sources.list, turned into its deb-src form.
debsrc_wanted_list() {
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$f" && "$f" != "$DEBSRC_LIST" ]] || continue
    sed -e 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb-src/' "$f"
    echo
  done
}

debsrc_enable() {
  local wanted
  wanted=$(debsrc_wanted_list)
  if [[ -z "${wanted//[[:space:]]/}" && -f /etc/apt/sources.list ]]; then
    # One-line format: a .list twin instead.
    local list=/etc/apt/sources.list.d/quillmarsh-src.list
    wanted=$(sed -n 's/^deb[[:space:]]/deb-src /p' /etc/apt/sources.list)
    if [[ "$(cat "$list" 2>/dev/null)" != "$wanted" ]]; then
      printf '%s\n' "$wanted" | debsrc_sudo tee "$list" >/dev/null
      debsrc_sudo apt-get update -qq
    fi
    return
  fi
  if [[ "$(cat "$DEBSRC_LIST" 2>/dev/null)" != "$wanted" ]]; then
    printf '%s\n' "$wanted" | debsrc_sudo tee "$DEBSRC_LIST" >/dev/null
    debsrc_sudo apt-get update -qq
  fi
}

# The version of source package $1 that the installed binary packages came from;
# the newest known source version when none of its binaries is installed.
debsrc_version() {
  local v
  v=$(dpkg-query -W -f='${db:Status-Abbrev} ${source:Package} ${source:Version}\n' 2>/dev/null |
      awk -v p="$1" '$1 == "ii" && $2 == p { print $3; exit }')
  if [[ -z "$v" ]]; then
    v=$(apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ { print $2; exit }')
  fi
  [[ -n "$v" ]] || { echo "debian-sources: no version known for source package $1" >&2; return 1; }
  echo "$v"
}

# Fetches and unpacks source package $1 (at debsrc_version) and prints its tree.
debsrc_fetch() {
  local pkg="$1" ver dir work
  ver=$(debsrc_version "$pkg") || return 1
  dir="$DEBSRC_CACHE/debian-sources/${pkg}_${ver//:/%}"
  if [[ -f "$dir/.unpacked" ]]; then echo "$dir/tree"; return; fi
  debsrc_enable
  work="$dir.part"
  rm -rf "$work" && mkdir -p "$work"
  chmod 755 "$work"   # apt downloads as the _apt user when it can
  if ! (cd "$work" && apt-get source -qq --download-only "$pkg=$ver" >&2); then
    debsrc_sudo apt-get update -qq
    (cd "$work" && apt-get source -qq --download-only "$pkg=$ver" >&2) || return 1
  fi
  # apt checked the files against the signed index; dpkg-source applies the
  # Debian patches.
  (cd "$work" && dpkg-source -x --no-check ./*.dsc tree >&2) || return 1
  rm -rf "$dir" && mv "$work" "$dir" && touch "$dir/.unpacked"
  echo "$dir/tree"
}

# A prefix directory for platform $1, keyed by recipe file $2 and the versions
# of the source packages that follow.
debsrc_prefix() {
  local name="$1" recipe="$2" key p
  shift 2
  key=$( { sha256sum "$recipe" | cut -d' ' -f1
           for p in "$@"; do echo "$p $(debsrc_version "$p")"; done; } | sha256sum | cut -c1-16)
  echo "$DEBSRC_CACHE/prefix/$name-$key"
}
debsrc_prefix_ready() { [[ -f "$1/.complete" ]]; }
debsrc_prefix_done() { touch "$1/.complete"; }

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
  set -euo pipefail
  (($#)) || { sed -n '2,/^$/p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }
  for pkg in "$@"; do
    tree=$(debsrc_fetch "$pkg")
    echo "$pkg $(debsrc_version "$pkg") $tree"
  done
fi
