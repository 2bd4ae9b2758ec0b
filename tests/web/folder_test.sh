#!/bin/sh
# Tries the game page's folder of the build's browser pages (SITE_DIR, made by its browser_pages target;
# "none" where the build has none) in headless Chromium. Skipped (77) where the pages, Chromium,
# chromedriver or python3-selenium are missing.
set -u
site=${1:?usage: folder_test.sh SITE_DIR}
[ "$site" != none ] || { echo "this build makes no browser pages (KORVEL_WEB is OFF: no emscripten)"; exit 77; }
for f in index.html folder.js page.js korvel.js korvel.wasm; do
    [ -f "$site/$f" ] || { echo "$site/$f is missing: build the browser_pages target"; exit 1; }
done
for tool in chromium chromedriver; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool not found"; exit 77; }
done
/usr/bin/python3 -c 'import selenium' 2>/dev/null || { echo "python3-selenium not found"; exit 77; }
exec /usr/bin/python3 "$(dirname "$0")/folder_test.py" "$site"
