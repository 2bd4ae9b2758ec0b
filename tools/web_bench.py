"""The browser build's speed goals, side by side in one run (tools/web_bench.sh sets up the display):
the CPU of one move across Chromium's processes against the native window's, one present against a bare
putImageData of the same size in the same page, and the idle CPU at the F2 prompt against a place's.

usage: web_bench.py SITE_DIR NATIVE_KORVEL WORK_DIR
"""
import functools
import http.server
import os
import shutil
import subprocess
import sys
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
SITE, NATIVE, WORK = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3]
sys.argv = [sys.argv[0], SITE, NATIVE, NATIVE]
import browser_test as bt  # noqa: E402

MOVES = 200
GAP = 0.05  # seconds between two keys: each move is over before the next key
TICK = os.sysconf('SC_CLK_TCK')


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


def idle_rate(cpu, seconds=4):
    before, t0 = cpu(), time.time()
    time.sleep(seconds)
    return (cpu() - before) / (time.time() - t0)


def native():
    game = subprocess.Popen([NATIVE, '--scale=1', '--transcript=t.txt', '/B'], cwd=WORK,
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
        time.sleep(1)
        subprocess.run(['xdotool', 'key', '--window', win, 'Return'])
        time.sleep(2)
        cpu = lambda: proc_cpu([game.pid])  # noqa: E731
        rate = idle_rate(cpu)
        send = lambda k: subprocess.run(['xdotool', 'key', '--window', win, k])  # noqa: E731
        return moves_cost(cpu, send, rate), rate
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

# The browser's frames alone: the rectangle the last move changed put again and again, as often as the
# moves' frames, its pixels flipped and back.
FRAMES = """
const n = arguments[0], gap = arguments[1], [x, y, w, h] = Module.korvelWeb.lastPut;
const ctx = document.getElementById('screen').getContext('2d');
const was = ctx.getImageData(x, y, w, h), flipped = ctx.createImageData(w, h);
for (let i = 0; i < was.data.length; ++i) flipped.data[i] = i % 4 === 3 ? 255 : 255 - was.data[i];
let i = 0;
const put = () => {
    ctx.putImageData(++i % 2 && i < n ? flipped : was, x, y);
    if (i < n) setTimeout(put, gap);
};
put();
return w * h;
"""

PRESENT = """
const n = arguments[0];
let t = performance.now();
for (let i = 0; i < n; ++i) Module._korvel_show_all();
const ours = (performance.now() - t) / n;
const ctx = document.getElementById('screen').getContext('2d'), img = ctx.createImageData(640, 480);
const bytes = new Uint8Array(640 * 480 * 4);
t = performance.now();
for (let i = 0; i < n; ++i) { img.data.set(bytes); ctx.putImageData(img, 0, 0); }
const bare = (performance.now() - t) / n;
t = performance.now();
for (let i = 0; i < n; ++i) ctx.putImageData(img, 0, 0);
const put = (performance.now() - t) / n;
Module._korvel_show_all();
return [ours, bare, put];
"""


def browser():
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=SITE)
    handler.func.log_message = lambda *a: None
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    o = webdriver.ChromeOptions()
    for a in ('--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
              '--window-size=1400,1100', '--user-data-dir=' + os.path.join(WORK, 'profile')):
        o.add_argument(a)
    if os.geteuid() == 0:
        o.add_argument('--no-sandbox')
    service = Service(shutil.which('chromedriver'))
    d = webdriver.Chrome(service=service, options=o)
    try:
        d.get('http://127.0.0.1:%d/index.html?args=/B' % server.server_address[1])
        bt.settle(d)
        ActionChains(d).send_keys(Keys.ENTER).perform()
        bt.settle(d)
        pids = bt.chromium_processes(service.process.pid)
        cpu = lambda: proc_cpu(pids)  # noqa: E731
        time.sleep(1)
        place = idle_rate(cpu)
        # The keys are the page's own events, timed by the page: WebDriver's key dispatch (a round of
        # DevTools calls for each key, in the browser process) would be counted as the game's.
        before = d.execute_script('const w = Module.korvelWeb; return [w.presents, w.quietLooks];')
        d.execute_script(KEYS, MOVES, GAP * 1000)
        move = moves_cost(cpu, lambda k: None, place)
        after = d.execute_script('const w = Module.korvelWeb; return [w.presents, w.quietLooks];')
        shown = [(a - b) / MOVES for a, b in zip(after, before)]
        area = d.execute_script(FRAMES, MOVES, GAP * 1000)
        frame = moves_cost(cpu, lambda k: None, place)
        ActionChains(d).send_keys(Keys.F2).perform()
        time.sleep(1)
        prompt = idle_rate(cpu)
        ActionChains(d).send_keys('n').perform()
        bt.settle(d)
        present = d.execute_script(PRESENT, 300)
        return move, place, prompt, present, shown, (frame, area)
    finally:
        d.quit()
        server.shutdown()


def main():
    native_move, native_idle = native()
    move, place, prompt, (ours, bare, put), shown, (frame, area) = browser()
    print('One move (%d, %.0f ms apart), CPU less idling:' % (MOVES, GAP * 1000))
    print('  native window      %6.2f ms' % (native_move * 1000))
    print('  Chromium (all)     %6.2f ms   %.2f× the native window (goal ≤ 2×)' % (move * 1000, move / native_move))
    print('  bare frames        %6.2f ms   (the move\'s rectangle, %d pixels, put as often)' % (frame * 1000, area))
    print('  frames shown for each move %.2f, quiet looks %.2f' % tuple(shown))
    print('One present of the whole screen, in the page (composed, converted and put):')
    print('  ours               %6.3f ms' % ours)
    print('  bare copy+put      %6.3f ms   ours %.2f× (goal ≤ 1.5×)' % (bare, ours / bare))
    print('  bare put alone     %6.3f ms   ours %.2f×' % (put, ours / put))
    print('Idle, in % of a core:')
    print('  native at a place  %6.2f %%' % (native_idle * 100))
    print('  page at a place    %6.2f %%' % (place * 100))
    print('  page at F2 prompt  %6.2f %%   %.2f× the place (goal ≤ 2×)' % (prompt * 100, prompt / place if place else 0))


if __name__ == '__main__':
    main()
