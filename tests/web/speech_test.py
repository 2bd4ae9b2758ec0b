"""Speech on the game's page, in headless Chromium: with --speech the live region holds each utterance
as text (the first screen, then the place a step south), the canvas and the region carry their roles,
the speech keys stay out of the game, and the "Číst nahlas" switch turns reading on for the next start.
The page's voice speaks with a voice for the page's language (the browser's voices stood in for by two
of the test's), and the two switches send the utterances to the live region, the page's voice, or
either alone; the switches are named in the page's language. The viewer's page reads its map, and F8
reads it again. What the game says while no key is pressed is queued behind what is being said; a
key cuts it.

usage: speech_test.py SITE_DIR [NATIVE_KORVEL NATIVE_CITYMAP (unused)]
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


def until(done, timeout):
    """Polls until done() holds or the time is up."""
    end = time.time() + timeout
    while time.time() < end and not done():
        time.sleep(0.05)


# The browser's voices: one Czech, one English; each utterance spoken is kept with its voice's language.
VOICES = """
const voices = [{name: 'Czech', lang: 'cs-CZ', localService: true}, {name: 'English', lang: 'en-GB', localService: true}];
window.spoken = [];
window.SpeechSynthesisUtterance = class { constructor(text) { this.text = text; } };
Object.defineProperty(window, 'speechSynthesis', {value: {
    getVoices: () => voices, speak: (u) => window.spoken.push([u.voice && u.voice.lang, u.text]),
    cancel: () => {}, addEventListener: () => {}}});
"""


# The browser's voice as a log of what the page asks of it, in order: ['speak', text] or ['cancel'].
QUEUE = """
const voices = [{name: 'Czech', lang: 'cs-CZ', localService: true}];
window.asked = [];
window.SpeechSynthesisUtterance = class { constructor(text) { this.text = text; } };
Object.defineProperty(window, 'speechSynthesis', {value: {
    getVoices: () => voices, speak: (u) => window.asked.push(['speak', u.text]),
    cancel: () => window.asked.push(['cancel']), addEventListener: () => {}}});
"""


def queue_and_cut(work, site):
    """What the game says while nothing is pressed waits after what is being said; a key cuts it."""
    d = chromium(os.path.join(work, 'queue'), '--window-size=1400,1100')[0]
    try:
        d.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': QUEUE})
        d.get(site + 'index.html?lang=cs&args=--speech+/B')
        time.sleep(2)
        unasked = d.execute_script('return window.asked')
        check(any(a[0] == 'speak' for a in unasked) and ['cancel'] not in unasked,
              'nothing is cut while no key is pressed: %r' % unasked)
        d.find_element('id', 'screen').click()
        d.execute_script('window.asked = []')
        ActionChains(d).send_keys(Keys.ENTER).perform()
        time.sleep(1.5)
        ActionChains(d).send_keys(Keys.ARROW_DOWN).perform()
        time.sleep(1.5)
        asked = d.execute_script('return window.asked')
        south = next((i for i, a in enumerate(asked) if a[0] == 'speak' and '16,6,1.' in a[1]), None)
        check(south is not None and ['cancel'] in asked[:south],
              'a key cuts what is being said before the next screen is said: %r' % asked)
    finally:
        d.quit()


def switches(d, site, lang, region_on, voice_on):
    """The page in `lang` reading, with the two switches as given (set in the menu, as a player does)."""
    d.get(site + 'index.html?lang=%s&args=--speech+/B' % lang)
    # The intro is said (in the region or by the voice, whichever the last case left on) once the
    # program waits for its key; a fixed sleep lost the key to a page still loading.
    until(lambda: region(d) or d.execute_script('return window.spoken'), 20)
    d.find_element('id', 'menu-button').click()
    for box, on in (('speech-region', region_on), ('speech-voice', voice_on)):
        if d.find_element('id', box).is_selected() != on:
            d.find_element('id', box).click()
    d.find_element('id', 'screen').click()
    d.execute_script('window.spoken = []; document.getElementById("speech").replaceChildren();')
    ActionChains(d).send_keys(Keys.ENTER).perform()
    until(lambda: (region(d) or not region_on) and
           (d.execute_script('return window.spoken') or not voice_on), 10)
    time.sleep(0.5)  # what is switched off stays silent a while longer
    return region(d), d.execute_script('return window.spoken')


def voices_and_switches(work, site):
    d = chromium(os.path.join(work, 'voices'), '--window-size=1400,1100')[0]
    try:
        d.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': VOICES})
        for lang, names in (('cs', ['Číst nahlas', 'Pro čtečku obrazovky', 'Hlas stránky']),
                            ('en', ['Read aloud', 'For a screen reader', 'The page\'s voice'])):
            d.get(site + 'index.html?lang=' + lang)
            got = d.execute_script('return [...document.querySelectorAll("#speech-switches label")]'
                                   '.map((l) => l.textContent.trim())')
            check(got == names, 'the speech switches are named in the page\'s language (%s): %r' % (lang, got))
        for lang, region_on, voice_on in (('cs', True, True), ('en', True, True), ('cs', False, True),
                                          ('en', True, False)):
            lines, spoken = switches(d, site, lang, region_on, voice_on)
            what = '%s, region %s, voice %s' % (lang, region_on, voice_on)
            check(bool(lines) == region_on, '%s: the live region %s (%d lines)' % (
                what, 'holds the screen' if region_on else 'stays empty', len(lines or [])))
            want = {'cs': 'cs-CZ', 'en': 'en-GB'}[lang]
            check(bool(spoken) == voice_on and all(v == want for v, _ in spoken),
                  '%s: the page\'s voice %s (%r)' % (what, 'speaks with the %s voice' % want if voice_on else 'is silent',
                                                    [v for v, _ in spoken]))
        # The viewer's page reads its map as the desktop viewer does, and F8 reads it again.
        d.execute_script('localStorage.clear()')
        d.get(site + 'citymap.html?lang=cs&args=--speech')
        time.sleep(1)
        ActionChains(d).send_keys(Keys.ENTER).perform()
        check(wait_for(d, 'Řádek 1: sloupec 3.'), 'the viewer\'s page says its map')
        before = len(region(d))
        ActionChains(d).send_keys(Keys.F8).perform()
        time.sleep(1)
        lines = region(d)
        check(len(lines) == before + 1 and lines[-1].startswith('Smrtelené políčko') and 'Řádek 1:' in lines[-1],
              'F8 on the viewer\'s page reads the map again: %r' % lines[-1][:60])
    finally:
        d.quit()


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
        speech_keys = ('return [...document.querySelectorAll("#keys button[data-group=speech]")]'
                       '.filter((b) => !b.hidden).map((b) => b.getAttribute("aria-label"))')
        got = d.execute_script(speech_keys)
        check(got == ['F5', 'Předchozí promluva', 'F6', 'F7', 'F8', 'Ticho', 'Rychleji', 'Pomaleji'],
              'while the game reads aloud F5-F8 and the pace keys are on-screen keys: %r' % got)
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
        check(d.execute_script(speech_keys) == [], 'without speech no speech keys are offered')
        d.find_element('id', 'menu-button').click()
        d.find_element('id', 'read-aloud').click()
        time.sleep(1.5)
        d.find_element('id', 'screen').click()
        ActionChains(d).send_keys(Keys.ENTER).perform()
        check(wait_for(d, '16,5,1.'), '"Číst nahlas" turns reading on')
        d.quit()
        voices_and_switches(work, site)
        queue_and_cut(work, site)
    finally:
        d.quit()
        server.shutdown()
        shutil.rmtree(work, ignore_errors=True)
    sys.exit(verdict('browser speech test'))


main()
