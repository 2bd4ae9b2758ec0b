"""The game on a phone: Chromium's mobile emulation with touch events. The whole winning walk is played
by taps alone, on the on-screen keys and on the screen (a tap for any key), with a save under a Czech
name typed in the page's name field; the canvas must be the native program's shot at the stops, and the
page ends with the words of a win. Also: the screen fills the width in portrait and the height in
landscape with the keys beside it, every key at least 44 CSS px, the keys hidden once a hardware key is
used, whole device-pixel factors on a desktop at a pixel ratio of 1.25, smooth scaling below 1×, the
page's notices for --version, a bad parameter and file://, and the zip for a game host.

usage: phone_test.py SITE_DIR NATIVE_KORVEL NATIVE_CITYMAP
"""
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
PORTRAIT, LANDSCAPE = (390, 844), (844, 390)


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


def tap_key(d, key):
    touch(d, *centre(d, '#keys button[data-key="%s"]' % key))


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


def desktop(work, name, size, dpr):
    return chromium(os.path.join(work, name), '--window-size=%d,%d' % size,
                    '--force-device-scale-factor=%s' % dpr)[0]


def end_text(d, timeout=10):
    end, text = time.time() + timeout, ''
    while time.time() < end and not text:
        text = d.execute_script('return document.getElementById("end-text").textContent')
        time.sleep(0.05)
    return text


def play_walk(d, site, shots, work):
    d.get(site + 'index.html?lang=cs&args=/B')
    check(bt.settle(d), 'the phone page waits at the intro')
    check(d.execute_script('return Module.arguments.includes("/M")'), 'on a touch screen the game runs with /M')
    check(d.execute_script('return !document.getElementById("keys").hidden'), 'the on-screen keys are shown')
    canvas = rect(d, '#screen')
    check(abs(canvas[2] - PORTRAIT[0]) < 1, 'in portrait the screen fills the width (%.1f of %d CSS px)' %
          (canvas[2], PORTRAIT[0]))
    keys = rect(d, '#keys')
    check(keys[1] >= canvas[1] + canvas[3] - 1, 'in portrait the keys lie below the screen')
    small = d.execute_script('return [...document.querySelectorAll("#keys button")].filter((b) => {'
                             'const r = b.getBoundingClientRect(); return r.width < 44 || r.height < 44; }).length')
    check(small == 0, 'every on-screen key is at least 44 CSS px (%d smaller)' % small)
    d.save_screenshot(os.path.join(work, 'portrait.png'))
    for step in winning_walk():
        if isinstance(step, tuple):
            check(bt.settle(d), 'the phone walk settles at "%s"' % step[1])
            bt.compare(d, step[1], shots[step[1]])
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
        if step == 'tap':
            x, y = centre(d, '#screen')
            touch(d, x, y)
        elif step == 'name':
            field = d.find_element('id', 'name')
            check(field.is_displayed() and d.execute_script('return document.activeElement.id') == 'name',
                  'the name field is shown and focused when the game asks for a name')
            field.send_keys(NAME)
            bt.settle(d)
            tap_key(d, 'Enter')
            bt.settle(d)
            check(not field.is_displayed(), 'the name field goes once the name is entered')
        else:
            tap_key(d, step)
    text = end_text(d)
    check(text == 'Vyhrál jsi.', 'the page ends the won game in words: %r' % text)
    logs = d.get_log('browser') if 'browser' in d.log_types else []
    check(not any('ExitStatus' in l.get('message', '') for l in logs), 'no uncaught ExitStatus in the console')


def layouts(work, site):
    d = phone(work, site, LANDSCAPE, 'landscape')
    try:
        d.get(site + 'index.html')
        bt.settle(d)
        canvas, keys = rect(d, '#screen'), rect(d, '#keys')
        check(abs(canvas[3] - LANDSCAPE[1]) < 1, 'in landscape the screen fills the height (%.1f of %d CSS px)' %
              (canvas[3], LANDSCAPE[1]))
        check(keys[0] >= canvas[0] + canvas[2] - 1, 'in landscape the keys lie beside the screen')
        d.save_screenshot(os.path.join(work, 'landscape.png'))
        ActionChains(d).send_keys('x').perform()
        time.sleep(0.3)
        check(d.execute_script('return document.getElementById("keys").hidden'),
              'the on-screen keys hide once a hardware keyboard is used')
        touch(d, LANDSCAPE[0] - 5, LANDSCAPE[1] - 5)
        time.sleep(0.3)
        check(not d.execute_script('return document.getElementById("keys").hidden'), 'a touch shows them again')
        for lang, names in (('cs', ['Nahoru', 'Vlevo', 'Dolů', 'Vpravo']), ('en', ['Up', 'Left', 'Down', 'Right'])):
            d.get(site + 'index.html?lang=' + lang)
            bt.settle(d)
            got = d.execute_script('return [...document.querySelectorAll("#keys .arrows button")]'
                                   '.map((b) => b.getAttribute("aria-label"))')
            check(got == names, 'the arrow keys\' names in the page\'s language (%s): %r' % (lang, got))
    finally:
        d.quit()

    for size, dpr, name in (((1400, 1100), 1.25, 'desktop125'), ((800, 600), 1, 'desktop800')):
        d = desktop(work, name, size, dpr)
        try:
            d.get(site + 'index.html')
            bt.settle(d)
            w, rendering, ratio = d.execute_script(
                'const c = document.getElementById("screen"); return [c.getBoundingClientRect().width,'
                'c.style.imageRendering, devicePixelRatio];')
            per_pixel = w * ratio / 640
            d.save_screenshot(os.path.join(work, name + '.png'))
            if per_pixel >= 1:
                check(abs(per_pixel - round(per_pixel)) < 1e-6 and rendering == 'pixelated',
                      'at %dx%d and a pixel ratio of %s a game pixel is %.3f device pixels, sharp' %
                      (size[0], size[1], dpr, per_pixel))
            else:
                check(rendering == 'auto', 'at %dx%d the screen (%.2f×) scales smoothly' % (size[0], size[1], per_pixel))
            if name == 'desktop125':
                # The keys stay with the game after a click beside the screen; Tab leaves it, Shift+Tab returns.
                d.execute_script('document.body.click(); document.body.focus();')
                ActionChains(d).send_keys('x').perform()
                check(d.execute_script('return Module.korvelWeb.pending() > 0 || Module.korvelWeb.quietLooks > 0'),
                      'a key with the focus outside the screen goes to the game')
                d.execute_script('document.getElementById("screen").focus()')
                ActionChains(d).send_keys('\ue004').perform()  # Tab
                check(d.execute_script('return document.activeElement.id') == 'args', 'Tab leaves the screen')
                ActionChains(d).key_down('\ue008').send_keys('\ue004').key_up('\ue008').perform()
                check(d.execute_script('return document.activeElement.id') == 'screen', 'Shift+Tab comes back')
                d.get(site + 'index.html?lang=cs&args=--version')
                text = end_text(d)
                out = d.execute_script('return document.getElementById("end-output").textContent')
                check(out.startswith('korvel 1.') and 'Licence: MIT' in out, '--version shows its text: %r' % out)
                d.get(site + 'index.html?lang=cs&args=--nonsense')
                text, out = end_text(d), d.execute_script('return document.getElementById("end-output").textContent')
                check(text == 'Chybný parametr.' and 'usage' in out.lower(),
                      'a bad parameter shows the message and the usage: %r %r' % (text, out[:80]))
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
        d = phone(work, site, PORTRAIT, 'portrait')
        try:
            play_walk(d, site, shots, work)
        finally:
            d.quit()
        layouts(work, site)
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
