// The page around a program (the game or the viewer): the screen, a bar with its parameters, a link to
// the other page and a fullscreen button, the on-screen keys (keys.js), and the program's end shown in
// words with a button to start again. The parameters come from the address (?args=/M+/B, separated by
// spaces); sound files dropped on the game's page go into its folder.
function korvelPage(page) {
    // The program's files are fetched, which a page opened from the disk may not do.
    if (location.protocol === 'file:') {
        document.body.innerHTML = `
<div class="notice">
  <p>Hra potřebuje webový server: stránka otevřená ze souboru si nesmí načíst své soubory.</p>
  <p>Ve složce se stránkou spusťte</p>
  <pre>python3 -m http.server 8000 --bind 127.0.0.1</pre>
  <p>a otevřete <a href="http://127.0.0.1:8000/${page.program === 'korvel' ? 'index' : page.program}.html">http://127.0.0.1:8000/</a>.</p>
</div>`;
        return;
    }
    const touch = window.matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0;
    // The canvas comes first, so Tab leaves it for the bar and Shift+Tab comes back.
    document.body.innerHTML = `
<main id="stage">
  <canvas id="screen" tabindex="0" width="640" height="480" aria-label="Obrazovka hry"></canvas>
  <input type="text" id="name" aria-label="Jméno souboru" autocomplete="off" autocapitalize="none"
         autocorrect="off" spellcheck="false" enterkeyhint="done" hidden>
  <div id="end" role="alert"><span id="end-text"></span><pre id="end-output"></pre>
    <button id="again" type="button">Spustit znovu</button></div>
</main>
<header>
  <form method="get">
    <label>Parametry <input type="text" name="args" id="args" placeholder="/M /B"></label>
    <button type="submit">Spustit</button>
  </form>
  <a href="${page.other[0]}">${page.other[1]}</a>
  <button type="button" id="fullscreen">Celá obrazovka</button>
  <button type="button" id="keys-shown" aria-pressed="false">Klávesy</button>
  <span id="drop-hint">${page.sounds ? 'Zvukové soubory přetáhněte na stránku.' : ''}</span>
  <span id="note" role="status"></span>
</header>
<div id="keys" hidden></div>`;
    const given = (new URLSearchParams(location.search).get('args') || '').split(' ').filter((a) => a);
    document.getElementById('args').value = given.join(' ');
    // On a touch screen the pointer is on (as /M), so taps on the screen's buttons act.
    const args = touch && !given.some((a) => a.toUpperCase() === '/M') ? given.concat('/M') : given;
    const canvas = document.getElementById('screen');
    const note = document.getElementById('note');
    const stage = document.getElementById('stage');

    // ---- The end, in words; what the program wrote (its usage, its version, a fatal error) below.
    const output = [], errors = [];
    function ended(code) {
        const web = window.Module && Module.korvelWeb;
        const how = web ? web.endedHow : 'other';
        let text;
        if (how === 'won') text = 'Vyhrál jsi.';
        else if (how === 'quit') text = 'Hru jsi ukončil.';
        else if (code === 2) text = 'Chybný parametr.';
        else if (code === 0 || code === 1) text = page.ended + '.';
        else text = page.ended + ' chybou (číslo ' + code + ').';
        const shown = web && web.firstFrameAt ? errors : output;
        end(text, shown.join('\n'));
    }
    function end(text, lines) {
        document.getElementById('end-text').textContent = text;
        document.getElementById('end-output').textContent = lines;
        document.getElementById('end').style.display = 'flex';
        document.getElementById('again').focus();
    }
    // Ending the program from inside a wait leaves the runtime's exit unwinding to the top: not an error.
    function isExit(e) {
        return e && (e.name === 'ExitStatus' || (typeof e === 'object' && 'status' in e && e.name === 'ExitStatus'));
    }
    window.addEventListener('error', (e) => {
        if (isExit(e.error)) e.preventDefault();
    });
    window.addEventListener('unhandledrejection', (e) => {
        if (isExit(e.reason)) e.preventDefault();
    });
    document.getElementById('again').addEventListener('click', () => location.reload());

    const plain = (text) => text.replace(/\x1b\[[0-9;]*m/g, '');
    window.Module = {
        arguments: args,
        canvas,
        fillScreen: touch,
        soundMaker: page.sounds ? 'sounds.js' : '',
        onExit: ended,
        onAbort: () => end(page.ended + ' chybou.', errors.join('\n')),
        // The text screen's lines, without the colour codes a terminal would get.
        print: (text) => {
            output.push(plain(text));
            console.log(plain(text));
        },
        printErr: (text) => {
            output.push(plain(text));
            errors.push(plain(text));
            console.warn(text);
        },
    };

    // ---- Keys stay with the game: a click around the screen gives it the focus back.
    stage.addEventListener('pointerdown', (e) => {
        if (e.target === stage) canvas.focus();
    });
    const fullscreen = document.getElementById('fullscreen');
    if (!document.fullscreenEnabled) fullscreen.hidden = true;
    fullscreen.addEventListener('click', () => {
        if (document.fullscreenElement) document.exitFullscreen();
        else document.documentElement.requestFullscreen().catch(() => {});
        canvas.focus();
    });

    // ---- Leaving with moves since the last save asks first: the move log then differs from every file
    // saved in the folder (a save is a copy of it).
    window.addEventListener('beforeunload', (e) => {
        const web = window.Module && Module.korvelWeb;
        if (page.program === 'korvel' && web && !web.ended && web.unsavedMoves()) {
            e.preventDefault();
            e.returnValue = '';
        }
    });

    if (page.sounds) {
        stage.addEventListener('dragover', (e) => {
            e.preventDefault();
            stage.classList.add('drop');
        });
        stage.addEventListener('dragleave', () => stage.classList.remove('drop'));
        stage.addEventListener('drop', async (e) => {
            e.preventDefault();
            stage.classList.remove('drop');
            const names = await Module.korvelWeb.addFiles(e.dataTransfer.files);
            if (names.length) note.textContent = 'Uloženo: ' + names.join(', ') + ' (platí od dalšího spuštění).';
            canvas.focus();
        });
    }

    // ---- Offline and installable: the service worker keeps the site's files.
    if (navigator.serviceWorker && window.isSecureContext) navigator.serviceWorker.register('sw.js').catch(() => {});

    const s = document.createElement('script');
    s.src = page.program + '.js';
    s.onload = () => {
        if (window.korvelKeys) korvelKeys({touch, canvas, note});
    };
    document.body.appendChild(s);
    canvas.focus();
}
