#!/bin/sh
# The Debian package: cpack -G DEB makes korvel_VERSION_ARCH.deb, lintian finds no error in it, and it
# installs (dpkg -i as root, twice, the second over the first; otherwise dpkg-deb -x into a temporary
# root), its programs run, and dpkg -r removes it leaving none of its files.
# Usage: package.sh BUILD_DIR VERSION
set -u
build=$1
version=$2
cd "$build" || exit 1
arch=$(dpkg --print-architecture)
deb=korvel_${version}_$arch.deb
rm -f "$deb"
cpack -G DEB >cpack.log 2>&1 || { cat cpack.log; exit 1; }
[ -f "$deb" ] || { echo "cpack made no $deb"; exit 1; }
grep -q '^Depends: .*libsdl2' <<END || { echo "no dependencies found for the libraries"; exit 1; }
$(dpkg-deb -f "$deb" Depends | sed 's/^/Depends: /')
END
# libpng is loaded at the first screenshot, unseen by the library scan: it is named by hand.
dpkg-deb -f "$deb" Depends | grep -q 'libpng16-16' || { echo "no Depends: libpng16-16"; exit 1; }
errors=$(lintian "$deb" 2>&1 | grep '^E:')
[ -z "$errors" ] || { echo "lintian: $errors"; exit 1; }
# A shipped build type is hardened and stripped as Debian's packages are (not a sanitizer build), and
# pedantic lintian has nothing at all to say of it: the Czech words its spelling list takes for English
# misspellings are overridden in both programs.
if grep -q '^CMAKE_BUILD_TYPE:STRING=\(Release\|RelWithDebInfo\)$' CMakeCache.txt &&
    ! grep -q '^KORVEL_SANITIZE:BOOL=ON' CMakeCache.txt; then
    tags=$(lintian --pedantic -I "$deb" 2>&1 | grep -E '^[EWIPX]: ')
    [ -z "$tags" ] || { echo "lintian --pedantic: $tags"; exit 1; }
fi
# The texts' terms forbid changes: not a package of the free sections.
[ "$(dpkg-deb -f "$deb" Section)" = non-free/games ] || { echo "Section: $(dpkg-deb -f "$deb" Section)"; exit 1; }
# The print queue's client is offered for --printer=lp; the loaded libraries are recommended.
dpkg-deb -f "$deb" Suggests | grep -q 'cups-client' || { echo "no Suggests: cups-client"; exit 1; }
if grep -q '^KORVEL_PDF:BOOL=ON' CMakeCache.txt; then
    dpkg-deb -f "$deb" Recommends | grep -q 'libcairo2' || { echo "cairo is not recommended"; exit 1; }
fi

check_programs() {  # PREFIX
    "$1/games/korvel" --version | grep -q "^korvel $version" || { echo "installed korvel --version"; return 1; }
    "$1/games/citymap" --help | grep -q "^Usage: citymap" || { echo "installed citymap --help"; return 1; }
}

if [ "$(id -u)" != 0 ]; then
    root=$(mktemp -d)
    trap 'rm -rf "$root"' EXIT
    dpkg-deb -x "$deb" "$root" || exit 1
    check_programs "$root/usr"
    exit $?
fi

if dpkg -s korvel >/dev/null 2>&1; then
    echo "korvel is installed on this machine already: not touching it"
    exit 1
fi
dpkg_retrying() {  # another dpkg run may hold the lock for a while
    n=0
    until out=$(dpkg "$@" 2>&1); do
        case "$out" in *lock*) ;; *) echo "$out"; return 1 ;; esac
        n=$((n + 1)); [ $n -gt 60 ] && { echo "$out"; return 1; }
        sleep 1
    done
}
fail=0
dpkg_retrying -i "$deb" || { echo "dpkg -i failed"; exit 1; }
dpkg_retrying -i "$deb" || { echo "a second dpkg -i over the first failed"; fail=1; }
check_programs /usr || fail=1
files=$(dpkg -L korvel)
dpkg_retrying -r korvel || { echo "dpkg -r failed"; exit 1; }
for f in $files; do
    case "$f" in /usr/share/korvel* | /usr/share/doc/korvel*) [ ! -e "$f" ] || { echo "left: $f"; fail=1; } ;; esac
    [ -d "$f" ] || [ ! -e "$f" ] || { echo "left: $f"; fail=1; }
done
dpkg -s korvel >/dev/null 2>&1 && { echo "still known to dpkg"; fail=1; }
exit $fail
