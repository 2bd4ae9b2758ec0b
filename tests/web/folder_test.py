"""The game page's folder in headless Chromium: a second tab is refused, the address's file options are
left out (a printer in every spelling too: only the page's own form may name one, outside the folder),
only the nine sound files are taken from a drop (a replacement asks first), the folder's list
downloads, deletes and puts back a save, and storage that is missing, failing or silent never stops the
game, nor does a reading of the folder that answers after the game has started without it.

usage: folder_test.py SITE_DIR
"""
import os
import shutil
import sys
import tempfile
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from page_checks import check, chromium, failures, serve, settle  # noqa: E402

SITE = sys.argv[1]



def wait_until(d, script, timeout=10):
    end = time.time() + timeout
    while time.time() < end:
        v = d.execute_script(script)
        if v:
            return v
        time.sleep(0.05)
    return None



def keys(d, *ks):
    for k in ks:
        ActionChains(d).send_keys(k).perform()
        settle(d)


NOTE = 'return document.getElementById("note").textContent'
FILES = 'return Module.FS.readdir("/korvel").filter((n) => !n.startsWith("."))'
LOG = 'return new TextDecoder().decode(Module.FS.readFile("/korvel/korvel.cfg"))'
DROP = """
const dt = new DataTransfer();
for (const [name, text] of arguments[0]) dt.items.add(new File([text], name));
document.querySelector('main').dispatchEvent(new DragEvent('drop', {dataTransfer: dt, bubbles: true, cancelable: true}));
"""
SAVE = ['\ue032', 'a', 's', '\ue007']  # F2, a, s, Enter
PAGE_PRINTER = '--printer=/print/trasa.prn'  # the page's own, whose printout it offers
# Addresses that try to print into the save pos1 or the live move log, and how the note names each.
PRINTER_ADDRESSES = [
    ('/B+--printer=pos1', '--printer=pos1'),
    ('/B+--printer+pos1', '--printer pos1'),
    ('/B+--printer%3Dpos1', '--printer=pos1'),
    ('/B+--printer=/korvel/pos1', '--printer=/korvel/pos1'),
    ('/B+--printer=pdf:pos1', '--printer=pdf:pos1'),
    ('/B+--printer=korvel.cfg', '--printer=korvel.cfg'),
    ('/B+--printer=/tmp/route.prn', '--printer=/tmp/route.prn'),  # outside the folder, but from an address
]


# The folder's reading answered late, by as many milliseconds as the tab's idb-late says.
LATE_READING = '''
const realOpen = IDBFactory.prototype.open;
IDBFactory.prototype.open = function (...a) {
    const req = realOpen.apply(this, a), late = Number(sessionStorage.getItem('idb-late') || 0);
    if (!late) return req;
    const held = {result: null, error: null, onsuccess: null, onerror: null, onupgradeneeded: null};
    req.onupgradeneeded = (e) => held.onupgradeneeded && held.onupgradeneeded(e);
    req.onerror = (e) => held.onerror && held.onerror(e);
    req.onsuccess = (e) => setTimeout(() => {
        held.result = req.result;
        if (held.onsuccess) held.onsuccess(e);
        window.korvelReadingAnswered = true;
    }, late);
    return held;
};
'''


def printers(args):
    return [a for a in args if a.startswith('--printer')]


def browser(work, name, init_script=None):
    downloads = os.path.join(work, name + '-downloads')
    os.mkdir(downloads)
    d = chromium(os.path.join(work, name), '--window-size=1200,900')[0]
    d.execute_cdp_cmd('Page.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': downloads})
    if init_script:
        d.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': init_script})
    return d, downloads


def main():
    work = tempfile.mkdtemp(prefix='korvel-web-folder-')
    server, site = serve(SITE)
    site += 'index.html'
    drivers = []
    try:
        d, downloads = browser(work, 'plain')
        drivers.append(d)
        # The address asks to write the transcript over a save: left out, with a note naming it.
        d.get(site + '?lang=cs&args=/B+--transcript=pos1+--dir=/tmp')
        check(settle(d), 'the game starts without the file options')
        note = d.execute_script(NOTE)
        check('--transcript=pos1' in note and '--dir=/tmp' in note, 'the note names the options left out: ' + note)
        keys(d, Keys.ENTER, Keys.ARROW_DOWN)
        check('pos1' not in d.execute_script(FILES), 'no file pos1 in the folder')

        # A second tab on the same page does not start and says why.
        main_tab = d.current_window_handle
        d.switch_to.new_window('tab')
        d.get(site + '?lang=cs&args=/B')
        text = wait_until(d, 'return document.getElementById("end-text").textContent', 10) or ''
        check('běží v jiné záložce' in text, 'a second tab is refused: ' + repr(text))
        check(not d.execute_script('return !!(window.Module && Module.korvelWeb)'), 'the second tab runs no game')
        # It offers to play here instead: the first tab writes what it has and stops, this one plays on
        # from the same move log.
        second_tab = d.current_window_handle
        d.switch_to.window(main_tab)
        before = d.execute_script(LOG)
        d.switch_to.window(second_tab)
        d.find_element('id', 'play-here').click()
        check(settle(d) and d.execute_script(LOG) == before, 'playing here instead takes the first tab\'s move log: %r'
              % d.execute_script('return window.Module && Module.FS && ' + LOG[len('return '):]))
        d.switch_to.window(main_tab)
        text = d.execute_script('return document.getElementById("end-text").textContent')
        check('přesunula' in text, 'the first tab says the game moved: %r' % text)
        d.switch_to.window(second_tab)
        d.close()
        d.switch_to.window(main_tab)
        d.refresh()  # the first tab plays again once the second has gone
        check(settle(d), 'the first tab plays again')
        keys(d, Keys.ENTER, Keys.ARROW_DOWN)  # a new game, as before the second tab

        # Drops: only the nine sound names, in any case, under their small names; a replacement asks.
        d.execute_script(DROP, [['notes.txt', 'x'], ['korvel.cfg', 'junk'], ['pos', '16 5 1\r\n'], ['DING.WAV', 'one']])
        note = wait_until(d, 'const t = document.getElementById("note").textContent; return t.includes("Uloženo") && t;')
        check(note and 'notes.txt' in note and 'korvel.cfg' in note and ', pos' in note, 'refused drops named: ' + str(note))
        files = d.execute_script(FILES)
        check('ding.wav' in files and 'notes.txt' not in files and 'pos' not in files, 'only ding.wav taken: ' + str(files))
        log = d.execute_script('return new TextDecoder().decode(Module.FS.readFile("/korvel/korvel.cfg"))')
        check(log == '16 5 1\r\n16 6 1\r\n', 'the live move log untouched by the drop: ' + repr(log))
        for answer, want in (('false', 'one'), ('true', 'two')):
            d.execute_script('window.confirm = () => %s;' % answer)
            d.execute_script(DROP, [['ding.wav', 'two']])
            time.sleep(0.5)
            got = d.execute_script('return new TextDecoder().decode(Module.FS.readFile("/korvel/ding.wav"))')
            check(got == want, 'a replacement answered %s leaves %r' % (answer, got))

        # The folder's list: a save appears, downloads, is deleted and put back from the downloaded file.
        d.execute_script('window.confirm = () => true;')
        d.find_element('id', 'menu-button').click()
        d.find_element('css selector', '#folder summary').click()
        d.find_element('id', 'screen').click()
        keys(d, *SAVE)
        d.find_element('id', 'menu-button').click()  # closed by the click on the screen
        row = '#files li[data-name="s"]'
        check(wait_until(d, 'return !!document.querySelector(\'%s\')' % row), 'the save is listed')
        check(not d.execute_script('return !!document.querySelector(\'#files li[data-name="korvel.cfg"] .delete\')'),
              'the live move log cannot be deleted')
        names = d.execute_script('return [...document.querySelectorAll(\'%s button\')].map((b) => b.getAttribute("aria-label"))' % row)
        check(names == ['Stáhnout s', 'Smazat s'], 'the buttons name their file: %r' % names)
        d.find_element('css selector', row + ' .download').click()
        saved = os.path.join(downloads, 's')
        end = time.time() + 10
        while not os.path.exists(saved) and time.time() < end:
            time.sleep(0.1)
        check(os.path.exists(saved) and open(saved, 'rb').read() == b'16 5 1\r\n16 6 1\r\n', 'the save downloads whole')
        d.find_element('css selector', row + ' .delete').click()
        check('s' not in d.execute_script(FILES), 'the save is deleted')
        if os.path.exists(saved):
            d.find_element('id', 'put-back').send_keys(saved)
            check(wait_until(d, 'return Module.FS.readdir("/korvel").includes("s")'), 'the save is put back')

        # Moves made just before the page is left are there after the reload: quick moves are written
        # together, and what is still unwritten goes as the page is left.
        d.find_element('id', 'screen').click()
        settle(d)
        lines = d.execute_script(LOG).count('\n')
        ActionChains(d).send_keys(Keys.ARROW_UP, Keys.ARROW_DOWN, Keys.ARROW_UP).perform()
        end = time.time() + 5
        while d.execute_script(LOG).count('\n') < lines + 3 and time.time() < end:
            time.sleep(0.01)
        pending = d.execute_script('return Module.korvelWeb.syncPending()')
        log = d.execute_script(LOG)
        d.refresh()
        check(settle(d), 'the reloaded page starts')
        check(pending and d.execute_script(LOG) == log and log.count('\n') == lines + 3,
              'moves not yet written when the page is left survive the reload (%s, %r)' % (pending, log[-24:]))

        # A printer named by the address never reaches the program, however it is spelt: the page's own
        # printer stays the only one. A save of the player's is there to be spoilt.
        d.execute_script('Module.FS.writeFile("/korvel/pos1", "16 5 1\\r\\n");')
        wait_until(d, 'return !Module.korvelWeb.syncPending()')
        for args, named in PRINTER_ADDRESSES:
            d.get(site + '?lang=cs&args=' + args)
            settle(d)
            note, given = d.execute_script(NOTE), d.execute_script('return Module.arguments')
            check(named in note and printers(given) == [PAGE_PRINTER] and 'pos1' not in given,
                  'the address\'s %s is left out with a note (%r, %r)' % (args, note, given))
        d.get(site + '?lang=cs&args=' + PRINTER_ADDRESSES[0][0])
        settle(d)
        keys(d, Keys.ENTER, '\ue034', 'a', ' ')  # F4, yes, any key: a printout asked to go into pos1
        check(wait_until(d, 'return !!document.querySelector("#note .download-printout")'), 'the printout is made')
        check(d.execute_script('return new TextDecoder().decode(Module.FS.readFile("/korvel/pos1"))') == '16 5 1\r\n',
              'the save is untouched by the printout')
        # The page's own form may name a printer, but never a file of the folder.
        for typed, kept in (('/B --printer=pos1', False), ('/B --printer=../korvel/./pos1', False),
                            ('/B --printer=/tmp/route.prn', True)):
            d.find_element('id', 'menu-button').click()
            field = d.find_element('id', 'args')
            field.clear()
            field.send_keys(typed, Keys.ENTER)
            time.sleep(0.5)
            settle(d)
            given = d.execute_script('return Module.arguments')
            want = [PAGE_PRINTER, typed.split()[1]] if kept else [PAGE_PRINTER]
            check(printers(given) == want, 'the form\'s "%s" is %s (%r)' % (typed, 'kept' if kept else 'left out',
                                                                             printers(given)))
        d.quit()
        drivers.remove(d)

        # A reading of the folder that answers after the game started without it (after 3 s) is dropped:
        # the last session's move log never replaces the live one.
        d, _ = browser(work, 'late', LATE_READING)
        drivers.append(d)
        d.get(site + '?lang=cs&args=/B')
        settle(d)
        keys(d, Keys.ENTER, Keys.ARROW_DOWN)
        check(wait_until(d, 'return !Module.korvelWeb.syncPending()') and d.execute_script(LOG) == '16 5 1\r\n16 6 1\r\n',
              'the last session\'s move log is stored')
        d.execute_script('sessionStorage.setItem("idb-late", "4500")')
        d.refresh()
        check(settle(d), 'with the folder\'s reading late the game starts')
        keys(d, Keys.ENTER)
        live = d.execute_script(LOG)
        check(wait_until(d, 'return window.korvelReadingAnswered', 8), 'the late reading answers')
        time.sleep(1)
        check(d.execute_script(LOG) == live == '16 5 1\r\n', 'the late answer leaves the live move log: %r' % d.execute_script(LOG))
        check('nepřežijí' in d.execute_script(NOTE), 'the page says this game\'s saves will not last')
        d.quit()
        drivers.remove(d)

        # No IndexedDB: the game plays from a folder in memory, and the page says saves will not last.
        d, _ = browser(work, 'noidb', 'Object.defineProperty(window, "indexedDB", {get: () => undefined});')
        drivers.append(d)
        d.get(site + '?lang=cs&args=/B')
        check(settle(d), 'without IndexedDB the game starts')
        check('nepřežijí' in d.execute_script(NOTE), 'the page says saves will not survive a reload')
        keys(d, Keys.ENTER, Keys.ARROW_DOWN, *SAVE)
        check('s' in d.execute_script(FILES), 'a save in the memory folder')
        d.quit()
        drivers.remove(d)

        # Storage that refuses every write, and storage that never answers: a note, and the game goes on.
        fails = ('const put = IDBObjectStore.prototype.put; IDBObjectStore.prototype.put = function (...a) {'
                 ' if (window.korvelStorageBroken) throw new DOMException("quota", "QuotaExceededError");'
                 ' return put.apply(this, a); };')
        # A transaction whose every request and event stays silent for ever.
        silent = ('const never = new Proxy(function () {}, {get: () => never, apply: () => never, set: () => true});'
                  'const open = IDBDatabase.prototype.transaction; IDBDatabase.prototype.transaction = function (...a) {'
                  ' return window.korvelStorageBroken ? never : open.apply(this, a); };')
        for what, hook in (('fails', fails), ('never answers', silent)):
            d, _ = browser(work, 'storage-' + what.replace(' ', '-'), hook)
            drivers.append(d)
            d.get(site + '?lang=cs&args=/B')
            check(settle(d), 'storage that %s: the game starts' % what)
            d.execute_script('window.korvelStorageBroken = true;')
            keys(d, Keys.ENTER, Keys.ARROW_DOWN, *SAVE)
            note = wait_until(d, 'const t = document.getElementById("note").textContent; return t.includes("uložit") && t;', 8)
            check(bool(note), 'storage that %s: a note says so: %s' % (what, note))
            start = time.time()
            keys(d, Keys.ARROW_UP)
            log = d.execute_script('return new TextDecoder().decode(Module.FS.readFile("/korvel/korvel.cfg"))')
            check(log.endswith('16 6 1\r\n16 5 1\r\n') and time.time() - start < 5,
                  'storage that %s: the game goes on after the save (%r, %.1f s)' % (what, log, time.time() - start))
            d.quit()
            drivers.remove(d)
    finally:
        for d in drivers:
            d.quit()
        server.shutdown()
        if not failures:
            shutil.rmtree(work, ignore_errors=True)
        else:
            print('kept ' + work)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
