#!/bin/sh
# How many packages tools/setup.sh installs on a minimal Debian 12, and their installed size: measured
# with apt-get's simulation against a package state of our own (no chroot, nothing installed, the
# machine's own state untouched), from the package lists the machine has (apt-get update first).
# The minimal system is what a minbase bootstrap holds: the packages of priority required and apt,
# with everything they depend on, at the versions of the lists (a bootstrap of the release alone then
# upgrades 14 of them as well, which are not counted: they are no new packages).
#   tools/count_packages.sh            the counts for tools/setup.sh and tools/setup.sh --tests
#   KEEP=1 tools/count_packages.sh     keeps the scratch folder (its package state and apt's answers)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
lists=/var/lib/apt/lists
mkdir -p "$work/cache/archives/partial" "$work/state/lists/partial"
: >"$work/status"
# Every apt call reads the machine's lists but keeps its state and caches here.
apt_sim() {
    apt-get -s -q -o Dir::State::status="$work/status" -o Dir::State::extended_states="$work/extended" \
        -o Dir::Cache="$work/cache" -o Dir::Cache::pkgcache="" -o Dir::Cache::srcpkgcache="" \
        -o APT::Install-Recommends=false -o APT::Get::AllowUnauthenticated=true "$@"
}
packages_file() {  # the lists of Debian 12 and its updates, uncompressed
    for f in "$lists"/*_dists_bookworm*_main_binary-*_Packages*; do
        [ -e "$f" ] && /usr/lib/apt/apt-helper cat-file "$f" && echo
    done
}
packages_file >"$work/Packages"
[ -s "$work/Packages" ] || { echo "no Debian 12 package lists in $lists: run apt-get update" >&2; exit 1; }

# The minimal system: the required packages and apt, resolved from nothing; of the two ways to the
# merged /usr the bootstrap takes usr-is-merged (usrmerge would bring perl).
required=$(awk '/^Package:/ {p = $2} /^Priority: required/ {print p}' "$work/Packages" | sort -u)
# shellcheck disable=SC2086  # one word a package
apt_sim install $required apt usr-is-merged >"$work/base.txt"
# Those packages, as installed: their stanzas with an installed status.
sed -n 's/^Inst \([^ ]*\) (\([^ ]*\) .*/\1 \2/p' "$work/base.txt" >"$work/base.list"
awk 'NR == FNR {want[$1 " " $2] = 1; next}
     /^Package:/ {p = $2} /^Version:/ {v = $2}
     {stanza = stanza $0 "\n"}
     /^$/ {if (want[p " " v]) {sub(/\n/, "\nStatus: install ok installed\n", stanza); printf "%s", stanza; want[p " " v] = 0}
           stanza = ""}' \
    "$work/base.list" "$work/Packages" >"$work/status"
base=$(wc -l <"$work/base.list")

# count ARGS...: packages and installed size that installing ARGS adds to the minimal system.
count() {
    apt_sim install "$@" >"$work/inst.txt"
    sed -n 's/^Inst \([^ ]*\) .*/\1/p' "$work/inst.txt" >"$work/inst.list"
    n=$(wc -l <"$work/inst.list")
    kib=$(awk 'NR == FNR {want[$1] = 1; next} /^Package:/ {p = $2} /^Installed-Size:/ {if (want[p]) {s += $2; want[p] = 0}}
               END {print s + 0}' "$work/inst.list" "$work/Packages")
    echo "$n packages, about $(( (kib + 512) / 1024 )) MiB installed"
}
# shellcheck disable=SC2046  # one word a package
echo "minimal Debian 12: $base packages"
echo "tools/setup.sh: $(count $(sh "$here/setup.sh" --print))"
echo "tools/setup.sh --tests: $(count $(sh "$here/setup.sh" --print --tests))"
