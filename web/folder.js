// The game page's hold on its folder (the IndexedDB folder of this site): one tab plays at a time, the
// address's parameters never write into the folder, only the nine sound files may be dropped on the
// page, and the player sees the folder's files, downloads or deletes them and puts a save back.
const korvelFolder = (() => {
    const kSoundFiles = ['uvod.voc', 'silnice.wav', 'wenby.wav', 'kasel.wav', 'ptaci.wav', 'ding.wav', 'trh.snd',
                         'vystrel.snd', 'vybuch.snd'];
    // Options that name a file: from an address anyone can send, they would write over the player's saves.
    // The printer too: its file is appended to (a save spoilt by each printout).
    const kFileOptions = ['--transcript', '--record', '--script', '--dir', '--speech-wav', '--printer'];
    const kFolderPath = '/korvel';  // the game's folder, the program's current directory
    const kLockName = 'korvel-folder';
    const kLockWaitMs = 3000;  // a reloaded page waits for the one it replaces to let go
    const kTakeOverWaitMs = 10000;  // the tab asked to leave writes what it has not yet written first
    const kGameFiles = ['korvel.cfg'];  // the running game's own: listed, never deleted or replaced

    // The parameters without the file options (with the value that follows one given without '=');
    // `refused` gets the ones left out. `printerAllowed(target)` says whether a --printer target may stay
    // (the page's own form may name one outside the folder).
    function safeArguments(args, refused, printerAllowed) {
        const kept = [];
        for (let i = 0; i < args.length; ++i) {
            const a = args[i], eq = a.indexOf('=');
            const name = (eq < 0 ? a : a.slice(0, eq)).toLowerCase();
            if (!kFileOptions.includes(name)) {
                kept.push(a);
                continue;
            }
            const value = eq >= 0 ? a.slice(eq + 1) : i + 1 < args.length ? args[i + 1] : '';
            const taken = eq < 0 && i + 1 < args.length ? [a, args[++i]] : [a];
            if (name === '--printer' && printerAllowed && printerAllowed(value)) kept.push(...taken);
            else refused.push(taken.join(' '));
        }
        return kept;
    }

    // Whether a printer target names no file of the game's folder: a command or the print queue, or a
    // file whose path, made absolute from the folder and with its dots resolved, lies outside it.
    function printerOutsideFolder(target) {
        if (!target || target === 'pdf:') return false;
        if (target.startsWith('|') || target === 'lp') return true;
        const file = target.startsWith('pdf:') ? target.slice(4) : target;
        const parts = [];
        for (const p of (file.startsWith('/') ? file : kFolderPath + '/' + file).split('/')) {
            if (p === '..') parts.pop();
            else if (p && p !== '.') parts.push(p);
        }
        const path = '/' + parts.join('/');
        return path !== kFolderPath && !path.startsWith(kFolderPath + '/');
    }

    // Calls start() once this tab holds the folder; elsewhere busy(playHere) and start() never, where
    // playHere() asks the tab that plays to leave (leave(), awaited there: its unwritten files written,
    // its game stopped) and starts this one once it has let go.
    function hold(start, busy, leave) {
        const channel = window.BroadcastChannel ? new BroadcastChannel(kLockName) : null;
        let playing = false, answered = false, letGo = null;
        if (channel) {
            channel.onmessage = async (e) => {
                if (e.data === 'who' && playing) channel.postMessage('me');
                if (e.data === 'me' && !playing) answered = true;
                if (e.data === 'leave' && playing) {
                    playing = false;
                    await leave();
                    if (letGo) letGo();
                    else channel.postMessage('left');
                }
            };
        }
        const play = () => {
            playing = true;
            start();
        };
        const playHere = () => {
            if (channel) channel.postMessage('leave');
            if (navigator.locks) ask(kTakeOverWaitMs);
            else channel.onmessage = (e) => e.data === 'left' && play();
        };
        function ask(waitMs) {
            const giveUp = new AbortController();
            const timer = setTimeout(() => giveUp.abort(), waitMs);
            navigator.locks.request(kLockName, {signal: giveUp.signal}, () => {
                clearTimeout(timer);
                play();
                return new Promise((r) => { letGo = r; });  // held while this tab plays
            }).catch(() => busy(playHere));
        }
        if (navigator.locks) return ask(kLockWaitMs);
        // Without Web Locks: ask the other tabs; one that plays answers at once.
        channel.postMessage('who');
        setTimeout(() => {
            if (answered) return busy(playHere);
            play();
        }, 300);
    }

    function download(name, bytes) {
        const a = document.createElement('a');
        a.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
        a.download = name;
        document.body.appendChild(a);
        a.click();
        a.remove();
        setTimeout(() => URL.revokeObjectURL(a.href), 60000);
    }

    // The folder's list on the page, drawn again whenever the folder's names change (a move changes only
    // the move log's contents).
    function panel(list, note, texts) {
        const web = () => Module.korvelWeb;
        let drawn = null;
        function draw() {
            if (!window.Module || !web() || !web().folderReady) return;
            const FS = Module.FS, dir = web().folder;
            const names = FS.readdir(dir).sort().filter(
                (name) => !name.startsWith('.') && FS.isFile(FS.stat(dir + '/' + name).mode));
            if (drawn !== null && names.join('/') === drawn) return;
            drawn = names.join('/');
            list.replaceChildren();
            for (const name of names) {
                const row = document.createElement('li');
                row.dataset.name = name;
                row.append(name + ' ');
                const get = document.createElement('button');
                get.type = 'button';
                get.className = 'download';
                get.textContent = texts.download;
                get.setAttribute('aria-label', texts.download + ' ' + name);  // each button names its file
                get.onclick = () => download(name, FS.readFile(dir + '/' + name));
                row.append(get);
                if (!kGameFiles.includes(name)) {
                    const del = document.createElement('button');
                    del.type = 'button';
                    del.className = 'delete';
                    del.textContent = texts.delete;
                    del.setAttribute('aria-label', texts.delete + ' ' + name);
                    del.onclick = () => {
                        if (!confirm(texts.deleteAsk(name))) return;
                        FS.unlink(dir + '/' + name);
                        draw();
                    };
                    row.append(del);
                }
                list.append(row);
            }
        }
        // A save put back from a file of the player's, under its own name.
        async function putBack(files) {
            const taken = [], refused = [];
            for (const f of files) {
                const name = f.name;
                if (!name || name.startsWith('.') || name.includes('/') || kGameFiles.includes(name.toLowerCase()) ||
                    kSoundFiles.includes(name.toLowerCase())) {
                    refused.push(name);
                    continue;
                }
                const path = web().folder + '/' + name;
                if (Module.FS.analyzePath(path).exists && !confirm(texts.replaceAsk(name))) continue;
                Module.FS.writeFile(path, new Uint8Array(await f.arrayBuffer()));
                taken.push(name);
            }
            if (taken.length) note(texts.putBackDone(taken.join(', ')));
            if (refused.length) note(texts.putBackRefused(refused.join(', ')));
            draw();
        }
        return {draw, putBack};
    }

    // Dropped files: the nine sound names in any letter case, under their own small names; replacing
    // one asks first. Gives back [files to store, names refused].
    function soundDrops(files, texts) {
        const taken = [], refused = [];
        for (const f of files) {
            const name = (f.name || '').toLowerCase();
            if (!kSoundFiles.includes(name)) {
                refused.push(f.name);
                continue;
            }
            const path = Module.korvelWeb.folder + '/' + name;
            if (Module.FS.analyzePath(path).exists && !confirm(texts.replaceSoundAsk(name))) continue;
            taken.push({name, arrayBuffer: () => f.arrayBuffer()});
        }
        return [taken, refused];
    }

    return {safeArguments, printerOutsideFolder, hold, panel, soundDrops, download};
})();
