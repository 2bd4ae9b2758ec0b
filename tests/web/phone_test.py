"""The game on a phone: Chromium's mobile emulation with touch events. The whole winning walk is played
by taps alone on three portrait phones (390x664, 375x548, 360x640 CSS px), on the on-screen keys and on
the screen (a tap for any key), with a save under a Czech name typed in the page's name field; the canvas
must be the native program's shot at the stops, and the page ends with the words of a win. On every
phone the screen takes the whole width, the keys lie below it at 44 CSS px or more, and only the keys
the current screen reads are offered; after a death by taps the keys left are offered with the page's
line on what is left to do, in Czech and in English. Also: in landscape (844x390 and the short 740x360 and 667x325)
the screen takes the whole height and every key of a place lies above the fold beside it, clear of the
bar; the keys hide once a hardware key is used; on a desktop at pixel ratios of 1, 1.25, 1.5 and 1.75
the screen gets the largest whole number of device pixels per game pixel that fits, and smooth
scaling below one; ?embed=1 shows the game and its keys alone; the page's usage for --help and a bad
parameter in the page's language, "Spustit znovu" without the bad parameter; file://, and the zip for
a game host. Screenshots of every layout are kept in the work folder when a check fails.

usage: phone_test.py SITE_DIR NATIVE_KORVEL NATIVE_CITYMAP
"""
import base64
import os
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

from selenium.webdriver.common.action_chains import ActionChains

import browser_test as bt
from browser_test import check
from page_checks import chromium, serve  # noqa: E402

SITE, NATIVE = bt.SITE, bt.NATIVE
PHONES = [(390, 664), (375, 548), (360, 640)]  # the viewports phone browsers leave a page in portrait
LANDSCAPES = [(844, 390), (740, 360), (667, 325)]
# What a place offers, a yes/no prompt, a list and any key, by the keys' data-key (hand-written).
PLACE_KEYS = sorted(['ArrowUp', 'ArrowLeft', 'ArrowDown', 'ArrowRight', 'N', 'D', 'P', 'V', 'R', 'O', 'T',
                     'F1', 'F2', 'F3', 'F4', 'F10'])
OFFERED = {'place': PLACE_KEYS, 'yes/no': ['A', 'N'], 'list': sorted(['ArrowUp', 'ArrowDown', 'Enter']),
           'any key': ['Enter'], 'name': sorted(['Enter', 'Escape'])}


def winning_walk():
    """The walk from the intro to the won game's last key: on-screen key names, 'tap' for a tap on the
    screen (any key), 'name' for the name typed in the field, ('stop', NAME) for a compared screen."""
    w = []

    def k(key, n=1):
        w.extend([key] * n)

    def pick(letter, row):
        k(letter)
        k('ArrowDown', row)
        k('Enter')

    k('tap')
    w.append(('stop', 'main'))
    k('ArrowDown', 4), k('ArrowRight', 2), k('ArrowUp')
    pick('T', 2), k('tap')
    k('F2'), k('A'), k('name')
    w.append(('stop', 'saved'))
    k('ArrowDown'), k('ArrowRight', 4), k('ArrowUp', 6)
    pick('T', 2), k('p'), k('tap')
    k('ArrowDown', 6), k('ArrowLeft', 8), k('ArrowDown')
    pick('O', 0), k('tap')
    k('ArrowUp'), k('ArrowRight', 6), k('ArrowDown', 3), k('ArrowLeft'), k('ArrowDown')
    pick('O', 7), k('tap')
    k('ArrowUp'), k('ArrowRight', 2)
    pick('O', 7), k('2'), k('tap')
    k('ArrowLeft'), k('ArrowUp', 3), k('ArrowLeft', 4), k('ArrowUp', 3), k('ArrowRight', 2)
    pick('T', 9), k('tap')
    pick('V', 3), k('tap')
    k('ArrowLeft', 2), k('ArrowDown'), k('ArrowLeft', 2)
    pick('O', 3), k('3'), k('tap')
    k('ArrowLeft', 3)
    pick('O', 7), k('tap')
    k('ArrowLeft'), k('ArrowUp', 2), k('ArrowLeft', 6), k('ArrowUp', 3), k('ArrowLeft', 3), k('ArrowDown', 2)
    w.append(('stop', 'well'))
    pick('O', 10), k('tap')
    w.append(('stop', 'roll'))
    k('tap')
    w.append(('stop', 'map'))
    k('tap'), k('tap')
    return w


NAME = 'čáp'
SCRIPT_KEYS = {'ArrowDown': 'Down', 'ArrowUp': 'Up', 'ArrowLeft': 'Left', 'ArrowRight': 'Right', 'tap': 'Enter'}


def native_shots(folder):
    lines, stops = [], []
    for step in winning_walk():
        if isinstance(step, tuple):
            lines.append('shot %s.png' % step[1])
            stops.append(step[1])
        elif step == 'name':
            lines += ['key ' + c for c in NAME] + ['key Enter']
        else:
            lines.append('key ' + SCRIPT_KEYS.get(step, step))
    with open(os.path.join(folder, 'play.txt'), 'w') as f:
        f.write('\n'.join(lines) + '\n')
    code = subprocess.run([NATIVE, '--script=play.txt', '--clock=' + time.strftime('%Y-%m-%dT10:00:00'), '/M', '/B'], cwd=folder, stdout=subprocess.DEVNULL,
                          timeout=120).returncode
    check(code == 1, 'the native walk is won (exit %d)' % code)
    return {s: bt.read_palette_png(os.path.join(folder, s + '.png'))[2] for s in stops}


def touch(d, x, y):
    d.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [{'x': x, 'y': y}]})
    d.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})


def centre(d, selector):
    r = d.execute_script('const r = document.querySelector(arguments[0]).getBoundingClientRect();'
                         'return [r.left + r.width / 2, r.top + r.height / 2];', selector)
    return r[0], r[1]


VISIBLE_KEYS = ('return [...document.querySelectorAll("#keys button")].filter((b) => b.offsetParent !== null)'
                '.map((b) => b.dataset.key).sort()')


def tap_key(d, key):
    """Taps the on-screen key offered for `key`, scrolled into view first as a thumb would; False when
    the page offers none or something else lies under the finger."""
    at = d.execute_script(
        'const b = [...document.querySelectorAll("#keys button")].find((b) => b.dataset.key === arguments[0] &&'
        ' b.offsetParent !== null); if (!b) return null; b.scrollIntoView({block: "nearest"});'
        'const r = b.getBoundingClientRect(), x = r.left + r.width / 2, y = r.top + r.height / 2;'
        'return document.elementFromPoint(x, y) === b || b.contains(document.elementFromPoint(x, y)) ? [x, y] : null;',
        key)
    if not at:
        return False
    touch(d, *at)
    return True


def rect(d, selector):
    return d.execute_script('const r = document.querySelector(arguments[0]).getBoundingClientRect();'
                            'return [r.left, r.top, r.width, r.height];', selector)


def phone(work, site, size, name):
    emulation = {
        'deviceMetrics': {'width': size[0], 'height': size[1], 'pixelRatio': 3.0, 'touch': True},
        'userAgent': 'Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) '
                     'Chrome/120.0 Mobile Safari/537.36'}
    return chromium(os.path.join(work, name), '--disable-background-networking',
                    setup=lambda o: o.add_experimental_option('mobileEmulation', emulation))[0]


def end_text(d, timeout=10):
    end, text = time.time() + timeout, ''
    while time.time() < end and not text:
        text = d.execute_script('return document.getElementById("end-text").textContent')
        time.sleep(0.05)
    return text


ARROW = (16, 24)  # the mouse arrow's box at most (width, height)


def compare_without_arrow(d, stop, shot, where):
    """The canvas is the native shot but for the mouse arrow the native screen shows: a page played by
    touch draws none. Gives the number of pixels that differ, all inside one arrow's box."""
    screen = base64.b64decode(d.execute_script(bt.READ_CANVAS, bt.PALETTE))
    diff = [i for i in range(len(shot)) if screen[i] != shot[i]]
    xs, ys = [i % 640 for i in diff], [i // 640 for i in diff]
    one_arrow = not diff or (max(xs) - min(xs) < ARROW[0] and max(ys) - min(ys) < ARROW[1])
    check(len(screen) == len(shot) and one_arrow, '%s: canvas at "%s" is the native shot but for its arrow%s' % (
        where, stop, '' if one_arrow else ' (%d differ, from %d,%d to %d,%d)' % (
            len(diff), min(xs), min(ys), max(xs), max(ys))))
    return len(diff)


def visible_keys(d):
    return d.execute_script(VISIBLE_KEYS)


def play_walk(d, site, shots, work, size):
    """The winning walk by taps on a phone of `size`, checking the layout and the keys offered."""
    where = '%dx%d' % size
    d.get(site + 'index.html?lang=cs&args=/B')
    check(bt.settle(d), '%s: the phone page waits at the intro' % where)
    check(d.execute_script('return Module.arguments.includes("/M")'), '%s: on a touch screen the game runs with /M' % where)
    check(d.execute_script('return !document.getElementById("keys").hidden'), '%s: the on-screen keys are shown' % where)
    canvas = rect(d, '#screen')
    check(abs(canvas[2] - size[0]) < 1, '%s: in portrait the screen takes the whole width (%.1f CSS px)' %
          (where, canvas[2]))
    header = rect(d, 'header')
    check(header[1] + header[3] <= canvas[1] + 0.5, '%s: the bar lies above the screen, clear of it' % where)
    keys = rect(d, '#keys')
    check(keys[1] >= canvas[1] + canvas[3] - 1 and keys[1] + keys[3] <= size[1] + 0.5,
          '%s: the keys lie below the screen, within the page (%r)' % (where, keys))
    d.save_screenshot(os.path.join(work, 'portrait-%s.png' % where))
    seen = set()
    for step in winning_walk():
        if isinstance(step, tuple):
            check(bt.settle(d), '%s: the phone walk settles at "%s"' % (where, step[1]))
            arrow = compare_without_arrow(d, step[1], shots[step[1]], where)
            if step[1] == 'main':
                check(arrow > 0, '%s: no mouse arrow is drawn on a touch screen (%d pixels differ from the '
                      'native arrow)' % (where, arrow))
                check(visible_keys(d) == OFFERED['place'], '%s: a place offers its keys: %r' % (where, visible_keys(d)))
                small = d.execute_script('return [...document.querySelectorAll("#keys button")].filter((b) => {'
                                         'const r = b.getBoundingClientRect(); return b.offsetParent !== null &&'
                                         ' (r.width < 44 || r.height < 44); }).length')
                check(small == 0, '%s: every on-screen key is at least 44 CSS px (%d smaller)' % (where, small))
                d.save_screenshot(os.path.join(work, 'place-%s.png' % where))
            if step[1] == 'saved':
                files = d.execute_script('return Module.FS.readdir(".")')
                check(NAME in files, 'the save typed in the name field is the file "%s": %r' % (NAME, files))
                check(not d.execute_script('return Module.korvelWeb.unsavedMoves()'),
                      'just after a save leaving the page does not ask')
            if step[1] == 'well':
                check(d.execute_script('return Module.korvelWeb.unsavedMoves()'),
                      'with moves since the save leaving the page asks first')
            continue
        bt.settle(d)
        offered = visible_keys(d)
        if step == 'tap':
            x, y = centre(d, '#screen')
            touch(d, x, y)
        elif step == 'name':
            field = d.find_element('id', 'name')
            check(field.is_displayed() and d.execute_script('return document.activeElement.id') == 'name',
                  'the name field is shown and focused when the game asks for a name')
            check(offered == OFFERED['name'], '%s: with the name field Enter and Esc are offered: %r' % (where, offered))
            field.send_keys(NAME)
            bt.settle(d)
            # The phone's own Enter, which Android's keyboard sends with no key code.
            d.execute_script('document.getElementById("name").dispatchEvent(new KeyboardEvent("keydown",'
                             ' {key: "Enter", code: "", bubbles: true, cancelable: true}));')
            bt.settle(d)
            check(not field.is_displayed(), 'the phone keyboard\'s Enter (no key code) enters the name')
            check(d.execute_script('return document.activeElement.id') == 'screen',
                  'after the name field closes the focus is the screen\'s')
        else:
            if step == 'A' and 'yes/no' not in seen:
                seen.add('yes/no')
                check(offered == OFFERED['yes/no'], '%s: a yes/no prompt offers A and N alone: %r' % (where, offered))
            if step == 'ArrowDown' and offered != OFFERED['place'] and 'list' not in seen:
                seen.add('list')
                check(offered == OFFERED['list'], '%s: a list offers its cursor keys and Enter: %r' % (where, offered))
            if step in '1234' or step in 'kpod':
                check(step in offered and all(k in '1234kpod' for k in offered),
                      '%s: the dialog offers its choices alone (%s of %r)' % (where, step, offered))
            if not tap_key(d, step):
                check(False, '%s: the key %s is offered and under the finger (offered: %r)' % (where, step, offered))
                return
    text = end_text(d)
    check(text == 'Vyhrál jsi.', '%s: the page ends the won game in words: %r' % (where, text))
    logs = d.get_log('browser') if 'browser' in d.log_types else []
    check(not any('ExitStatus' in l.get('message', '') for l in logs), 'no uncaught ExitStatus in the console')


def landscapes(work, site):
    for size in LANDSCAPES:
        where = '%dx%d' % size
        d = phone(work, site, size, 'landscape-' + where)
        try:
            d.get(site + 'index.html?lang=cs&args=/B')
            bt.settle(d)
            x, y = centre(d, '#screen')
            touch(d, x, y)  # past the intro to a place
            bt.settle(d)
            canvas, header = rect(d, '#screen'), rect(d, 'header')
            check(abs(canvas[3] - size[1]) < 1, '%s: in landscape the screen takes the whole height (%.1f CSS px)' %
                  (where, canvas[3]))
            check(header[0] >= canvas[0] + canvas[2] - 1, '%s: the bar lies beside the screen' % where)
            keys = d.execute_script(
                'return [...document.querySelectorAll("#keys button")].filter((b) => b.offsetParent !== null)'
                '.map((b) => { const r = b.getBoundingClientRect(); return [b.dataset.key, r.left, r.top, r.right, r.bottom]; })')
            check(sorted(k[0] for k in keys) == PLACE_KEYS, '%s: a place offers its keys' % where)
            below = [k[0] for k in keys if k[4] > size[1] + 0.5]
            check(not below, '%s: no key falls below the fold: %r' % (where, below))
            overlapping = [k[0] for k in keys if k[1] < canvas[0] + canvas[2] - 0.5 or k[2] < header[1] + header[3] - 0.5]
            check(not overlapping, '%s: no key overlaps the screen or the bar: %r' % (where, overlapping))
            d.save_screenshot(os.path.join(work, 'landscape-%s.png' % where))
            if size == LANDSCAPES[0]:
                # The printout's "any key" wait takes a tap on the screen, as every other any-key wait does.
                for key in ('F4', 'A'):
                    tap_key(d, key)
                    bt.settle(d)
                x, y = centre(d, '#screen')
                touch(d, x, y)
                check(bool(d.execute_script('return new Promise((r) => setTimeout(() => r(!!document.querySelector('
                                            '"#note .print-route")), 1500))')),
                      'a tap on the screen prints at the F4 wait for any key')
                ActionChains(d).send_keys('x').perform()
                time.sleep(0.3)
                check(d.execute_script('return document.getElementById("keys").hidden'),
                      'the on-screen keys hide once a hardware keyboard is used')
                touch(d, size[0] - 5, size[1] - 5)
                time.sleep(0.3)
                check(not d.execute_script('return document.getElementById("keys").hidden'), 'a touch shows them again')
                for lang, names in (('cs', ['Nahoru', 'Vlevo', 'Dolů', 'Vpravo']), ('en', ['Up', 'Left', 'Down', 'Right'])):
                    d.get(site + 'index.html?lang=' + lang)
                    bt.settle(d)
                    got = d.execute_script('return [...document.querySelectorAll("#keys .arrows button")]'
                                           '.map((b) => b.getAttribute("aria-label"))')
                    check(got == names, 'the arrow keys\' names in the page\'s language (%s): %r' % (lang, got))
                # The letters carry their words, so up and no are told apart.
                d.get(site + 'index.html?lang=cs')
                bt.settle(d)
                words = d.execute_script('return [...document.querySelectorAll("#keys button[data-key=N]")]'
                                         '.map((b) => b.textContent)')
                check(words == ['NNahoru', 'NNe'], 'the two N keys carry their words: %r' % words)
                # For a host's iframe: the game and its keys alone.
                d.get(site + 'index.html?lang=cs&embed=1')
                bt.settle(d)
                shown = d.execute_script('return [document.querySelector("header").offsetParent !== null,'
                                         ' document.getElementById("keys").offsetParent !== null]')
                check(shown == [False, True], '?embed=1 shows the game and its keys without the bar: %r' % shown)
        finally:
            d.quit()


# From the start to the wired door handle at (17,10,1), a death on arrival.
TO_DEATH = ['ArrowDown'] * 4 + ['ArrowRight', 'ArrowDown']
# Where the game is lost only the hint, save, print and quit respond (no load), and the page says so.
LOST_KEYS = sorted(['F1', 'F2', 'F4', 'F10'])
LOST_WORDS = {'cs': ('F10 ji ukončí', 'F3'), 'en': ('F10 quits', 'F3')}
LOST_HINT = ('const p = document.querySelector("#keys .lost"); return p && p.offsetParent !== null ?'
             ' [p.textContent, ...Object.values(p.getBoundingClientRect().toJSON())] : null')


def death(work, site):
    """A death played by taps: the keys left are offered with a hint in the page's language that says
    F10 quits and a saved route loads with F3 in a new game; F10 and A then end the game as a quit."""
    for lang, words in LOST_WORDS.items():
        where = 'death (%s)' % lang
        d = phone(work, site, PHONES[0], 'death-' + lang)
        try:
            d.get(site + 'index.html?lang=%s&args=/B' % lang)
            bt.settle(d)
            touch(d, *centre(d, '#screen'))
            bt.settle(d)
            check(d.execute_script(LOST_HINT) is None, '%s: a place where the game goes on shows no hint' % where)
            for key in TO_DEATH:
                check(tap_key(d, key), '%s: %s is offered on the way' % (where, key))
                bt.settle(d)
            hint = d.execute_script(LOST_HINT)
            check(hint is not None and all(w in hint[0] for w in words),
                  '%s: the page says what is left, near the keys: %r' % (where, hint))
            keys, screen = rect(d, '#keys'), rect(d, '#screen')
            check(hint is not None and hint[2] >= keys[1] - 0.5 and hint[2] + hint[4] <= PHONES[0][1] + 0.5
                  and hint[2] >= screen[1] + screen[3] - 1, '%s: the hint lies in the key pane, on the page' % where)
            check(visible_keys(d) == LOST_KEYS, '%s: F1, F2, F4 and F10 alone are offered: %r' % (where, visible_keys(d)))
            d.save_screenshot(os.path.join(work, 'death-%s.png' % lang))
            if lang == 'cs':
                for key in ('F10', 'A'):
                    check(tap_key(d, key), '%s: %s is offered to quit' % (where, key))
                    bt.settle(d)
                text = end_text(d)
                check(text == 'Hru jsi ukončil.', '%s: F10 and A quit the lost game: %r' % (where, text))
        finally:
            d.quit()


def desktop_metrics(d, width, height, dpr):
    d.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                      {'width': width, 'height': height, 'deviceScaleFactor': dpr, 'mobile': False})


# (CSS viewport, pixel ratio, device pixels per game pixel): worked out by hand from the viewport with
# the bar beside the screen (the screen as tall as the page).
DESKTOPS = [((1280, 657), 1.5, 2),    # a 1920x1080 laptop at 150 %, the browser's own bars shown
            ((1097, 560), 1.75, 2),   # the same at 175 %
            ((1536, 790), 1.25, 2),   # at 125 %
            ((1400, 1000), 1.25, 2),  # 1250 device rows: 2, not 2.6
            ((800, 600), 1, 1),
            ((600, 400), 1, 0)]       # less than one: smooth


def desktops(work, site):
    d = chromium(os.path.join(work, 'desktop'), '--window-size=1600,1200')[0]
    try:
        for (w, h), dpr, want in DESKTOPS:
            desktop_metrics(d, w, h, dpr)
            d.get(site + 'index.html?lang=cs')
            bt.settle(d)
            width, rendering = d.execute_script(
                'const c = document.getElementById("screen"); return [c.getBoundingClientRect().width,'
                'c.style.imageRendering];')
            per_pixel = width * dpr / 640
            name = 'desktop-%dx%d@%s' % (w, h, dpr)
            d.save_screenshot(os.path.join(work, name + '.png'))
            if want:
                check(abs(per_pixel - want) < 1e-3 and rendering == 'pixelated',
                      '%s: a game pixel is %d device pixels, sharp (%.3f, %s)' % (name, want, per_pixel, rendering))
            else:
                check(per_pixel < 1 and rendering == 'auto', '%s: below one device pixel the screen scales smoothly'
                      ' (%.2f)' % (name, per_pixel))
        desktop_metrics(d, 1400, 1000, 1.25)
        d.get(site + 'index.html?lang=cs')
        bt.settle(d)
        # The keys stay with the game after a click beside the screen; Tab leaves it, Shift+Tab returns.
        d.execute_script('document.body.click(); document.body.focus();')
        ActionChains(d).send_keys('x').perform()
        check(d.execute_script('return Module.korvelWeb.pending() > 0 || Module.korvelWeb.quietLooks > 0'),
              'a key with the focus outside the screen goes to the game')
        d.execute_script('document.getElementById("screen").focus()')
        ActionChains(d).send_keys('\ue004').perform()  # Tab
        check(d.execute_script('return document.activeElement.id') == 'menu-button', 'Tab leaves the screen for the menu')
        ActionChains(d).key_down('\ue008').send_keys('\ue004').key_up('\ue008').perform()
        check(d.execute_script('return document.activeElement.id') == 'screen', 'Shift+Tab comes back')
        d.find_element('id', 'menu-button').click()
        check(d.find_element('id', 'args').is_displayed(), 'the menu button shows the parameters')
        ActionChains(d).send_keys('\ue00c').perform()  # Esc
        check(not d.find_element('id', 'args').is_displayed(), 'Esc closes the menu')
        d.get(site + 'index.html?lang=cs&args=--version')
        end_text(d)
        out = d.execute_script('return document.getElementById("end-output").textContent')
        check(out.startswith('korvel 1.') and 'Licence' in out, '--version shows its text: %r' % out[:60])
        # The usage is the page's own, in its language, with only what the page takes.
        for lang, args, heading, lead in (('cs', '--nonsense+/B', 'Chybný parametr.', 'Použití: index.html?args='),
                                          ('en', '/B+--scale=x', 'A wrong parameter.', 'Usage: index.html?args='),
                                          ('cs', '--help', 'Hra skončila.', 'Použití: index.html?args=')):
            d.get(site + 'index.html?lang=%s&args=%s' % (lang, args))
            text, out = end_text(d), d.execute_script('return document.getElementById("end-output").textContent')
            check(text == heading and lead in out and '--transcript' not in out and '--scale' not in out.split(lead)[1],
                  '%s %s: the page\'s usage in its language: %r %r' % (lang, args, text, out[:120]))
            if args != '--help':
                d.find_element('id', 'again').click()
                time.sleep(1)
                got = d.execute_script('return new URLSearchParams(location.search).get("args")')
                check(got == '/B', '"%s" starts again without the bad parameter: %r' % (args, got))
        d.get('file://' + os.path.abspath(os.path.join(SITE, 'index.html')) + '?lang=cs')
        body = d.execute_script('return document.body.textContent')
        check('webový server' in body and 'python3 -m http.server' in body,
              'from file:// the page says it needs a web server')
    finally:
        d.quit()


def main():
    work = tempfile.mkdtemp(prefix='korvel-phone-')
    server, site = serve(SITE)
    native = os.path.join(work, 'native')
    os.mkdir(native)
    try:
        shots = native_shots(native)
        for size in PHONES:
            d = phone(work, site, size, 'portrait-%dx%d' % size)
            try:
                play_walk(d, site, shots, work, size)
            finally:
                d.quit()
        death(work, site)
        landscapes(work, site)
        desktops(work, site)
        z = os.path.join(SITE, 'korvel-web.zip')
        if os.path.exists(z):
            names = zipfile.ZipFile(z).namelist()
            check('index.html' in names and all('/' not in n for n in names),
                  'the zip holds the site with index.html at its root')
    finally:
        server.shutdown()
        if not bt.failures:
            shutil.rmtree(work, ignore_errors=True)
        else:
            print('kept ' + work)
    return 1 if bt.failures else 0


if __name__ == '__main__':
    sys.exit(main())
