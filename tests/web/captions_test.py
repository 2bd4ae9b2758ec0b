"""Captions on the game's page, in headless Chromium: without --captions the page has no strip; the
"Titulky zvuků" switch starts the game again with captions, and a function key's beep is shown as its
caption in the strip under the canvas, gone again a few seconds on.

usage: captions_test.py SITE_DIR [NATIVE_KORVEL NATIVE_CITYMAP (unused)]
"""
import os
import shutil
import sys
import tempfile
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from page_checks import check, chromium, serve, verdict  # noqa: E402

SITE = sys.argv[1]


def strip(d):
    return d.execute_script(
        'const s = document.getElementById("caption-strip");'
        'if (!s) return null;'
        'const c = document.getElementById("screen").getBoundingClientRect(), r = s.getBoundingClientRect();'
        'return [Array.from(s.children, (e) => e.textContent), r.top >= c.bottom - 1];')


def main():
    work = tempfile.mkdtemp(prefix='korvel-web-captions-')
    server, site = serve(SITE)
    d = chromium(os.path.join(work, 'profile'), '--window-size=1400,1100')[0]
    try:
        d.get(site + 'index.html?lang=cs&args=/B')
        time.sleep(1)
        check(strip(d) is None, 'without captions there is no strip')
        d.find_element('id', 'menu-button').click()
        box = d.find_element('id', 'captions')
        check(box.find_element('xpath', '..').text.strip() == 'Titulky zvuků', 'the switch is named in Czech')
        box.click()
        time.sleep(2.5)
        check(d.find_element('id', 'captions').is_selected(), 'the switch is on after the new start')
        d.find_element('id', 'screen').click()
        ActionChains(d).send_keys(Keys.ENTER).perform()
        time.sleep(1.5)
        ActionChains(d).send_keys(Keys.F4).perform()
        shown = None
        end = time.time() + 10
        while time.time() < end:
            shown = strip(d)
            if shown and shown[0]:
                break
            time.sleep(0.05)
        check(shown is not None and shown[0] and set(shown[0]) == {'[pípnutí]'},
              'F4\'s beep is captioned: %r' % (shown,))
        check(shown is not None and shown[1], 'the strip lies under the canvas')
        ActionChains(d).send_keys('n').perform()  # the prompt answered, nothing more sounds
        time.sleep(5)
        check(strip(d)[0] == [], 'the captions go after a few seconds: %r' % (strip(d),))
    finally:
        d.quit()
        server.shutdown()
        shutil.rmtree(work, ignore_errors=True)
    sys.exit(verdict('browser captions test'))


main()
