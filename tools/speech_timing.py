#!/usr/bin/env python3
"""When the game's own voice (espeak-ng) is heard in a real window: the audio output goes to a file
(SDL's disk driver writes it at the pace a sound card would take it), so a sample's place in the file is
the moment it is heard.

    speech_timing.py BUILD_DIR

It measures, side by side in one run under Xvfb:
  - the about screen with its sound files: how long the voice speaks before the first key, against how
    long its two utterances take when made whole (--speech-wav), so a line that cut the one before it
    shows as a share well under 100 %;
  - the yes/no prompt: from its answering key to the key's name ("N"), against from the key to the
    utterance that follows the answer (what the player heard first before the name was said);
  - a confirmed quit: how long the game takes to end after the key, and how much voice is heard in
    that time (the key's name and the end said, not cut off by the end).
"""

import array
import os
import shutil
import subprocess
import sys
import tempfile
import time

RATE = 44100  # the window's audio output: 16-bit mono
FRAME = RATE // 100  # 10 ms


def rms_frames(raw):
    samples = array.array('h')
    samples.frombytes(raw[:len(raw) // 2 * 2])
    out = []
    for at in range(0, len(samples) - FRAME + 1, FRAME):
        block = samples[at:at + FRAME]
        out.append((sum(v * v for v in block) / FRAME) ** 0.5)
    return out


def voiced(frames, threshold=300.0):
    """Frames that are speech: loud for at least 40 ms running (a 5 ms speaker click is not)."""
    out = [False] * len(frames)
    run = 0
    for i, v in enumerate(frames):
        run = run + 1 if v > threshold else 0
        if run >= 4:
            for j in range(i - run + 1, i + 1):
                out[j] = True
    return out


def onset_after(flags, start, silence=3):
    """The first voiced frame after `start` that follows a gap of `silence` unvoiced frames."""
    quiet = 0
    for i in range(start, len(flags)):
        if not flags[i]:
            quiet += 1
        elif quiet >= silence:
            return i
    return None


def start_xvfb():
    read, write = os.pipe()
    xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(write), '-screen', '0', '1280x1024x24', '-nolisten',
                             'tcp'], pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = os.read(read, 32).decode().strip()
    os.close(read)
    return xvfb, ':' + number


def wait_for(path, text, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        try:
            with open(path, encoding='utf-8', errors='replace') as f:
                if text in f.read():
                    return True
        except FileNotFoundError:
            pass
        time.sleep(0.02)
    return False


def window_of(pid, seconds=10):
    deadline = time.time() + seconds
    while time.time() < deadline:
        r = subprocess.run(['xdotool', 'search', '--pid', str(pid)], capture_output=True, text=True)
        ids = r.stdout.split()
        if ids:
            return ids[-1]
        time.sleep(0.1)
    return None


def wav_seconds(path):
    size = os.path.getsize(path) - 44
    with open(path, 'rb') as f:
        header = f.read(44)
    rate = int.from_bytes(header[24:28], 'little')
    return size / 2 / rate


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else 'build')
    korvel = os.path.join(build, 'korvel')
    work = tempfile.mkdtemp()
    for name in os.listdir(os.path.join(build, 'sounds')):
        shutil.copy(os.path.join(build, 'sounds', name), work)
    # The about screen's utterances made whole, headless: the run to it less the run that stops at the
    # text screen before it.
    def made_whole(script):
        with open(os.path.join(work, 'w.script'), 'w') as f:
            f.write(script)
        subprocess.run([korvel, '--script=w.script', '--speech-wav=w.wav'], cwd=work, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=False)
        return wav_seconds(os.path.join(work, 'w.wav'))

    whole = made_whole('key Enter\nwait 100\n') - made_whole('wait 100\n')

    xvfb, display = start_xvfb()
    os.environ['DISPLAY'] = display  # for xdotool too
    env = dict(os.environ, SDL_AUDIODRIVER='disk', SDL_DISKAUDIOFILE='audio.raw')
    env.pop('SPEECHD_ADDRESS', None)
    audio = os.path.join(work, 'audio.raw')
    game = subprocess.Popen([korvel, '--scale=1', '--speech=espeak', '--transcript=t.txt'], cwd=work, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        win = window_of(game.pid)
        if not win or not wait_for(os.path.join(work, 't.txt'), 'say "Právě jsi spustil', 10):
            print('the game did not start in the window')
            return 1
        key = lambda k: subprocess.run(['xdotool', 'key', '--window', win, k], check=False)
        key('Return')
        # The about screen: listened to for its whole length and then some, no key pressed.
        wait_for(os.path.join(work, 't.txt'), 'say "plně česká', 10)
        about_from = os.path.getsize(audio)
        time.sleep(whole + 8)
        about_to = os.path.getsize(audio)
        with open(audio, 'rb') as f:
            f.seek(about_from)
            heard = voiced(rms_frames(f.read(about_to - about_from)))
        last = max((i for i, v in enumerate(heard) if v), default=0)
        spoken = (last + 1) / 100
        key('Return')  # to the story
        time.sleep(1)
        key('Return')  # to the place
        wait_for(os.path.join(work, 't.txt'), 'say "16,5,1', 10)
        time.sleep(1)
        results = []
        for answer in ('n',) * 7:
            key('F10')
            wait_for(os.path.join(work, 't.txt'), 'say "Chceš ukončit hru', 5)
            time.sleep(2.0)  # mid-question
            pressed = os.path.getsize(audio)
            key(answer)
            time.sleep(3.0)
            with open(audio, 'rb') as f:
                f.seek(pressed)
                flags = voiced(rms_frames(f.read()))
            name = onset_after(flags, 0)
            after = onset_after(flags, name + 15) if name is not None else None
            results.append((name, after))
        key('F10')
        wait_for(os.path.join(work, 't.txt'), 'say "Chceš ukončit hru', 5)
        time.sleep(2.0)
        pressed = os.path.getsize(audio)
        quit_at = time.time()
        key('a')
        game.wait(timeout=10)
        ended = time.time() - quit_at
        with open(audio, 'rb') as f:
            f.seek(pressed)
            flags = voiced(rms_frames(f.read()))
        last_words = sum(flags) / 100
    finally:
        if game.poll() is None:
            game.kill()
        xvfb.kill()
    print('a confirmed quit: the game ended %.2f s after the key, %.2f s of voice heard after it (the key '
          'named and "Konec hry.")' % (ended, last_words))
    print('about screen: the voice spoke %.1f s of the %.1f s its utterances take made whole (%.0f %%)'
          % (spoken, whole, 100 * spoken / whole))
    found = sorted((name * 10, after * 10) for name, after in results if name is not None and after is not None)
    if not found:
        print('yes/no answers: no onset found')
        return 1
    names = sorted(n for n, _ in found)
    afters = sorted(a for _, a in found)
    print('yes/no answers (%d): the key named %d ms after the key (median; %d to %d), the utterance after '
          'the answer %d ms (median; %d to %d): %.1f times as late'
          % (len(found), names[len(names) // 2], names[0], names[-1], afters[len(afters) // 2], afters[0],
             afters[-1], afters[len(afters) // 2] / max(names[len(names) // 2], 1)))
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == '__main__':
    sys.exit(main())
