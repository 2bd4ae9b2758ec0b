"""Speech on the game's page, in headless Chromium: with --speech the live region holds each utterance
as text (the first screen, then the place a step south), the canvas and the region carry their roles,
the speech keys stay out of the game, and the "Číst nahlas" switch turns reading on for the next start.

usage: speech_test.py SITE_DIR [NATIVE_KORVEL NATIVE_CITYMAP (unused)]
"""
import os
import shutil
import sys
import tempfile
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from page_checks import check, chromium, failures, serve  # noqa: E402

SITE = sys.argv[1]



def region(d):
    return d.execute_script(
        'const r = document.getElementById("speech");'
        'return r ? Array.from(r.children, (p) => p.textContent) : null;')


def wait_for(d, text, timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        lines = region(d) or []
        if any(text in line for line in lines):
            return True
        time.sleep(0.05)
    return False


def main():
    work = tempfile.mkdtemp(prefix='korvel-web-speech-')
    server, site = serve(SITE)
    d = chromium(os.path.join(work, 'profile'), '--window-size=1400,1100')[0]
    try:
        d.get(site + 'index.html?lang=cs&args=--speech+/B')
        time.sleep(1)
        roles = d.execute_script(
            'const c = document.getElementById("screen"), r = document.getElementById("speech");'
            'return [c.getAttribute("role"), c.getAttribute("aria-label"), r.getAttribute("role"),'
            ' r.getAttribute("aria-live"), document.getElementById("read-aloud").checked];')
        check(roles[0] == 'application' and roles[1], 'the canvas has a role and a label')
        check(roles[2] == 'log' and roles[3] == 'polite', 'the live region is a polite log')
        check(roles[4], '"Číst nahlas" is on with --speech')
        ActionChains(d).send_keys(Keys.ENTER).perform()
        check(wait_for(d, '16,5,1. Nacházíš se v Korvelu.'), 'the first screen is in the live region')
        ActionChains(d).send_keys(Keys.ARROW_DOWN).perform()
        check(wait_for(d, '16,6,1. Nacházíš se v Korvelu. Stojíš před budovou Brannok oil.'),
              'a step south is in the live region')
        ActionChains(d).send_keys(Keys.F7).perform()
        check(wait_for(d, 'Neseš: Hrubá síla.'), 'F7 answers in the browser')
        ActionChains(d).send_keys(Keys.F8).perform()
        time.sleep(0.5)
        ActionChains(d).send_keys(Keys.F6).perform()
        check(wait_for(d, 'Můžeš jít: na sever'), 'F6 answers in the browser')
        ActionChains(d).key_down(Keys.CONTROL).key_up(Keys.CONTROL).perform()
        ActionChains(d).send_keys(Keys.F10).perform()
        check(wait_for(d, 'Chceš ukončit hru'), 'the quit prompt is said')
        ActionChains(d).key_down(Keys.CONTROL).key_up(Keys.CONTROL).perform()
        time.sleep(1.5)
        ended = d.execute_script('return getComputedStyle(document.getElementById("end")).display')
        check(ended == 'none', 'Ctrl does not answer the yes/no prompt')

        # Without --speech nothing is read until the switch is turned on; the page then starts again
        # reading.
        d.get(site + 'index.html?lang=cs&args=/B')
        time.sleep(1)
        ActionChains(d).send_keys(Keys.ENTER).perform()
        time.sleep(1.5)
        check(region(d) == [], 'without --speech the region stays empty')
        d.find_element('id', 'read-aloud').click()
        time.sleep(1.5)
        d.find_element('id', 'screen').click()
        ActionChains(d).send_keys(Keys.ENTER).perform()
        check(wait_for(d, '16,5,1.'), '"Číst nahlas" turns reading on')
    finally:
        d.quit()
        server.shutdown()
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        print('%d failed' % len(failures))
        sys.exit(1)
    print('browser speech test passed')


main()
