// The page around a program (the game or the viewer): a bar with its parameters, the language and a
// link to the other page, the screen, and the program's end shown with a button to start again. The
// parameters come from the address (?args=/M+/B, separated by spaces), the language from ?lang=, else
// from the browser's language (English for any "en", else Czech); the options that name files are left
// out. Sound files dropped on the game's page go into its folder, whose files the page lists (folder.js).
const kPageTexts = {
    cs: {
        name: 'Česky', args: 'Parametry', run: 'Spustit', again: 'Spustit znovu', language: 'Jazyk',
        sounds: 'Zvukové soubory přetáhněte na stránku.', saved: 'Uloženo: ',
        later: ' (platí od dalšího spuštění).', code: 'kód', failed: ' chybou.',
        korvel: ['Hra', 'Hra skončila'], citymap: ['Mapa města', 'Mapa skončila'],
        unsafe: (a) => 'Z adresy se nepoužije ' + a + ': zapisovalo by do složky hry.',
        notSound: (n) => 'Nepřijato (není zvukovým souborem hry): ' + n + '.',
        busy: 'Hra už běží v jiné záložce nebo okně; tady se nespustila.',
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
        code: 'code', failed: ' with an error.',
        korvel: ['Game', 'The game has ended'], citymap: ['City map', 'The map has ended'],
        unsafe: (a) => 'Not taken from the address: ' + a + ' (it would write into the game folder).',
        notSound: (n) => 'Not taken (no sound file of the game): ' + n + '.',
        busy: 'The game is already running in another tab or window; it was not started here.',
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

function korvelPage(page) {
    const params = new URLSearchParams(location.search);
    const lang = pageLanguage(params);
    const t = kPageTexts[lang];
    const other = page.program === 'korvel' ? 'citymap' : 'korvel';
    const choices = Object.keys(kPageTexts).map(
        (code) => `<option value="${code}"${code === lang ? ' selected' : ''}>${kPageTexts[code].name}</option>`);
    document.documentElement.lang = lang;
    document.body.innerHTML = `
<header>
  <form method="get">
    <label>${t.args} <input type="text" name="args" id="args" placeholder="/M /B"></label>
    <label>${t.language} <select name="lang" id="lang">${choices.join('')}</select></label>
    <button type="submit">${t.run}</button>
  </form>
  <a href="${other === 'korvel' ? 'index' : other}.html?lang=${lang}">${t[other][0]}</a>
  <span>${page.sounds ? t.sounds : ''}</span>
  <span id="note"></span>
  ${page.sounds ? `<details id="folder"><summary>${t.folder.title}</summary><ul id="files"></ul>
    <label>${t.folder.putBack} <input type="file" id="put-back" multiple></label></details>` : ''}
</header>
<main>
  <canvas id="screen" tabindex="0" width="640" height="480"></canvas>
  <div id="end"><span id="end-text"></span><button id="again" type="button">${t.again}</button></div>
</main>`;
    const given = (params.get('args') || '').split(' ').filter((a) => a);
    document.getElementById('args').value = given.join(' ');
    const refused = [];
    const args = korvelFolder.safeArguments(given, refused);
    const canvas = document.getElementById('screen');
    const note = document.getElementById('note');
    const notes = [];
    function say(text) {
        if (text && !notes.includes(text)) notes.push(text);
        note.textContent = notes.join(' ');
    }
    if (refused.length) say(t.unsafe(refused.join(', ')));

    function ended(text) {
        document.getElementById('end-text').textContent = text;
        document.getElementById('end').style.display = 'flex';
        document.getElementById('again').focus();
    }
    // Ending the program from inside a wait leaves the runtime's exit unwinding to the top: not an error.
    window.addEventListener('error', (e) => {
        if (e.error && e.error.name === 'ExitStatus') e.preventDefault();
    });
    document.getElementById('again').addEventListener('click', () => location.reload());

    window.Module = {
        arguments: ['--lang=' + lang].concat(args),
        canvas,
        onExit: (code) => ended(t[page.program][1] + ' (' + t.code + ' ' + code + ').'),
        onAbort: () => ended(t[page.program][1] + t.failed),
        // The text screen's lines, without the colour codes a terminal would get.
        print: (text) => console.log(text.replace(/\x1b\[[0-9;]*m/g, '')),
        printErr: (text) => console.warn(text),
        // What the folder's storage tells the player (web_backend.js).
        korvelNote: (key, detail) => say(typeof t.storage[key] === 'function' ? t.storage[key](detail) : t.storage[key]),
    };

    const main = document.querySelector('main');
    if (page.sounds) {
        main.addEventListener('dragover', (e) => {
            e.preventDefault();
            main.classList.add('drop');
        });
        main.addEventListener('dragleave', () => main.classList.remove('drop'));
        main.addEventListener('drop', async (e) => {
            e.preventDefault();
            main.classList.remove('drop');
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

    function start() {
        const s = document.createElement('script');
        s.src = page.program + '.js';
        document.body.appendChild(s);
        canvas.focus();
    }
    // The game's folder is one per site: a second tab of the game would spoil the first one's move log.
    if (page.sounds) korvelFolder.hold(start, () => ended(t.busy));
    else start();
}
