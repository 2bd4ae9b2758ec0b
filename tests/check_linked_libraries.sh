#!/bin/sh
# The programs start on a machine without cairo, fontconfig or espeak-ng: those are loaded when a
# printout or speech first needs them, so no program names them as a library it needs.
set -eu
command -v readelf >/dev/null 2>&1 || exit 77
status=0
for program in "$@"; do
  needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  for lib in $needed; do
    case $lib in
    libcairo* | libfontconfig* | libespeak*)
      echo "$(basename "$program") needs $lib at start" >&2
      status=1
      ;;
    esac
  done
done
exit $status
