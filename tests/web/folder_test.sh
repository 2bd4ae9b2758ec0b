#!/bin/sh
# Builds the browser pages (as browser_test.sh does, reused when up to date) and tries the game page's
# folder in headless Chromium. Skipped (77) where emscripten, Chromium, chromedriver or selenium is missing.
set -u
src=${1:?usage: folder_test.sh SOURCE_DIR}
for tool in emcc chromium chromedriver; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool not found"; exit 77; }
done
/usr/bin/python3 -c 'import selenium' 2>/dev/null || { echo "python3-selenium not found"; exit 77; }
"$src/tools/web.sh" --build-only || exit 1
exec /usr/bin/python3 "$src/tests/web/folder_test.py" "$src/build-web"
