"""What the browser tests share: each check printed and counted, and the wait until the game's page has
taken every key and looks for input in vain."""
import time

failures = []


def check(ok, what):
    print(('ok      ' if ok else 'FAILED  ') + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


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
