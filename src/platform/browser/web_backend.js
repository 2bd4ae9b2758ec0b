// The browser half of the web backend (linked in front of the program): the canvas the screen is put
// on, the keyboard and pointer events queued for the program, the speaker and sound clips on Web Audio,
// the game's folder kept in IndexedDB, and the printer whose printout is offered as a download.
Module.korvelWeb = (() => {
    const kWidth = 640, kHeight = 480;
    const kFolder = '/korvel';                    // the game's folder, the program's current directory
    const kPrintout = '/print/trasa.prn';         // the printer target; each printout is downloaded
    const kMoveLog = kFolder + '/korvel.cfg';
    const events = [];
    let wake = null;
    let canvas = null, context = null, image = null;
    const web = {
        firstFrameAt: 0,  // performance.now() of the first frame shown
        quietLooks: 0,    // looks for input that found nothing with the screen up to date
        presents: 0,      // frames put on the canvas
        lastPut: null,    // the rectangle x, y, w, h the last one changed
        waiting: {anyKey: false, name: false},  // what the program waits for now
        ended: false,
        scale: 1,         // device pixels for each game pixel
    };

    function push(e) {
        const last = events[events.length - 1];
        if (e.type === 2 && last && last.type === 2) events[events.length - 1] = e;  // moves coalesce
        else events.push(e);
        if (wake) wake();
    }

    // Framebuffer pixel under a pointer event, from the canvas as it is scaled on the page.
    function at(e) {
        const r = canvas.getBoundingClientRect();
        return {
            x: Math.floor((e.clientX - r.left) * kWidth / r.width),
            y: Math.floor((e.clientY - r.top) * kHeight / r.height),
        };
    }

    // The screen's size on the page: the largest whole number of device pixels for each game pixel
    // that fits the box, pixels kept sharp; below one device pixel (or filling a phone's box, which is
    // rarely a whole multiple) it scales smoothly, so thin strokes stay readable.
    function fit() {
        const box = canvas.parentElement.getBoundingClientRect();  // unrounded, unlike clientWidth
        const dpr = window.devicePixelRatio || 1;
        const strip = document.getElementById('caption-strip');  // the captions' room under the canvas
        const s = Math.min(box.width / kWidth, (box.height - (strip ? strip.offsetHeight : 0)) / kHeight) * dpr;
        if (!(s > 0)) return;
        const whole = Math.floor(s);
        const k = (whole >= 1 && !Module.fillScreen ? whole : s) / dpr;
        const sharp = Number.isInteger(Math.round(k * dpr * 1000) / 1000);
        canvas.style.width = kWidth * k + 'px';
        canvas.style.height = kHeight * k + 'px';
        canvas.style.imageRendering = sharp ? 'pixelated' : 'auto';
        web.scale = k * dpr;
    }

    // Pages keep the keys their own fields, buttons and links get; every other key is the game's.
    function pageOwns(target) {
        return target && target !== canvas && target.closest && !!target.closest('input, textarea, select, button, a');
    }

    function keyDown(e) {
        if (web.ended || pageOwns(e.target)) return;
        resumeAudio();
        if (e.altKey && (e.code === 'Enter' || e.code === 'NumpadEnter')) {  // the page's, never the game's
            e.preventDefault();
            if (!e.repeat) {
                if (document.fullscreenElement) document.exitFullscreen();
                else canvas.parentElement.requestFullscreen();
            }
            return;
        }
        const shortcut = (e.ctrlKey || e.metaKey) && !e.altKey && e.key.length === 1;
        // Tab moves to the page's fields and links (Shift+Tab back to the screen).
        if (e.code === 'Tab') return;
        const passes = shortcut || e.key === 'Dead' ||
                       ['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'CapsLock'].includes(e.key);
        if (!passes) e.preventDefault();  // F1, F3, F5, Backspace belong to the game
        push({type: 1, code: e.code, key: e.key,
              mods: (e.ctrlKey ? 1 : 0) | (e.altKey ? 2 : 0) | (e.metaKey ? 4 : 0) | (e.shiftKey ? 8 : 0) |
                    (e.repeat ? 16 : 0)});
        if (web.onKey) web.onKey(e);
    }
    // A key of the page's own (an on-screen key, a letter of the name field): the event a real one gives.
    web.key = (code, key, mods) => {
        resumeAudio();
        push({type: 1, code, key, mods: mods || 0});
    };

    // While the program waits for any key a tap (a touch or a pen, not the mouse) is that key: Enter. The
    // screens that test for a key again and again (the printout's "any key") say so by what they read.
    // Its release is swallowed with it, so no click follows.
    let tapIsKey = -1;
    function pointer(type) {
        return (e) => {
            if (type === 3) {
                canvas.focus();
                resumeAudio();
                if (e.pointerType !== 'mouse' && web.waiting.name && web.onNameTap) web.onNameTap();
                const anyKey = web.waiting.anyKey || web.reading.what === 'any';
                if (e.pointerType !== 'mouse' && anyKey && !web.waiting.name) {
                    e.preventDefault();
                    tapIsKey = e.pointerId;
                    web.key('Enter', 'Enter');
                    return;
                }
                canvas.setPointerCapture(e.pointerId);
            }
            if (e.pointerId === tapIsKey) {
                if (type === 4) tapIsKey = -1;
                return;
            }
            if (type !== 2) e.preventDefault();
            const p = at(e);
            push({type, x: p.x, y: p.y, button: e.button, finger: e.pointerType !== 'mouse'});
        };
    }

    function startInput() {
        canvas = Module.canvas || document.getElementById('screen');
        // Opaque, and handed to the screen without waiting for the page's next frame: a move's frame costs
        // the browser about half as much.
        context = canvas.getContext('2d', {alpha: false, desynchronized: true});
        canvas.width = kWidth;
        canvas.height = kHeight;
        document.addEventListener('keydown', keyDown);
        canvas.addEventListener('pointermove', pointer(2));
        canvas.addEventListener('pointerdown', pointer(3));
        canvas.addEventListener('pointerup', pointer(4));
        canvas.addEventListener('contextmenu', (e) => e.preventDefault());
        window.addEventListener('resize', fit);
        if (window.ResizeObserver) new ResizeObserver(fit).observe(canvas.parentElement);
        fit();
        canvas.focus();
    }

    // ---- Audio: created at the first sound, suspended again when nothing sounds.
    let audio = null, tone = null, playing = 0, idleTimer = null;
    function audioContext() {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!audio && Context) audio = new Context();
        if (audio && audio.state === 'suspended') audio.resume();
        clearTimeout(idleTimer);
        return audio;
    }
    // A hidden tab is silent: its tone stops, no new one or clip starts until it is shown again.
    const hidden = () => document.visibilityState === 'hidden';
    function silence() {
        if (tone) web.speaker(0);
        if (audio && audio.state === 'running') audio.suspend();
    }
    function resumeAudio() {
        if (audio && audio.state === 'suspended' && (tone || playing)) audio.resume();
    }
    // Asleep a second after the last sound: waking the output for each of the yes/no prompt's clicks,
    // two a second, costs the browser more than keeping it running between them.
    const kAudioRestMs = 1000;
    function maybeSuspend() {
        clearTimeout(idleTimer);
        idleTimer = setTimeout(() => { if (audio && !tone && !playing) audio.suspend(); }, kAudioRestMs);
    }

    // ---- Files: the folder is read from IndexedDB before the program starts, and each file the program
    // changes is written back (only that file: a move writes the move log, not the folder) in the records
    // the folder is read from. The program never waits for the writing: storage that fails or never
    // answers (a full quota) only gives the player a note.
    const kSyncBoundMs = 3000;
    // The move log alone is written at most this often (a held arrow key makes one write, not twenty);
    // a save, a removal, and whatever is unwritten when the page is hidden or left go at once.
    const kMoveLogEveryMs = 250;
    let syncRunning = false, failures = 0, memoryOnly = false, lastWrite = -Infinity, later = null;
    const unwritten = new Set();  // paths changed or removed since their last write
    web.folder = kFolder;
    web.folderReady = false;
    // The page words it (page.js): 'memory', 'silent' or 'failed' with the storage's reason.
    function note(key, detail) {
        if (Module.korvelNote) Module.korvelNote(key, detail);
        else console.warn('korvel: the game folder: ' + key, detail || '');
    }
    function folderChanged() {
        if (Module.korvelFolderChanged) Module.korvelFolderChanged();
    }
    // The record of a path as the folder's reading wants it, or null when the path is gone. The folder's
    // own entries say which names exist: a name looked up by path can outlive its unlinking while the
    // file is open.
    function record(path) {
        let node;
        try {
            node = FS.lookupPath(PATH.dirname(path)).node.contents[PATH.basename(path)];
        } catch (e) {
            return null;
        }
        if (!node) return null;
        const timestamp = new Date(node.timestamp);
        if (!FS.isFile(node.mode)) return {timestamp, mode: node.mode};
        // A copy of the bytes in use: the file keeps its spare room, so the next append does not copy it.
        const c = node.contents;
        const contents = !c ? new Uint8Array(0) : c.subarray ? c.slice(0, node.usedBytes) : new Uint8Array(c);
        return {timestamp, mode: node.mode, contents};
    }
    function write(paths, done, commitNow) {
        IDBFS.getDB(kFolder, (err, db) => {
            if (err) return done(err);
            let t;
            try {
                t = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
                const store = t.objectStore(IDBFS.DB_STORE_NAME);
                for (const path of paths) {
                    const r = record(path);
                    if (r) store.put(r, path);
                    else store.delete(path);
                }
                if (commitNow && t.commit) t.commit();  // before the page is gone
            } catch (e) {
                try {
                    if (t) t.abort();
                } catch (ignored) {
                    // already committing or finished
                }
                return done(e);
            }
            t.oncomplete = () => done(null);
            t.onerror = (e) => {
                e.preventDefault();
                done(t.error || e.target.error || new Error('the write failed'));
            };
            t.onabort = () => done(t.error || new Error('the write was aborted'));
        });
    }
    // The paths to write now, no longer waiting.
    function takeUnwritten() {
        clearTimeout(later);
        later = null;
        const paths = [...unwritten];
        unwritten.clear();
        return paths;
    }
    function sync(path) {
        folderChanged();
        if (memoryOnly) return;
        if (path) unwritten.add(path);
        if (syncRunning || !unwritten.size) return;
        const wait = lastWrite + kMoveLogEveryMs - performance.now();
        if (wait > 0 && unwritten.size === 1 && unwritten.has(kMoveLog)) {
            if (!later) later = setTimeout(() => {
                later = null;
                sync();
            }, wait);
            return;
        }
        lastWrite = performance.now();
        syncRunning = true;
        const paths = takeUnwritten();
        let answered = false;
        // A write that never completes is given up on; a later change tries these paths again.
        const bound = setTimeout(() => {
            if (answered) return;
            answered = true;
            syncRunning = false;
            for (const p of paths) unwritten.add(p);
            note('silent');
        }, kSyncBoundMs);
        write(paths, (err) => {
            if (answered) return;
            answered = true;
            clearTimeout(bound);
            syncRunning = false;
            if (!err) failures = 0;
            else {
                for (const p of paths) unwritten.add(p);
                if (++failures >= 3) {
                    console.error('korvel: saving the game folder failed', err);
                    note('failed', err.message || String(err));
                    failures = 0;
                    return;  // the next change tries them again
                }
            }
            sync();
        });
    }
    web.syncPending = () => syncRunning || unwritten.size > 0;
    // Another tab plays here instead: what is unwritten is written (or given up after the bound), and
    // from then on this tab writes nothing, takes no key and makes no sound.
    web.leave = () => new Promise((resolve) => {
        web.ended = web.left = true;
        silence();
        const paths = web.folderReady && !memoryOnly ? takeUnwritten() : [];
        memoryOnly = true;
        if (!paths.length) return resolve();
        const bound = setTimeout(resolve, kSyncBoundMs);
        write(paths, () => {
            clearTimeout(bound);
            resolve();
        }, true);
    });
    // The page hidden or left: what is unwritten goes now, beside a write still running (the storage
    // keeps their order).
    function flush() {
        if (memoryOnly || !unwritten.size || !web.folderReady) return;
        const paths = takeUnwritten();
        write(paths, (err) => {
            if (err) for (const p of paths) unwritten.add(p);
        }, true);
    }
    window.addEventListener('pagehide', flush);
    document.addEventListener('visibilitychange', () => {
        if (document.visibilityState !== 'hidden') return;
        flush();
        silence();
    });

    // Moves since the last save: the move log holds more than the start and no saved file (a copy of
    // the log byte for byte) is the same.
    web.unsavedMoves = () => {
        let log;
        try {
            log = FS.readFile(kMoveLog);
        } catch (e) {
            return false;
        }
        if (log.filter((b) => b === 10).length <= 1) return false;
        const same = (name) => {
            const path = kFolder + '/' + name, st = FS.stat(path);
            if (!FS.isFile(st.mode) || st.size !== log.length) return false;
            const f = FS.readFile(path);
            return f.every((b, i) => b === log[i]);
        };
        return !FS.readdir(kFolder).some((n) => n !== 'korvel.cfg' && n !== '.' && n !== '..' && same(n));
    };

    // The printer's bytes since the last printout, offered to the page once the program has stopped
    // printing (keys.js offers them as a page to print and as the download trasa.prn, neither unasked).
    let printTimer = null;
    function printed() {
        clearTimeout(printTimer);
        printTimer = setTimeout(() => {
            const bytes = FS.readFile(kPrintout);
            FS.truncate(kPrintout, 0);
            if (bytes.length > 0 && web.onPrintout) web.onPrintout(bytes);
        }, 300);
    }

    function changed(path) {
        if (path === kPrintout) printed();
        else if (path && path.startsWith(kFolder + '/')) sync(path);
    }

    function watchFiles() {
        const close = FS.close, rename = FS.rename, unlink = FS.unlink;
        FS.close = (stream) => {
            const path = stream.path, wrote = (stream.flags & 3) !== 0;
            close(stream);
            if (wrote) changed(path);
        };
        FS.rename = (from, to) => {
            rename(from, to);
            changed(PATH_FS.resolve(from));
            changed(PATH_FS.resolve(to));
        };
        FS.unlink = (path) => {
            unlink(path);
            changed(PATH_FS.resolve(path));
        };
    }

    // Without IndexedDB (or when it cannot be read) the folder lives in memory for this page only.
    function inMemory(why) {
        memoryOnly = true;
        console.warn('korvel: the game folder is kept in memory only:', why);
        note('memory');
    }
    function ready() {
        FS.chdir(kFolder);
        watchFiles();
        web.folderReady = true;
        removeRunDependency('korvel-folder');
        folderChanged();
    }
    function startFiles() {
        FS.mkdir(kFolder);
        FS.mkdir('/print');
        addRunDependency('korvel-folder');
        let idb = null;
        try {
            idb = window.indexedDB;
        } catch (e) {
            idb = null;
        }
        if (!idb) {
            inMemory('no IndexedDB');
            return ready();
        }
        FS.mount(IDBFS, {}, kFolder);
        let answered = false;
        // A reading that answers once the game has started without it is dropped whole: written then, it
        // would replace the live folder (the last session's move log over this one's) or remove its files.
        for (const name of ['storeLocalEntry', 'removeLocalEntry']) {
            const real = IDBFS[name];
            IDBFS[name] = (...a) => (answered ? a[a.length - 1](null) : real(...a));
        }
        const failed = (err) => {
            console.error('korvel: reading the game folder failed', err);
            FS.unmount(kFolder);
            inMemory(err);
        };
        const bound = setTimeout(() => {  // storage that never answers must not keep the game away
            answered = true;
            failed('no answer');
            ready();
        }, kSyncBoundMs);
        FS.syncfs(true, (err) => {
            if (answered) return;
            answered = true;
            clearTimeout(bound);
            if (err) failed(err);
            ready();
        });
    }

    // The sound set is made in the page before the program starts, by the generator the page names
    // (Module.soundMaker, a script beside it), into /sounds: a tenth of the bytes the files would be.
    function startSounds() {
        if (!Module.soundMaker) return;
        FS.mkdir('/sounds');
        addRunDependency('korvel-sounds');
        const started = performance.now();
        const made = () => {
            web.soundsMadeMs = performance.now() - started;  // with the generator's download
            removeRunDependency('korvel-sounds');
        };
        const script = document.createElement('script');
        script.src = Module.soundMaker;
        script.onerror = () => {
            console.error('korvel: the sound set\'s generator did not load');
            made();
        };
        script.onload = async () => {
            try {
                const maker = await korvelSounds({print: () => {}, printErr: (t) => console.warn(t)});
                maker.FS.mkdir('/out');
                maker.callMain(['/out']);
                for (const n of maker.FS.readdir('/out'))
                    if (n !== '.' && n !== '..') FS.writeFile('/sounds/' + n, maker.FS.readFile('/out/' + n));
            } catch (e) {
                console.error('korvel: making the sound set failed', e);
            }
            made();
        };
        document.head.appendChild(script);
    }

    // Sound files dropped on the page go into the game's folder (the page chose which, folder.js).
    web.addFiles = async (files) => {
        const names = [];
        for (const f of files) {
            if (!f.name || f.name.startsWith('.') || f.name.includes('/')) continue;
            FS.writeFile(kFolder + '/' + f.name, new Uint8Array(await f.arrayBuffer()));
            names.push(f.name);  // written back as it is closed
        }
        return names;
    };

    // ---- Called by the program.
    web.takeEvent = (ints, code, codeSize, key, keySize) => {
        if (!events.length) return 0;
        const e = events.shift();
        if (e.type === 1) {
            HEAP32[ints >> 2] = e.mods;
            stringToUTF8(e.code, code, codeSize);
            stringToUTF8(e.key, key, keySize);
        } else {
            HEAP32[ints >> 2] = e.x;
            HEAP32[(ints >> 2) + 1] = e.y;
            HEAP32[(ints >> 2) + 2] = e.button;
            HEAP32[(ints >> 2) + 3] = e.finger ? 1 : 0;
        }
        return e.type;
    };
    web.wait = (ms) => new Promise((resolve) => {
        if (events.length) return resolve();
        const done = () => {
            clearTimeout(timer);
            wake = null;
            resolve();
        };
        const timer = setTimeout(done, ms);
        wake = done;
    });
    // The program's pixels are put straight from its memory (a view made again when the memory grows).
    web.present = (rgba, x, y, w, h) => {
        if (!image || image.data.buffer !== HEAPU8.buffer || image.data.byteOffset !== rgba)
            image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, kWidth * kHeight * 4), kWidth, kHeight);
        if (w === kWidth && h === kHeight) context.putImageData(image, 0, 0);
        else context.putImageData(image, 0, 0, x, y, w, h);
        ++web.presents;
        web.lastPut = [x, y, w, h];
        if (!web.firstFrameAt) web.firstFrameAt = performance.now();
    };
    web.looked = () => { ++web.quietLooks; };
    // The speech (--speech): each utterance and each cut handed to the page, which reads them out.
    web.caption = (text) => document.dispatchEvent(new CustomEvent('korvel-caption', {detail: text}));
    web.say = (text) => document.dispatchEvent(new CustomEvent('korvel-say', {detail: text}));
    web.cutSpeech = () => document.dispatchEvent(new CustomEvent('korvel-cut'));
    web.waits = (anyKey, name) => {
        const was = web.waiting.name;
        web.waiting = {anyKey, name};
        if (was !== name && web.onName) web.onName(name);
    };
    // The keys the screen reads: 'place', 'yesNo', 'list', 'choice' (one of `choices`), 'any' or
    // 'deadEnd' (a place where the game is lost: its function keys alone respond).
    web.reading = {what: 'any', choices: ''};
    web.readsKeys = (what, choices) => {
        web.reading = {what: ['place', 'yesNo', 'list', 'choice', 'any', 'deadEnd'][what] || 'any', choices};
        if (web.onReads) web.onReads(web.reading);
    };
    // how: 0 other, 1 a won game, 2 a quit one.
    web.ending = (code, how) => {
        web.ended = true;
        web.endedHow = ['other', 'won', 'quit'][how] || 'other';
    };
    web.pending = () => events.length;
    web.hideSystemPointer = (hidden) => { canvas.style.cursor = hidden ? 'none' : ''; };
    web.audioAvailable = () => !!(window.AudioContext || window.webkitAudioContext);
    // A tone lasts on the audio clock as long as it lasted for the program, from when it is first heard:
    // a click of a few milliseconds started while the audio wakes up is heard whole, a moment late.
    let toneStartedAt = 0, toneClockAt = 0;
    web.speaker = (frequency) => {
        if (tone) {
            const t = tone;
            t.onended = () => {
                t.disconnect();
                --playing;
                maybeSuspend();
            };
            // Before the page's first key the browser may not let the audio wake at all: a tone held
            // then is dropped, not heard late.
            const mayWake = !navigator.userActivation || navigator.userActivation.hasBeenActive;
            t.stop(mayWake ? toneClockAt + (performance.now() - toneStartedAt) / 1000 : 0);
            tone = null;
        }
        const a = frequency > 0 && !hidden() && !web.left && audioContext();
        if (!a) return;
        const gain = a.createGain();
        gain.gain.value = 0.08;
        tone = a.createOscillator();
        tone.type = 'square';
        tone.frequency.value = frequency;
        tone.connect(gain).connect(a.destination);
        tone.start();
        ++playing;
        toneClockAt = a.currentTime;
        toneStartedAt = performance.now();
    };
    web.play = (samples, count, rate) => {
        const a = !hidden() && !web.left && audioContext();
        if (!a) return;
        const buffer = a.createBuffer(1, count, rate);
        const channel = buffer.getChannelData(0);
        for (let i = 0; i < count; ++i) channel[i] = HEAP16[(samples >> 1) + i] / 32768;
        const source = a.createBufferSource();
        source.buffer = buffer;
        source.connect(a.destination);
        ++playing;
        source.onended = () => {
            --playing;
            maybeSuspend();
        };
        source.start();
    };

    // The printer target comes first, so a --printer of the page's parameters still wins.
    Module.arguments = ['--printer=' + kPrintout].concat(Module.arguments || []);
    Module.preRun = [].concat(Module.preRun || [], startFiles, startSounds, startInput);
    return web;
})();
