"""What the browser tests share: each check printed and counted, and the wait until the game's page has
taken every key and looks for input in vain, the site served to it and the headless Chromium that
plays it."""
import functools
import http.server
import os
import shutil
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

failures = []


def check(ok, what):
    print(('ok      ' if ok else 'FAILED  ') + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


def verdict(name):
    """The test's last words: how many checks failed, or that it passed; its exit code."""
    if failures:
        print('%d failed' % len(failures))
        return 1
    print('%s passed' % name)
    return 0


def settle(d, timeout=20):
    """Waits until the program has taken every key and has twice looked for input, finding none, with
    the screen shown."""
    end, start = time.time() + timeout, None
    while time.time() < end:
        pending, looks = d.execute_script(
            'const w = window.Module && Module.korvelWeb; return w ? [w.pending(), w.quietLooks] : [1, 0];')
        if pending:
            start = None
        elif start is None:
            start = looks
        elif looks >= start + 2:
            return True
        time.sleep(0.05)
    return False


def serve(directory):
    """Serves the folder on a free port of 127.0.0.1 from a thread of its own: the server (shut it down at
    the end) and its address, ending in a slash."""
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=directory)
    handler.func.log_message = lambda *a: None
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, 'http://127.0.0.1:%d/' % server.server_address[1]


def chromium(profile, *switches, setup=None):
    """Headless Chromium with the profile folder given and the switches given beside the common ones;
    `setup`, if given, adds to the options before the start (prefs, mobile emulation). Gives the
    driver and its chromedriver service."""
    o = webdriver.ChromeOptions()
    for a in ('--headless', '--disable-gpu', '--no-first-run', '--user-data-dir=' + profile) + switches:
        o.add_argument(a)
    if os.geteuid() == 0:
        o.add_argument('--no-sandbox')
    if setup:
        setup(o)
    service = Service(shutil.which('chromedriver'))
    return webdriver.Chrome(service=service, options=o), service
