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
#   ver=$(debsrc_version libsdl2)          # the version fetched, e.g. 2.26.5+dfsg-1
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

# The versions worth trying for source package $1, best first: the one the
# installed binary packages came from, then every version the mirrors list,
# newest first (a security update may have replaced the installed one, and a
# mirror may lack a suite's source files).
debsrc_candidates() {
  local v
  debsrc_enable
  v=$(dpkg-query -W -f='${db:Status-Abbrev} ${source:Package} ${source:Version}\n' 2>/dev/null |
      awk -v p="$1" '$1 == "ii" && $2 == p { print $3; exit }')
  { [[ -n "$v" ]] && echo "$v"
    apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ { print $2 }' | sort -rV; } | awk '!seen[$0]++'
}

debsrc_dir() { echo "$DEBSRC_CACHE/debian-sources/${1}_${2//:/%}"; }

# Downloads and unpacks $1 at version $2 into its cache directory; fails quietly
# when the mirrors cannot serve it.
debsrc_unpack() {
  local dir work
  dir=$(debsrc_dir "$1" "$2")
  [[ -f "$dir/.unpacked" ]] && return
  work="$dir.part"
  rm -rf "$work" && mkdir -p "$work" && chmod 755 "$work"
  if ! (cd "$work" && apt-get source -qq --download-only "$1=$2" >/dev/null 2>&1); then
    rm -rf "$work"
    return 1
  fi
  # apt checked the files against the signed index; dpkg-source applies the
  # Debian patches.
  (cd "$work" && dpkg-source -x --no-check ./*.dsc tree >/dev/null) || return 1
  rm -rf "$dir" && mv "$work" "$dir" && touch "$dir/.unpacked"
}

# Fetches source package $1 at the best version the mirrors serve (see
# debsrc_candidates) and prints "VERSION TREE".
debsrc_fetch_versioned() {
  local v first=""
  # The browser and Windows builds may fetch the same package at once; one
  # lock over the cache keeps them from unpacking into each other's tree.
  mkdir -p "$DEBSRC_CACHE"
  exec {DEBSRC_LOCK_FD}>"$DEBSRC_CACHE/.fetch.lock"
  flock "$DEBSRC_LOCK_FD"
  for v in $(debsrc_candidates "$1"); do
    [[ -n "$first" ]] || first="$v"
    if debsrc_unpack "$1" "$v"; then
      [[ "$v" == "$first" ]] || echo "debian-sources: $1 $first is not served; using $v" >&2
      echo "$v $(debsrc_dir "$1" "$v")/tree"
      exec {DEBSRC_LOCK_FD}>&-
      return
    fi
  done
  exec {DEBSRC_LOCK_FD}>&-
  echo "debian-sources: cannot fetch source package $1" >&2
  return 1
}

debsrc_fetch() { local out; out=$(debsrc_fetch_versioned "$1") && echo "${out#* }"; }
debsrc_version() { local out; out=$(debsrc_fetch_versioned "$1") && echo "${out%% *}"; }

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
    echo "$pkg $(debsrc_fetch_versioned "$pkg")"
  done
fi
