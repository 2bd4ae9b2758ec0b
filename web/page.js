// The page around a program (the game or the viewer): the screen, a bar with its parameters, the
// language, a link to the other page and a fullscreen button, the on-screen keys (keys.js), and the program's end shown in
// words with a button to start again. The parameters come from the address (?args=/M+/B, separated by
// spaces), the language from ?lang=, else from the browser's language (English for any "en", else
// Czech), without the options that name files; sound files dropped on the game's page go into its
// folder, whose files the page lists (folder.js).
// The page's own texts in each language of the game.
const kPageTexts = {
    cs: {
        name: 'Česky', args: 'Parametry', run: 'Spustit', again: 'Spustit znovu', language: 'Jazyk',
        sounds: 'Zvukové soubory přetáhněte na stránku.', saved: 'Uloženo: ',
        later: ' (platí od dalšího spuštění).', failed: ' chybou.', number: ' chybou (číslo ',
        won: 'Vyhrál jsi.', quit: 'Hru jsi ukončil.', badArgs: 'Chybný parametr.',
        // What the page takes in its parameters (the address's ?args= or the menu's field).
        usage: {
            korvel: `Použití: index.html?args=PARAMETRY (oddělené mezerou nebo +)

Parametry hry:
  /M        hrát s myší (na dotykové obrazovce vždy)
  /B        bez úvodní obrazovky a příběhu
  /S        spořič obrazovky po půl minutě na jednom místě
  /MONO /Z /MZ /C /F /H /SM /SC /SF
            barva panelů a tlačítek

Volby:
  -h, --help   tento přehled
  --version    verze hry
  --speech     číst obrazovku nahlas (jako „Číst nahlas“)
  --lang=cs|en jazyk hry (jako ?lang=)`,
            citymap: `Použití: citymap.html?args=VOLBY (oddělené mezerou nebo +)

Volby:
  -h, --help   tento přehled
  --version    verze prohlížeče mapy
  --speech     číst obrazovku nahlas (jako „Číst nahlas“)
  --lang=cs|en jazyk (jako ?lang=)`,
        },
        fullscreen: 'Celá obrazovka', keys: 'Klávesy', menu: 'Nabídka', screen: 'Obrazovka hry', fileName: 'Jméno souboru',
        server: 'Hra potřebuje webový server: stránka otevřená ze souboru si nesmí načíst své soubory.',
        serverRun: 'Ve složce se stránkou spusťte', serverOpen: 'a otevřete',
        print: 'Vytisknout trasu', printed: 'Trasa je vytištěna. ', route: 'Trasa',
        download: (n) => 'Stáhnout ' + n,
        arrows: ['Nahoru', 'Vlevo', 'Dolů', 'Vpravo'],
        commands: ['Nahoru', 'Dolů', 'Polož', 'Vezmi', 'Prozkoumej', 'Použij', 'Útok'], yes: 'Ano', no: 'Ne',
        speechKeys: ['Předchozí promluva', 'Ticho', 'Rychleji', 'Pomaleji'],
        lost: 'Tady hra skončila: F10 ji ukončí. Trasu uloží F2 a v nové hře ji načte F3.',
        speech: {readAloud: 'Číst nahlas', region: 'Pro čtečku obrazovky', voice: 'Hlas stránky', captions: 'Titulky zvuků'},
        korvel: ['Hra', 'Hra skončila'], citymap: ['Mapa města', 'Mapa skončila'],
        unsafe: (a) => 'Z adresy se nepoužije ' + a + ': zapisovalo by do složky hry.',
        notSound: (n) => 'Nepřijato (není zvukovým souborem hry): ' + n + '.',
        busy: 'Hra už běží v jiné záložce nebo okně; tady se nespustila.', playHere: 'Hrát tady',
        left: 'Hra se přesunula do jiné záložky nebo okna; tady skončila.',
        folder: {
            title: 'Složka hry', putBack: 'Vrátit uloženou pozici', download: 'Stáhnout', delete: 'Smazat',
            deleteAsk: (n) => 'Smazat soubor ' + n + '?', replaceAsk: (n) => 'Nahradit soubor ' + n + '?',
            replaceSoundAsk: (n) => 'Nahradit zvukový soubor ' + n + '?', putBackDone: (n) => 'Vráceno: ' + n + '.',
            putBackRefused: (n) => 'Nelze vrátit jako uloženou pozici: ' + n + '.',
        },
        storage: {
            memory: 'Prohlížeč nedovolí ukládat: uložené pozice nepřežijí obnovení stránky.',
            silent: 'Složku hry se nedaří uložit do prohlížeče (úložiště neodpovídá); hra pokračuje.',
            failed: (why) => 'Složku hry se nepodařilo uložit do prohlížeče (' + why + '); hra pokračuje.',
        },
    },
    en: {
        name: 'English', args: 'Parameters', run: 'Start', again: 'Start again', language: 'Language',
        sounds: 'Drop sound files on the page.', saved: 'Saved: ', later: ' (used from the next start).',
        failed: ' with an error.', number: ' with an error (number ',
        won: 'You have won.', quit: 'You have quit the game.', badArgs: 'A wrong parameter.',
        usage: {
            korvel: `Usage: index.html?args=PARAMETERS (separated by spaces or +)

Game parameters:
  /M        play with the mouse (always on a touch screen)
  /B        skip the about and story screens
  /S        screen saver after half a minute at one place
  /MONO /Z /MZ /C /F /H /SM /SC /SF
            the panels' and buttons' colour

Options:
  -h, --help   this overview
  --version    the game's version
  --speech     read the screen aloud (as "Read aloud")
  --lang=cs|en the game's language (as ?lang=)`,
            citymap: `Usage: citymap.html?args=OPTIONS (separated by spaces or +)

Options:
  -h, --help   this overview
  --version    the map viewer's version
  --speech     read the screen aloud (as "Read aloud")
  --lang=cs|en the language (as ?lang=)`,
        },
        fullscreen: 'Full screen', keys: 'Keys', menu: 'Menu', screen: 'The game\'s screen', fileName: 'File name',
        server: 'The game needs a web server: a page opened from a file may not load its files.',
        serverRun: 'In the page\'s folder run', serverOpen: 'and open',
        print: 'Print the route', printed: 'The route is printed. ', route: 'Route',
        download: (n) => 'Download ' + n,
        arrows: ['Up', 'Left', 'Down', 'Right'],
        commands: ['Up', 'Down', 'Put', 'Take', 'Examine', 'Use', 'Attack'], yes: 'Yes', no: 'No',
        speechKeys: ['Earlier utterance', 'Silence', 'Faster', 'Slower'],
        lost: 'The game is lost here: F10 quits. F2 saves the route, and F3 loads it in a new game.',
        speech: {readAloud: 'Read aloud', region: 'For a screen reader', voice: 'The page\'s voice', captions: 'Captions of sounds'},
        korvel: ['Game', 'The game has ended'], citymap: ['City map', 'The map has ended'],
        unsafe: (a) => 'Not taken from the address: ' + a + ' (it would write into the game folder).',
        notSound: (n) => 'Not taken (no sound file of the game): ' + n + '.',
        busy: 'The game is already running in another tab or window; it was not started here.',
        playHere: 'Play here instead', left: 'The game moved to another tab or window; it has ended here.',
        folder: {
            title: 'Game folder', putBack: 'Put a saved position back', download: 'Download', delete: 'Delete',
            deleteAsk: (n) => 'Delete the file ' + n + '?', replaceAsk: (n) => 'Replace the file ' + n + '?',
            replaceSoundAsk: (n) => 'Replace the sound file ' + n + '?', putBackDone: (n) => 'Put back: ' + n + '.',
            putBackRefused: (n) => 'Cannot be put back as a saved position: ' + n + '.',
        },
        storage: {
            memory: 'The browser keeps no storage: saved positions will not survive a reload.',
            silent: 'The game folder cannot be saved in the browser (the storage does not answer); the game goes on.',
            failed: (why) => 'The game folder could not be saved in the browser (' + why + '); the game goes on.',
        },
    },
};

function pageLanguage(params) {
    const asked = params.get('lang');
    if (Object.prototype.hasOwnProperty.call(kPageTexts, asked)) return asked;
    return (navigator.language || '').toLowerCase().startsWith('en') ? 'en' : 'cs';
}

const kUpdateAskMs = 3000;   // the server's answer about a newer build, at most
const kUpdateFillMs = 20000;  // a newer build's files all kept, at most

function korvelPage(page) {
    const params = new URLSearchParams(location.search);
    const lang = pageLanguage(params);
    const t = kPageTexts[lang];
    const other = page.program === 'korvel' ? 'citymap' : 'korvel';
    const choices = Object.keys(kPageTexts).map(
        (code) => `<option value="${code}"${code === lang ? ' selected' : ''}>${kPageTexts[code].name}</option>`);
    document.documentElement.lang = lang;
    // The program's files are fetched, which a page opened from the disk may not do.
    if (location.protocol === 'file:') {
        document.body.innerHTML = `
<div class="notice">
  <p>${t.server}</p>
  <p>${t.serverRun}</p>
  <pre>python3 -m http.server 8000 --bind 127.0.0.1</pre>
  <p>${t.serverOpen} <a href="http://127.0.0.1:8000/${page.program === 'korvel' ? 'index' : page.program}.html">http://127.0.0.1:8000/</a>.</p>
</div>`;
        return null;
    }
    const touch = window.matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0;
    // A host's iframe (?embed=1) gets the game and its keys alone.
    const embedded = params.get('embed') === '1';
    // The canvas comes first, so Tab leaves it for the bar and Shift+Tab comes back. The bar holds one
    // menu button and the notes; the parameters and the tools lie behind the button.
    document.body.innerHTML = `
<main id="stage">
  <canvas id="screen" tabindex="0" width="640" height="480" aria-label="${t.screen}"></canvas>
  <input type="text" id="name" aria-label="${t.fileName}" autocomplete="off" autocapitalize="none"
         autocorrect="off" spellcheck="false" enterkeyhint="done" hidden>
  <div id="end" role="alert"><span id="end-text"></span><pre id="end-output"></pre>
    <button id="again" type="button">${t.again}</button>
    <button id="play-here" type="button" hidden>${t.playHere}</button></div>
</main>
<header${embedded ? ' hidden' : ''}>
  <button type="button" id="menu-button" aria-expanded="false" aria-controls="menu">☰ ${t.menu}</button>
  <span id="note" role="status"></span>
  <div id="menu" hidden>
    <form method="get" id="run">
      <label>${t.args} <input type="text" name="args" id="args" placeholder="/M /B"></label>
      <label>${t.language} <select name="lang" id="lang">${choices.join('')}</select></label>
      <button type="submit">${t.run}</button>
    </form>
    <a href="${other === 'korvel' ? 'index' : other}.html?lang=${lang}">${t[other][0]}</a>
    <button type="button" id="fullscreen">${t.fullscreen}</button>
    <button type="button" id="keys-shown" aria-pressed="false">${t.keys}</button>
    <span id="drop-hint">${page.sounds ? t.sounds : ''}</span>
    ${page.sounds ? `<details id="folder"><summary>${t.folder.title}</summary><ul id="files"></ul>
      <label>${t.folder.putBack} <input type="file" id="put-back" multiple></label></details>` : ''}
  </div>
</header>
<div id="keys" hidden></div>`;
    document.body.classList.toggle('embed', embedded);
    const menu = document.getElementById('menu'), menuButton = document.getElementById('menu-button');
    function openMenu(on) {
        menu.hidden = !on;
        menuButton.setAttribute('aria-expanded', String(on));
    }
    menuButton.addEventListener('click', () => openMenu(menu.hidden));
    document.querySelector('header').addEventListener('keydown', (e) => {
        if (e.key !== 'Escape' || menu.hidden) return;
        openMenu(false);
        menuButton.focus();
    });
    const asked = (params.get('args') || '').split(' ').filter((a) => a);
    document.getElementById('args').value = asked.join(' ');
    // The options that name files are left out: an address anyone can send must not write into the folder.
    const refused = [];
    // A printer named in the page's own form (kept for this tab as it was sent) may stay where it names no
    // file of the folder; one that comes in an address never does.
    const kFormArgs = 'korvel-form-args';
    const fromForm = asked.length > 0 && sessionStorage.getItem(kFormArgs) === asked.join(' ');
    const given = korvelFolder.safeArguments(asked, refused, fromForm ? korvelFolder.printerOutsideFolder : null);
    document.getElementById('run').addEventListener('submit', (e) => {
        e.preventDefault();
        const q = new URLSearchParams(location.search);
        const typed = document.getElementById('args').value.split(' ').filter((a) => a);
        sessionStorage.setItem(kFormArgs, typed.join(' '));
        q.set('args', typed.join(' '));
        q.set('lang', document.getElementById('lang').value);
        location.search = q.toString();
    });
    // On a touch screen the pointer is on (as /M), so taps on the screen's buttons act.
    const args = touch && !given.some((a) => a.toUpperCase() === '/M') ? given.concat('/M') : given;
    const canvas = document.getElementById('screen');
    const note = document.getElementById('note');
    const notes = [];
    function say(text) {
        if (text && !notes.includes(text)) notes.push(text);
        note.textContent = notes.join(' ');
    }
    if (refused.length) say(t.unsafe(refused.join(', ')));
    const stage = document.getElementById('stage');

    // ---- The end, in words; what the program wrote (its usage, its version, a fatal error) below.
    const output = [], errors = [];
    function ended(code) {
        const web = window.Module && Module.korvelWeb;
        const how = web ? web.endedHow : 'other';
        let text;
        if (how === 'won') text = t.won;
        else if (how === 'quit') text = t.quit;
        else if (code === 2) text = t.badArgs;
        else if (code === 0 || code === 1) text = t[page.program][1] + '.';
        else text = t[page.program][1] + t.number + code + ').';
        let shown = (web && web.firstFrameAt ? errors : output).join('\n');
        // The usage is the page's, in its language, with only what the page takes; a bad parameter's own
        // line (what is wrong) stays above it.
        if (code === 2) {
            shown = (errors.find((l) => l && !/^(usage|try)/i.test(l)) || '') + '\n\n' + t.usage[page.program];
            again = withoutBad(errors.join('\n'));
        } else if (code === 0 && given.some((a) => a === '-h' || a === '--help')) {
            shown = t.usage[page.program];
        }
        end(text, shown);
    }
    // The parameters without the ones the program named in its complaint (with a value given apart).
    function withoutBad(complaint) {
        const kept = [];
        for (let i = 0; i < given.length; ++i) {
            const a = given[i], name = a.split('=')[0];
            const named = new RegExp('(^|\\s)' + name.replace(/[^\w-]/g, '\\$&') + '(?![\\w-])');
            if (!(name.startsWith('-') && name.length > 1 && named.test(complaint))) {
                kept.push(a);
                continue;
            }
            // An option the program knows took the next parameter as its value.
            if (!/unknown option/.test(complaint) && !a.includes('=') && i + 1 < given.length) ++i;
        }
        return kept.length < given.length ? kept : [];
    }
    let again = null;  // the parameters "Spustit znovu" starts with; null: the same page again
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
    document.getElementById('again').addEventListener('click', () => {
        if (!again) return location.reload();
        const q = new URLSearchParams(location.search);
        q.set('args', again.join(' '));
        location.search = q.toString();
    });

    const plain = (text) => text.replace(/\x1b\[[0-9;]*m/g, '');
    window.Module = {
        arguments: ['--lang=' + lang].concat(args),
        canvas,
        fillScreen: touch,
        soundMaker: page.sounds ? 'sounds.js' : '',
        onExit: ended,
        onAbort: () => end(t[page.program][1] + t.failed, errors.join('\n')),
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
        // What the folder's storage tells the player (web_backend.js).
        korvelNote: (key, detail) => say(typeof t.storage[key] === 'function' ? t.storage[key](detail) : t.storage[key]),
    };

    // ---- Keys stay with the game: a click around the screen gives it the focus back.
    stage.addEventListener('pointerdown', (e) => {
        openMenu(false);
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
            const [taken, refusedDrops] = korvelFolder.soundDrops(e.dataTransfer.files, t.folder);
            const names = await Module.korvelWeb.addFiles(taken);
            if (names.length) say(t.saved + names.join(', ') + t.later);
            if (refusedDrops.length) say(t.notSound(refusedDrops.join(', ')));
            folder.draw();
            canvas.focus();
        });
        const folder = korvelFolder.panel(document.getElementById('files'), say, t.folder);
        Module.korvelFolderChanged = folder.draw;
        document.getElementById('folder').addEventListener('toggle', folder.draw);
        document.getElementById('put-back').addEventListener('change', (e) => {
            folder.putBack(e.target.files);
            e.target.value = '';
        });
    }

    // ---- Offline and installable: the service worker keeps the site's files, a build at a time. Before
    // the program starts, a newer build on the server (the worker's own file asked past any HTTP cache)
    // is taken whole: once its files are all kept it takes over and the page loads again from it. Offline,
    // or when the new build's files do not all come, the build in charge plays.
    const within = (promise, ms) => Promise.race([promise, new Promise((r) => setTimeout(r, ms))]);
    async function newerBuild() {
        if (!navigator.serviceWorker || !window.isSecureContext) return false;
        try {
            const reg = await navigator.serviceWorker.register('sw.js', {updateViaCache: 'none'});
            if (!navigator.serviceWorker.controller) return false;  // a first visit runs the server's build
            await within(reg.update(), kUpdateAskMs);
            const next = reg.installing || reg.waiting;
            if (!next) return false;
            if (next.state !== 'installed') {
                await within(new Promise((r) => next.addEventListener('statechange', () => {
                    if (next.state !== 'installing') r();
                })), kUpdateFillMs);
            }
            if (reg.waiting !== next) return false;  // its files did not all come
            const changed = new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r));
            next.postMessage('take-over');
            await within(changed, kUpdateAskMs);
            location.reload();
            return true;
        } catch (e) {
            return false;  // offline, or no worker allowed: the build in charge plays
        }
    }

    function start() {
        const s = document.createElement('script');
        s.src = page.program + '.js';
        s.onload = () => {
            if (window.korvelKeys) korvelKeys({touch, canvas, note, texts: t, speaking: Module.arguments.includes('--speech')});
        };
        document.body.appendChild(s);
        canvas.focus();
    }
    // The game's folder is one per site: a second tab of the game would spoil the first one's move log.
    newerBuild().then((reloading) => {
        if (reloading) return;
        // A second tab offers to play here instead: the tab that plays writes what it has and stops.
    const playHereButton = document.getElementById('play-here');
    const busy = (playHere) => {
        end(t.busy, '');
        playHereButton.hidden = false;
        playHereButton.focus();
        playHereButton.onclick = () => {
            playHereButton.hidden = true;
            document.getElementById('end').style.display = 'none';
            playHere();
        };
    };
    const leave = async () => {
        if (window.Module && Module.korvelWeb && Module.korvelWeb.leave) await Module.korvelWeb.leave();
        end(t.left, '');
    };
    if (page.sounds) korvelFolder.hold(start, busy, leave);
        else start();
    });
    return t;
}
