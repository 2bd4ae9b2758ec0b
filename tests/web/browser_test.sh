#!/bin/sh
# Plays the build's browser pages (SITE_DIR, made by its browser_pages target; "none" where the build
# has none) in headless Chromium against the native programs: browser_test.py, or the test named fourth
# (phone_test.py, speech_test.py). Skipped (77) where the pages, Chromium,
# chromedriver or python3-selenium are missing.
set -u
site=${1:?usage: browser_test.sh SITE_DIR KORVEL CITYMAP [TEST]} korvel=${2:?} citymap=${3:?}
test=${4:-browser_test.py}
[ "$site" != none ] || { echo "this build makes no browser pages (KORVEL_WEB is OFF: no emscripten)"; exit 77; }
for f in index.html korvel.js korvel.wasm sounds.js sounds.wasm citymap.js citymap.wasm; do
    [ -f "$site/$f" ] || { echo "$site/$f is missing: build the browser_pages target"; exit 1; }
done
for tool in chromium chromedriver; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool not found"; exit 77; }
done
/usr/bin/python3 -c 'import selenium' 2>/dev/null || { echo "python3-selenium not found"; exit 77; }
exec /usr/bin/python3 "$(dirname "$0")/$test" "$site" "$korvel" "$citymap"
