"""The site's updates and offline play in headless Chromium, against a host that tells the browser to
keep every file for a year: after one visit a new build (a page script, the game's script and the
service worker changed as a build changes them) is what the next visit runs, whole; a build whose
wasm does not come (the connection dropped mid-update) leaves the old build running, its script with
its own wasm; with the server gone the page plays at the folder's own address. The manifest names
the app with an id and its 192 px, 512 px and maskable icons.

usage: offline_test.py SITE_DIR [NATIVE_KORVEL NATIVE_CITYMAP (unused)]
"""
import functools
import http.server
import json
import os
import shutil
import struct
import sys
import tempfile
import threading
import time

from page_checks import check, chromium, settle, verdict  # noqa: E402

SITE = sys.argv[1]


class HostileHost(http.server.SimpleHTTPRequestHandler):
    """Every answer cached for a year; the names in `failing` answer 503, as a dropped connection."""
    failing = set()

    def end_headers(self):
        self.send_header('Cache-Control', 'public, max-age=31536000')
        super().end_headers()

    def do_GET(self):
        if os.path.basename(self.path.split('?')[0]) in self.failing:
            self.send_error(503)
            return
        super().do_GET()

    def log_message(self, *a):
        pass


def serve(directory):
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(HostileHost, directory=directory))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, 'http://127.0.0.1:%d/' % server.server_address[1]


def new_build(site, mark):
    """What a new build changes: the page's and the game's scripts (each marked) and the worker's name."""
    for name, var in (('page.js', 'korvelPageMark'), ('korvel.js', 'korvelGameMark')):
        with open(os.path.join(site, name), 'a') as f:
            f.write('\nwindow.%s = %r;\n' % (var, mark))
    path = os.path.join(site, 'sw.js')
    with open(path) as f:
        text = f.read()
    with open(path, 'w') as f:
        f.write(text.replace("const kBuild = '", "const kBuild = '%s-" % mark, 1))


def marks(d):
    return d.execute_script('return [window.korvelPageMark || null, window.korvelGameMark || null]')


def controlled(d, timeout=15):
    end = time.time() + timeout
    while time.time() < end:
        if d.execute_script('return !!navigator.serviceWorker.controller'):
            return True
        time.sleep(0.1)
    return False


def png_size(path):
    with open(path, 'rb') as f:
        head = f.read(24)
    return struct.unpack('>II', head[16:24]) if head[:8] == b'\x89PNG\r\n\x1a\n' else None


def manifest_checks():
    with open(os.path.join(SITE, 'manifest.webmanifest')) as f:
        m = json.load(f)
    icons = m.get('icons', [])
    sized = {(i['sizes'], i.get('purpose', 'any')): i['src'] for i in icons}
    check(bool(m.get('id')), 'the manifest has an id: %r' % m.get('id'))
    for sizes, purpose in (('192x192', 'any'), ('512x512', 'any'), ('512x512', 'maskable')):
        src = sized.get((sizes, purpose))
        got = png_size(os.path.join(SITE, src)) if src and os.path.exists(os.path.join(SITE, src)) else None
        want = tuple(int(n) for n in sizes.split('x'))
        check(got == want, 'the manifest\'s %s %s icon is a PNG of that size (%s: %r)' % (purpose, sizes, src, got))


def main():
    work = tempfile.mkdtemp(prefix='korvel-web-offline-')
    site_copy = os.path.join(work, 'site')
    shutil.copytree(SITE, site_copy)
    server, base = serve(site_copy)
    d = chromium(os.path.join(work, 'profile'), '--window-size=1200,900')[0]
    try:
        manifest_checks()
        page = base + 'index.html?lang=cs&args=/B'
        d.get(page)
        check(settle(d) and controlled(d), 'the first visit plays and the service worker takes the page')
        check(marks(d) == [None, None], 'the first visit runs the first build')

        new_build(site_copy, 'B')
        d.get(page)
        time.sleep(1)
        check(settle(d), 'the next visit plays')
        check(marks(d) == ['B', 'B'], 'the next visit runs the new build whole, whatever the cache headers: %r' % marks(d))

        new_build(site_copy, 'C')
        HostileHost.failing = {'korvel.wasm'}
        d.get(page)
        time.sleep(1)
        check(settle(d), 'with the new build\'s wasm missing the game still plays')
        check(marks(d) == ['B', 'B'], 'a build that did not all come is not run, nor mixed with the old: %r' % marks(d))
        HostileHost.failing = set()

        server.shutdown()
        server.server_close()
        d.get(base)
        check(settle(d), 'offline, the page plays at the folder\'s own address')
        check(marks(d) == ['B', 'B'], 'offline it is the build in charge: %r' % marks(d))
    finally:
        d.quit()
        shutil.rmtree(work, ignore_errors=True)
    return verdict('browser offline test')


if __name__ == '__main__':
    sys.exit(main())
