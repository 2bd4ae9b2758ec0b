"""The browser build's speed goals, side by side in one run (tools/web_bench.sh sets up a 1920×1080
display): the CPU of one move across Chromium's processes, at a player's pace (one move every 300 ms)
with the pointer on as on a touch screen (/M), against a bare page that puts the same rectangles on a
canvas of the same size as often and at the same moments (goal ≤ 1.5×), and beside it against the
native window's; one present against a bare putImageData of the same size in the same page; the idle
CPU at the F2 prompt against a place's, without Chromium's audio output thread (running for the
prompt's two clicks a second; goal ≤ 2×); and the first frame on a phone (mobile emulation, the CPU
slowed 4×) after the page's start (goal ≤ 1.5 s). Each is measured ROUNDS times, alternating, and
printed as the median with its range; the moves are measured after WARM_UP moves on both sides (the
page's code is compiled in the background over its first moves).

The native window's move is counted with the display server's share of showing it (the X server's CPU
over the moves, less what the same keys cost it when sent to the root window, which no one reads): in the
browser the display compositor is one of Chromium's own processes and is counted there. The window is
measured at the scale the page shows (the same picture size) and at its own default on this display.

usage: web_bench.py SITE_DIR NATIVE_KORVEL WORK_DIR XSERVER_PID [ROUNDS]
"""
import collections
import os
import shutil
import statistics
import subprocess
import sys
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
SITE, NATIVE, WORK, XSERVER = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3], int(sys.argv[4])
ROUNDS = int(sys.argv[5]) if len(sys.argv) > 5 else 3
sys.argv = [sys.argv[0], SITE, NATIVE, NATIVE]
import browser_test as bt  # noqa: E402
from page_checks import chromium, serve  # noqa: E402

MOVES = 60
GAP = 0.3   # seconds between two keys: a player's pace, each move's frames apart from the next's
WARM_GAP = 0.05  # the warm-up's moves come quicker: only the compiled code matters there
IDLE = 10   # seconds of each idle measure (the clock ticks at 100 Hz: shorter is noise)
WARM_UP = 200  # moves made, on both sides, before a move is measured
PHONE = {'deviceMetrics': {'width': 390, 'height': 664, 'pixelRatio': 3.0, 'touch': True},
         'userAgent': 'Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) '
                      'Chrome/120.0 Mobile Safari/537.36'}
THROTTLE = 4  # a phone's CPU against this machine's
WINDOW = (1920, 1080)

# One round's figures, in seconds of CPU (moves, frames, presents) or shares of a core (idle).
Window = collections.namedtuple('Window', 'game with_server idle scale')
Page = collections.namedtuple('Page', 'move place prompt audio present shown bare rects scale first_frame')


def proc_cpu(pids):
    return bt.cpu_seconds(pids)


def moves_cost(cpu, send, idle_rate):
    """CPU seconds of one move: the run's CPU less what idling costs over the same time."""
    before, t0 = cpu(), time.time()
    for i in range(MOVES):
        send('Down' if i % 2 == 0 else 'Up')
        time.sleep(GAP)
    time.sleep(1)
    used, wall = cpu() - before, time.time() - t0
    return (used - idle_rate * wall) / MOVES


def idle_rate(cpu, seconds=IDLE):
    return idle_rates((cpu,), seconds)[0]


def idle_rates(counters, seconds=IDLE):
    """The rate of each CPU counter over the same `seconds`."""
    before, t0 = [c() for c in counters], time.time()
    time.sleep(seconds)
    wall = time.time() - t0
    return [(c() - b) / wall for c, b in zip(counters, before)]


def audio_output_seconds(pids):
    """CPU seconds of Chromium's audio output threads (AudioOutputDevice) among the processes."""
    total = 0
    for p in pids:
        try:
            for t in os.listdir('/proc/%d/task' % p):
                stat = open('/proc/%d/task/%s/stat' % (p, t)).read()
                if stat.split('(', 1)[1].startswith('AudioOutputDevi'):
                    fields = stat.rsplit(')', 1)[1].split()
                    total += int(fields[11]) + int(fields[12])
        except OSError:
            pass
    return total / os.sysconf('SC_CLK_TCK')


def root_window():
    info = subprocess.run(['xwininfo', '-root'], capture_output=True, text=True).stdout
    return info.split('Window id: ')[1].split()[0]


def native(args):
    """CPU of one move in the window (the game's, and the game's with the display server's share), its
    idle rate at a place and the window's scale."""
    game = subprocess.Popen([NATIVE, '--transcript=t.txt', '/B', '/M'] + args, cwd=WORK,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        win = ''
        for _ in range(100):
            win = subprocess.run(['xdotool', 'search', '--pid', str(game.pid)], capture_output=True,
                                 text=True).stdout.split()
            if win:
                break
            time.sleep(0.1)
        win = win[-1]
        width = int(subprocess.run(['xdotool', 'getwindowgeometry', '--shell', win], capture_output=True,
                                   text=True).stdout.split('WIDTH=')[1].split()[0])
        time.sleep(1)
        subprocess.run(['xdotool', 'key', '--window', win, 'Return'])
        time.sleep(1)
        warm = ['Down' if i % 2 == 0 else 'Up' for i in range(WARM_UP)]
        subprocess.run(['xdotool', 'key', '--window', win, '--delay', str(int(WARM_GAP * 1000))] + warm)
        time.sleep(1)
        counters = (lambda: proc_cpu([game.pid]), lambda: proc_cpu([XSERVER]))
        both = lambda: [c() for c in counters]  # noqa: E731
        rates = idle_rates(counters)
        keys = ['Down' if i % 2 == 0 else 'Up' for i in range(MOVES)]
        # One xdotool for all the keys: its own connection to the X server is made once.
        send = lambda w: subprocess.run(['xdotool', 'key', '--window', w, '--delay', str(int(GAP * 1000))] + keys)  # noqa: E731,E501
        before, t0 = both(), time.time()
        send(win)
        time.sleep(1)
        after, wall = both(), time.time() - t0
        game_cpu, x_cpu = [((a - b) - r * wall) / MOVES for a, b, r in zip(after, before, rates)]
        before, t0 = proc_cpu([XSERVER]), time.time()
        send(root_window())
        keys_alone = ((proc_cpu([XSERVER]) - before) - rates[1] * (time.time() - t0)) / MOVES
        return Window(game_cpu, game_cpu + x_cpu - keys_alone, rates[0], width // 640)
    finally:
        game.terminate()
        game.wait()


KEYS = """
const n = arguments[0], gap = arguments[1];
let i = 0;
const send = () => {
    const code = i % 2 === 0 ? 'ArrowDown' : 'ArrowUp';
    document.dispatchEvent(new KeyboardEvent('keydown', {code, key: code, bubbles: true, cancelable: true}));
    document.dispatchEvent(new KeyboardEvent('keyup', {code, key: code, bubbles: true, cancelable: true}));
    if (++i < n) setTimeout(send, gap);
};
send();
"""

# Every rectangle the game puts, with its moment (ms after the first), kept for the bare page.
RECORD = """
const web = Module.korvelWeb, present = web.present;
window.benchRects = [];
web.present = (rgba, x, y, w, h) => {
    window.benchRects.push([performance.now(), x, y, w, h]);
    present(rgba, x, y, w, h);
};
"""

# The bare page: a canvas as the game's (its size on the page, opaque, desynchronized), on which the
# recorded rectangles are put at their moments from a 640x480 picture whose pixels change each time.
BARE_PAGE = """<!doctype html><html><head><meta charset="utf-8"><style>
html, body { margin: 0; height: 100%%; background: #000; } body { display: flex; align-items: center; justify-content: center; }
canvas { width: %(w)fpx; height: %(h)fpx; image-rendering: pixelated; }
</style></head><body><canvas id="c" width="640" height="480"></canvas><script>
const ctx = document.getElementById('c').getContext('2d', {alpha: false, desynchronized: true});
const pictures = [0, 1].map((k) => { const p = ctx.createImageData(640, 480);
  for (let i = 0; i < p.data.length; ++i) p.data[i] = i %% 4 === 3 ? 255 : (i * 7 + k * 128) & 255; return p; });
window.replay = (rects) => new Promise((done) => {
  const t0 = performance.now(), start = rects.length ? rects[0][0] : 0;
  let i = 0;
  const next = () => {
    while (i < rects.length && performance.now() - t0 >= rects[i][0] - start) {
      const [, x, y, w, h] = rects[i];
      ctx.putImageData(pictures[i %% 2], 0, 0, x, y, w, h);
      ++i;
    }
    if (i < rects.length) setTimeout(next, Math.max(0, rects[i][0] - start - (performance.now() - t0)));
    else done();
  };
  next();
});
</script></body></html>"""

FIRST_FRAME = """
const w = window.Module && Module.korvelWeb;
return w && w.firstFrameAt ? w.firstFrameAt : 0;
"""

PRESENT = """
const blocks = arguments[0], n = arguments[1];
const ctx = document.getElementById('screen').getContext('2d'), img = ctx.createImageData(640, 480);
const bytes = new Uint8Array(640 * 480 * 4);
const each = (f) => {
    const t = performance.now();
    for (let i = 0; i < n; ++i) f();
    return (performance.now() - t) / n;
};
// Blocks of each, taken in turn, so a slower moment of the machine falls on all three alike.
const ours = [], bare = [], put = [];
for (let b = 0; b < blocks; ++b) {
    ours.push(each(() => Module._korvel_show_all()));
    bare.push(each(() => { img.data.set(bytes); ctx.putImageData(img, 0, 0); }));
    put.push(each(() => ctx.putImageData(img, 0, 0)));
}
Module._korvel_show_all();
const median = (v) => v.slice().sort((a, b) => a - b)[v.length >> 1];
return [median(ours), median(bare), median(put)];
"""


def first_frame_on_a_phone(site):
    """Milliseconds from the page's start to its first frame, in mobile emulation with the CPU slowed."""
    profile = os.path.join(WORK, 'phone-profile')
    shutil.rmtree(profile, ignore_errors=True)
    d, _ = chromium(profile, '--disable-background-networking',
                    setup=lambda o: o.add_experimental_option('mobileEmulation', PHONE))
    try:
        d.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': THROTTLE})
        d.get(site + 'index.html?args=/B')
        end = time.time() + 30
        while time.time() < end:
            at = d.execute_script(FIRST_FRAME)
            if at:
                return at
            time.sleep(0.05)
        return float('nan')
    finally:
        d.quit()


def browser():
    server, site = serve(SITE)
    profile = os.path.join(WORK, 'profile')
    shutil.rmtree(profile, ignore_errors=True)  # each round starts from a fresh profile
    d, service = chromium(profile, '--disable-background-networking', '--window-size=%d,%d' % WINDOW)
    d.set_script_timeout(MOVES * GAP + 30)
    bare_dir = os.path.join(WORK, 'bare')
    os.makedirs(bare_dir, exist_ok=True)
    bare_server, bare_site = serve(bare_dir)
    try:
        d.get(site + 'index.html?args=/B+/M')  # the pointer on, as on a touch screen
        bt.settle(d)
        ActionChains(d).send_keys(Keys.ENTER).perform()
        bt.settle(d)
        pids = bt.chromium_processes(service.process.pid)
        cpu = lambda: proc_cpu(pids)  # noqa: E731
        # The page compiles its hot code in the background over its first moves: the window's is
        # compiled before it starts, so both are measured once warm.
        d.execute_script(KEYS, WARM_UP, WARM_GAP * 1000)
        time.sleep(WARM_UP * WARM_GAP + 1)
        place = idle_rate(cpu)
        # The keys are the page's own events, timed by the page: WebDriver's key dispatch (a round of
        # DevTools calls for each key, in the browser process) would be counted as the game's.
        before = d.execute_script('const w = Module.korvelWeb; return [w.presents, w.quietLooks];')
        d.execute_script(RECORD)
        d.execute_script(KEYS, MOVES, GAP * 1000)
        move = moves_cost(cpu, lambda k: None, place)
        after = d.execute_script('const w = Module.korvelWeb; return [w.presents, w.quietLooks];')
        shown = [(a - b) / MOVES for a, b in zip(after, before)]
        rects = d.execute_script('return window.benchRects')
        size = d.execute_script('const r = document.getElementById("screen").getBoundingClientRect();'
                                'return [r.width, r.height];')
        ActionChains(d).send_keys(Keys.F2).perform()
        time.sleep(1)
        # Of the prompt's CPU, what the audio output running for its clicks takes by itself.
        prompt, audio = idle_rates((cpu, lambda: audio_output_seconds(pids)))
        ActionChains(d).send_keys('n').perform()
        bt.settle(d)
        present = d.execute_script(PRESENT, 15, 40)
        scale = d.execute_script('return Module.korvelWeb.scale')
        # The same rectangles at the same moments on the bare page, in the same browser.
        with open(os.path.join(bare_dir, 'bare.html'), 'w') as f:
            f.write(BARE_PAGE % {'w': size[0], 'h': size[1]})
        d.get(bare_site + 'bare.html')
        time.sleep(3)  # the game's page gone and the bare one settled
        before, t0 = cpu(), time.time()
        d.execute_async_script('window.replay(arguments[0]).then(arguments[1]);', rects)
        time.sleep(1)
        used, wall = cpu() - before, time.time() - t0
        bare = (used - idle_rate(cpu, 5) * wall) / MOVES  # its idle measured once it has put them all
        return Page(move, place, prompt, audio, present, shown, bare, len(rects), scale, first_frame_on_a_phone(site))
    finally:
        d.quit()
        server.shutdown()
        bare_server.shutdown()


def spread(values, unit=1, fmt='%6.2f'):
    v = sorted(x * unit for x in values)
    return (fmt + ' (%s–%s)') % (statistics.median(v), (fmt % v[0]).strip(), (fmt % v[-1]).strip())


def main():
    runs = {k: [] for k in ('same', 'default', 'browser')}
    for _ in range(ROUNDS):
        b = browser()
        runs['browser'].append(b)
        runs['same'].append(native(['--scale=%d' % max(1, round(b.scale))]))
        runs['default'].append(native([]))
    page = runs['browser']
    move = [b.move for b in page]
    print('%d rounds, display %dx%d; median (range)' % (ROUNDS, *WINDOW))
    print('One move (%d, %.0f ms apart), CPU less idling:' % (MOVES, GAP * 1000))
    for key, what in (('same', 'at the page\'s scale'), ('default', 'at its default scale')):
        n = runs[key]
        print('  native window %s (%d×): game %s ms, with the display server %s ms' %
              (what, n[0].scale, spread([x.game for x in n], 1000).strip(),
               spread([x.with_server for x in n], 1000).strip()))
    print('  Chromium, all processes (%.2g×) %s ms' % (page[0].scale, spread(move, 1000)))
    print('  the bare page      %s ms   (the same %d rectangles put at the same moments)' %
          (spread([b.bare for b in page], 1000), page[0].rects))
    print('    the page\'s move %s× the bare page\'s (goal ≤ 1.5×)' %
          spread([b.move / b.bare for b in page if b.bare > 0]).strip())
    for key, what in (('same', 'same scale'), ('default', 'default scales')):
        ratio = [b / n.with_server for b, n in zip(move, runs[key])]
        alone = statistics.median(move) / statistics.median([n.game for n in runs[key]])
        print('    %-15s %s× the window with its display server; %.2f× the game alone' %
              (what, spread(ratio), alone))
    print('  frames shown for each move %.2f, quiet looks %.2f' % tuple(page[0].shown))
    ours, bare, put = ([b.present[i] for b in page] for i in range(3))
    print('One present of the whole screen, in the page (composed, converted and put):')
    print('  ours               %s ms' % spread(ours, 1, '%6.3f'))
    print('  bare copy+put      %s ms   ours %s× (goal ≤ 1.5×)' %
          (spread(bare, 1, '%6.3f'), spread([o / b for o, b in zip(ours, bare)]).strip()))
    print('  bare put alone     %s ms   ours %s×' %
          (spread(put, 1, '%6.3f'), spread([o / p for o, p in zip(ours, put)]).strip()))
    place, prompt, audio = [b.place for b in page], [b.prompt for b in page], [b.audio for b in page]
    print('Idle, in %% of a core (%d s each):' % IDLE)
    print('  native at a place  %s %%' % spread([n.idle for n in runs['same']], 100))
    print('  page at a place    %s %%' % spread(place, 100))
    print('  page at F2 prompt  %s %%   %s× the place' %
          (spread(prompt, 100), spread([q / p for q, p in zip(prompt, place) if p]).strip()))
    without = [(q - a) / p for q, a, p in zip(prompt, audio, place) if p]
    print('    of which the audio output thread %s %%; the prompt without it %s× the place (goal ≤ 2×)' %
          (spread(audio, 100).strip(), spread(without).strip()))
    first = [b.first_frame for b in page]
    print('First frame on a phone (%dx%d, CPU slowed %d×), after the page\'s start:' %
          (PHONE['deviceMetrics']['width'], PHONE['deviceMetrics']['height'], THROTTLE))
    print('  %s ms (goal ≤ 1500 ms)' % spread(first, 1, '%6.0f').strip())


if __name__ == '__main__':
    main()
