#!/bin/sh
# Builds the browser pages (tools/web.sh --zip, into the source tree's build-web/, reused when up to
# date) and plays them in headless Chromium against the native programs: browser_test.py, or the test
# named fourth (phone_test.py). Skipped (77) where emscripten, Chromium, chromedriver or
# python3-selenium is missing.
set -u
src=${1:?usage: browser_test.sh SOURCE_DIR KORVEL CITYMAP [TEST]} korvel=${2:?} citymap=${3:?}
test=${4:-browser_test.py}
for tool in emcc chromium chromedriver; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool not found"; exit 77; }
done
/usr/bin/python3 -c 'import selenium' 2>/dev/null || { echo "python3-selenium not found"; exit 77; }
start=$(date +%s)
"$src/tools/web.sh" --zip || exit 1
echo "figure  browser build $(($(date +%s) - start)) s"
exec /usr/bin/python3 "$src/tests/web/$test" "$src/build-web" "$korvel" "$citymap"
