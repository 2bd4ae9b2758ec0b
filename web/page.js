// The page around a program (the game or the viewer): a bar with its parameters, the language and a
// link to the other page, the screen, and the program's end shown with a button to start again. The
// parameters come from the address (?args=/M+/B, separated by spaces), the language from ?lang=, else
// from the browser's language (English for any "en", else Czech); sound files dropped on the game's page
// go into its folder.
const kPageTexts = {
    cs: {
        name: 'Česky', args: 'Parametry', run: 'Spustit', again: 'Spustit znovu', language: 'Jazyk',
        sounds: 'Zvukové soubory přetáhněte na stránku.', saved: 'Uloženo: ',
        later: ' (platí od dalšího spuštění).', code: 'kód', failed: ' chybou.',
        korvel: ['Hra', 'Hra skončila'], citymap: ['Mapa města', 'Mapa skončila'],
    },
    en: {
        name: 'English', args: 'Parameters', run: 'Start', again: 'Start again', language: 'Language',
        sounds: 'Drop sound files on the page.', saved: 'Saved: ', later: ' (used from the next start).',
        code: 'code', failed: ' with an error.',
        korvel: ['Game', 'The game has ended'], citymap: ['City map', 'The map has ended'],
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
</header>
<main>
  <canvas id="screen" tabindex="0" width="640" height="480"></canvas>
  <div id="end"><span id="end-text"></span><button id="again" type="button">${t.again}</button></div>
</main>`;
    const args = (params.get('args') || '').split(' ').filter((a) => a);
    document.getElementById('args').value = args.join(' ');
    const canvas = document.getElementById('screen');
    const note = document.getElementById('note');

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
            const names = await Module.korvelWeb.addFiles(e.dataTransfer.files);
            if (names.length) note.textContent = t.saved + names.join(', ') + t.later;
            canvas.focus();
        });
    }

    const s = document.createElement('script');
    s.src = page.program + '.js';
    document.body.appendChild(s);
    canvas.focus();
}
