#!/bin/sh
# Each program's manual page names every option its --help lists, spelt with its value as there,
# has ENVIRONMENT and FILES sections, and renders without a warning.
# Usage: check_man_pages.sh PROGRAM PAGE [PROGRAM PAGE]...
set -u
status=0
while [ $# -ge 2 ]; do
    program=$1 page=$2
    shift 2
    name=$(basename "$program")
    # The page's font-change lines (.B, .BR, .BI...) with the macro, the spaces and the quotes gone and
    # the escaped hyphens plain: ".BR \-\-lang= cs | en" reads "--lang=cs|en", as --help spells it.
    text=$(sed -n 's/^\.[BI][RI]\{0,1\} //p' "$page" | sed 's/\\-/-/g; s/\\f[BIRP]//g; s/[ "]//g')
    # Each option as --help spells it, with its value's form: --speech[=auto|dispatcher|espeak].
    for option in $("$program" --help | sed -n 's/^  \(-h, \)\{0,1\}\(--[^ ]*\).*/\2/p'); do
        printf '%s\n' "$text" | grep -q -F -e "$option" ||
            { echo "$name --help lists $option, its page does not" >&2; status=1; }
    done
    for section in OPTIONS ENVIRONMENT FILES "EXIT STATUS"; do
        grep -q "^\.SH \"*$section" "$page" || { echo "$(basename "$page") has no $section section" >&2; status=1; }
    done
    if command -v man >/dev/null 2>&1; then
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || { echo "$(basename "$page"): $warnings" >&2; status=1; }
    fi
done
exit $status
