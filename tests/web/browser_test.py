"""The game in headless Chromium, played with real key and pointer events: the intro, the main screen, a
walk, a click on a button, an item taken, a save, a reload of the page, the load of that save, a printout
and the quit; then the viewer's page. The canvas is read back at each stop and must hold the same colour
number at every pixel as the native program's shot at the same point of the same play; the printout is
the same bytes as a file target's. Also prints the figures the browser build is held to: first frame,
download size, idle CPU.

usage: browser_test.py SITE_DIR NATIVE_KORVEL NATIVE_CITYMAP
"""
import base64
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
from images import PALETTE, read_palette_png  # noqa: E402
from page_checks import check, chromium, failures, serve, settle  # noqa: E402,F401

SITE, NATIVE, NATIVE_MAP = sys.argv[1], os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])

# The play (with the mouse), in two sittings: each step is (keys or clicks at screen pixels, the name of
# the stop whose screen is compared, or None).
TAKE_CAN = ['V'] + ['Down'] * 8 + ['Enter', 'x']
NORTH_BUTTON = (570, 400)
FIRST = [
    ([], 'intro'),
    (['Enter'], 'main'),
    (['Down'], 'walk'),
    ([NORTH_BUTTON], 'clicked'),
    (['Down'] * 4 + ['Right'], None),
    (TAKE_CAN, 'taken'),
    (['F2', 'a', 's', 'Enter'], 'saved'),
]
SECOND = [  # after the reload: the move log and the save are still there
    ([], None),
    (['Enter'], 'resumed'),
    (['Up'], None),
    (['F3', 'a', 's', 'Enter'], 'loaded'),
    (['F4', 'a', ' '], 'printed'),
    (['F10', 'a'], None),
]
SELENIUM_KEYS = {'Enter': Keys.ENTER, 'Down': Keys.ARROW_DOWN, 'Up': Keys.ARROW_UP, 'Right': Keys.ARROW_RIGHT,
                 'F2': Keys.F2, 'F3': Keys.F3, 'F4': Keys.F4, 'F10': Keys.F10}




def sound_files():
    """The nine sound files, small and valid, by name."""
    data = bytes([128]) * 16
    wav = (b'RIFF' + struct.pack('<I', 36 + len(data)) + b'WAVEfmt ' +
           struct.pack('<IHHIIHH', 16, 1, 1, 11025, 11025, 1, 8) + b'data' + struct.pack('<I', len(data)) + data)
    voc = b'Creative Voice File\x1a' + struct.pack('<HHH', 26, 0x010A, 0x1129) + bytes([1, 18, 0, 0, 165, 0]) + data + b'\0'
    files = {n: wav for n in ('silnice.wav', 'wenby.wav', 'kasel.wav', 'ptaci.wav', 'ding.wav')}
    files.update({n: data for n in ('trh.snd', 'vystrel.snd', 'vybuch.snd')}, **{'uvod.voc': voc})
    return files


def native_play(folder, clock):
    """Runs both sittings natively in one folder, the sound files put in between; returns the shots by
    stop name and the printout."""
    shots = {}
    for n, sitting in enumerate((FIRST, SECOND)):
        if n == 1:
            for name, data in sound_files().items():
                with open(os.path.join(folder, name), 'wb') as f:
                    f.write(data)
        lines = []
        for keys, stop in sitting:
            # A click's shot comes once the move it starts is over, where the browser settles too.
            lines += ['click %d %d\nwait 1000' % k if isinstance(k, tuple) else 'key ' + ('Space' if k == ' ' else k)
                      for k in keys]
            if stop:
                lines.append('shot %s.png' % stop)
                shots[stop] = os.path.join(folder, stop + '.png')
        with open(os.path.join(folder, 'play.txt'), 'w') as f:
            f.write('\n'.join(lines) + '\n')
        code = subprocess.run([NATIVE, '--script=play.txt', '--clock=' + clock, '--printer=out.prn', '/M', '/B'],
                              cwd=folder, stdout=subprocess.DEVNULL, timeout=60).returncode
        check(code == (0 if n == 0 else 1), 'native sitting %d ends with %d' % (n + 1, code))
    return {k: read_palette_png(v)[2] for k, v in shots.items()}, open(os.path.join(folder, 'out.prn'), 'rb').read()


READ_CANVAS = """
const pal = new Map(arguments[0].map((c, i) => [(c[0] << 16) | (c[1] << 8) | c[2], i]));
const d = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 480).data;
let s = '';
for (let i = 0; i < d.length; i += 4) {
    const k = pal.get((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
    s += String.fromCharCode(k === undefined ? 255 : k);
}
return btoa(s);
"""


DROP = """
const dt = new DataTransfer();
for (const [name, b64] of arguments[0])
    dt.items.add(new File([Uint8Array.from(atob(b64), (c) => c.charCodeAt(0))], name));
document.querySelector('main').dispatchEvent(new DragEvent('drop', {dataTransfer: dt, bubbles: true, cancelable: true}));
"""



def press(d, keys):
    for k in keys:
        if isinstance(k, tuple):  # a click at the middle of that screen pixel, as the canvas is scaled
            r = d.execute_script('const r = document.getElementById("screen").getBoundingClientRect();'
                                 'return [r.left, r.top, r.width / 640, r.height / 480];')
            a = ActionBuilder(d)
            a.pointer_action.move_to_location(int(r[0] + (k[0] + 0.5) * r[2]), int(r[1] + (k[1] + 0.5) * r[3]))
            a.pointer_action.click()
            a.perform()
        else:
            ActionChains(d).send_keys(SELENIUM_KEYS.get(k, k)).perform()


def compare(d, stop, shot):
    screen = base64.b64decode(d.execute_script(READ_CANVAS, PALETTE))
    diff = [i for i in range(len(shot)) if screen[i] != shot[i]]
    where = '' if not diff else ' (%d differ, first at %d,%d: %d, native %d)' % (
        len(diff), diff[0] % 640, diff[0] // 640, screen[diff[0]], shot[diff[0]])
    check(len(screen) == len(shot) and not diff, 'canvas at "%s" is the native shot%s' % (stop, where))
    if diff and os.environ.get('KORVEL_DEBUG'):
        print(d.execute_script('return new TextDecoder().decode(Module.FS.readFile("korvel.cfg"))'))


def chromium_processes(root_pid):
    """The pids below root_pid (the browser and its helpers)."""
    parent = {}
    for p in os.listdir('/proc'):
        if p.isdigit():
            try:
                parent[int(p)] = int(open('/proc/%s/stat' % p).read().rsplit(')', 1)[1].split()[1])
            except OSError:
                pass
    found, todo = set(), [root_pid]
    while todo:
        p = todo.pop()
        for c, pp in parent.items():
            if pp == p and c not in found:
                found.add(c)
                todo.append(c)
    return found


def cpu_seconds(pids):
    total = 0
    for p in pids:
        try:
            f = open('/proc/%d/stat' % p).read().rsplit(')', 1)[1].split()
            total += int(f[11]) + int(f[12])
        except OSError:
            pass
    return total / os.sysconf('SC_CLK_TCK')


def cpu_share(service, seconds):
    """Chromium's CPU time over the next `seconds`, in per cent of one core."""
    pids = chromium_processes(service.process.pid)
    before, t0 = cpu_seconds(pids), time.time()
    time.sleep(seconds)
    return (cpu_seconds(pids) - before) / (time.time() - t0) * 100


def main():
    work = tempfile.mkdtemp(prefix='korvel-web-')
    downloads = os.path.join(work, 'downloads')
    os.mkdir(downloads)
    server, site = serve(SITE)

    size = sum(os.path.getsize(os.path.join(SITE, f)) for f in ('korvel.js', 'korvel.wasm'))
    print('figure  korvel.js + korvel.wasm: %d bytes (%.2f MB)' % (size, size / 1e6))
    check(size < 1.5e6, 'korvel.js + korvel.wasm under 1.5 MB')
    # What the game's page transfers, compressed as a host serves it (gzip).
    page = ('index.html', 'page.js', 'keys.js', 'page.css', 'manifest.webmanifest', 'sw.js', 'icon-48.png',
            'korvel.js', 'korvel.wasm', 'sounds.js', 'sounds.wasm')
    packed = sum(len(zlib.compress(open(os.path.join(SITE, f), 'rb').read(), 9)) for f in page)
    print('figure  the game\'s page compressed: %d bytes (%.0f KB)' % (packed, packed / 1e3))
    check(packed <= 400e3, 'the game\'s page transfers at most 400 KB compressed')

    # A Czech browser: the pages and the programs speak its language.
    d, service = chromium(os.path.join(work, 'profile'), '--disable-background-networking',
                          '--disable-component-update', '--disable-sync', '--window-size=1400,1100', '--lang=cs',
                          setup=lambda o: o.add_experimental_option('prefs', {
                              'download.default_directory': downloads, 'download.prompt_for_download': False,
                              'intl.accept_languages': 'cs'}))
    try:
        d.execute_cdp_cmd('Page.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': downloads})
        d.get(site + 'index.html?args=/M+/B')
        check(settle(d), 'the intro waits for its key')
        first = d.execute_script('return Module.korvelWeb.firstFrameAt')
        shipped = d.execute_script('return Module.FS.readdir("/sounds")')
        check(all(f in shipped for f in sound_files()), 'the page ships the generated sound set')
        print('figure  first frame %.0f ms after the page began to load (the sound set made in %.0f ms)' %
              (first, d.execute_script('return Module.korvelWeb.soundsMadeMs')))
        # The main screen shows the date: the native run gets the browser's.
        clock = d.execute_script(
            'const t = new Date(); const p = (n) => String(n).padStart(2, "0");'
            'return t.getFullYear() + "-" + p(t.getMonth() + 1) + "-" + p(t.getDate()) + "T10:00:00";')
        native_dir = os.path.join(work, 'native')
        os.mkdir(native_dir)
        shots, printout = native_play(native_dir, clock)

        for n, sitting in enumerate((FIRST, SECOND)):
            if n == 1:
                d.execute_script(DROP, [[k, base64.b64encode(v).decode()] for k, v in sound_files().items()])
                end = time.time() + 10
                while time.time() < end and (
                        d.execute_script('return Module.korvelWeb.syncPending()') or
                        not d.execute_script('return document.getElementById("note").textContent')):
                    time.sleep(0.05)
                d.refresh()
                check(settle(d), 'the reloaded page waits at the intro')
                files = d.execute_script('return Module.FS.readdir(".")')
                check('s' in files and 'korvel.cfg' in files, 'the save and the move log survive the reload')
                check(all(f in files for f in sound_files()), 'the dropped sound files are in the game\'s folder')
            for keys, stop in sitting:
                press(d, keys)
                settled = settle(d)
                if stop:
                    check(settled, 'the program settles at "%s"' % stop)
                    compare(d, stop, shots[stop])
                if stop == 'walk':
                    print('figure  idle tab at a place: %.2f %% of a core (Chromium, all processes)' %
                          cpu_share(service, 5))
        check(not os.path.exists(os.path.join(downloads, 'trasa.prn')), 'the printout is not downloaded unasked')
        d.find_element('css selector', '#note .download-printout').click()
        end = time.time() + 10
        while not os.path.exists(os.path.join(downloads, 'trasa.prn')) and time.time() < end:
            time.sleep(0.1)
        got = open(os.path.join(downloads, 'trasa.prn'), 'rb').read() if os.path.exists(
            os.path.join(downloads, 'trasa.prn')) else b''
        check(got == printout and len(got) > 0, 'the downloaded trasa.prn is the file target\'s bytes')
        text = d.execute_script('return Module.korvelWeb.printout || ""')
        check(text.lstrip('\n').startswith('Pozice ze hry Korvel - vypis') and '\x1b' not in text,
              'the printout is offered as a page to print: ' + repr(text[:40]))
        end = time.time() + 10
        text = ''
        while time.time() < end and not text:
            text = d.execute_script('return document.getElementById("end-text").textContent')
            time.sleep(0.05)
        check(text == 'Hru jsi ukončil.', 'the page shows the end in words: ' + repr(text))

        # A fatal file error (the move log a folder) ends the program on the text screen: the message
        # stays shown and the page gives the error number as the code.
        d.refresh()
        settle(d)
        check('korvel.cfg' not in d.execute_script('return Module.FS.readdir(".")'),
              'the move log the quit removed stays removed after a reload')
        d.execute_script('Module.FS.mkdir("korvel.cfg"); window.synced = false;'
                         'Module.FS.syncfs(false, () => { window.synced = true; });')
        end = time.time() + 10
        while not d.execute_script('return window.synced') and time.time() < end:
            time.sleep(0.05)
        d.refresh()
        settle(d)
        press(d, ['Enter'])
        end, text = time.time() + 10, ''
        while time.time() < end and not text:
            text = d.execute_script('return document.getElementById("end-text").textContent')
            time.sleep(0.05)
        screen = base64.b64decode(d.execute_script(READ_CANVAS, PALETTE))
        message_line = screen[8 * 16 * 640:9 * 16 * 640]  # the ninth line of the text screen
        check(text.startswith('Hra skončila chybou (číslo ') and '(číslo 0)' not in text and '(číslo 1)' not in text,
              'a fatal error\'s end shows its number: ' + repr(text))
        check(screen[100 * 640 + 150] == 0 and any(message_line), 'the fatal error\'s message stays on the screen')

        # The viewer's page, reached by the game page's link.
        d.get(site + 'index.html')
        d.find_element('id', 'menu-button').click()
        d.find_element('link text', 'Mapa města').click()
        check(settle(d), 'the viewer waits at its intro')
        press(d, ['Enter'])
        check(settle(d), 'the viewer waits with the map shown')
        map_dir = os.path.join(work, 'map')
        os.mkdir(map_dir)
        with open(os.path.join(map_dir, 'play.txt'), 'w') as f:
            f.write('key Enter\nshot map.png\n')
        subprocess.run([NATIVE_MAP, '--script=play.txt'], cwd=map_dir, stdout=subprocess.DEVNULL, timeout=60)
        compare(d, 'map', read_palette_png(os.path.join(map_dir, 'map.png'))[2])

        # English, asked for in the address: the page's own texts and the game's, as the native game
        # shows them with --lang=en.
        # A fresh game: the move log made a folder above is taken away first.
        d.get(site + 'index.html?lang=en&args=/M+/B')
        settle(d)
        d.execute_script('Module.FS.rmdir("korvel.cfg"); window.synced = false;'
                         'Module.FS.syncfs(false, () => { window.synced = true; });')
        end = time.time() + 10
        while not d.execute_script('return window.synced') and time.time() < end:
            time.sleep(0.05)
        d.refresh()
        check(settle(d), 'the English page waits at the intro')
        label = d.execute_script('return document.querySelector("header label").textContent')
        check(label.startswith('Parameters'), 'the English page labels its parameters: ' + repr(label))
        press(d, ['Enter', 'Down'])
        check(settle(d), 'the English game settles at a place')
        english_dir = os.path.join(work, 'english')
        os.mkdir(english_dir)
        with open(os.path.join(english_dir, 'play.txt'), 'w') as f:
            f.write('key Enter\nkey Down\nshot walk.png\n')
        subprocess.run([NATIVE, '--script=play.txt', '--clock=' + clock, '--lang=en', '/M', '/B'],
                       cwd=english_dir, stdout=subprocess.DEVNULL, timeout=60)
        compare(d, 'english walk', read_palette_png(os.path.join(english_dir, 'walk.png'))[2])
        d.get('about:blank')
        print('figure  an empty tab, for comparison: %.2f %% of a core' % cpu_share(service, 3))
    finally:
        d.quit()
        server.shutdown()
        if not failures:
            shutil.rmtree(work, ignore_errors=True)
        else:
            print('kept ' + work)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
