// The page around a program (the game or the viewer): a bar with its parameters and a link to the
// other page, the screen, and the program's end shown with a button to start again. The parameters come
// from the address (?args=/M+/B, separated by spaces), without the options that name files; sound files
// dropped on the game's page go into its folder, whose files the page lists (folder.js).
function korvelPage(page) {
    document.body.innerHTML = `
<header>
  <form method="get">
    <label>Parametry <input type="text" name="args" id="args" placeholder="/M /B"></label>
    <button type="submit">Spustit</button>
  </form>
  <a href="${page.other[0]}">${page.other[1]}</a>
  <span>${page.sounds ? 'Zvukové soubory přetáhněte na stránku.' : ''}</span>
  <span id="note"></span>
  ${page.sounds ? `<details id="folder"><summary>Složka hry</summary><ul id="files"></ul>
    <label>Vrátit uloženou pozici <input type="file" id="put-back" multiple></label></details>` : ''}
</header>
<main>
  <canvas id="screen" tabindex="0" width="640" height="480"></canvas>
  <div id="end"><span id="end-text"></span><button id="again" type="button">Spustit znovu</button></div>
</main>`;
    const given = (new URLSearchParams(location.search).get('args') || '').split(' ').filter((a) => a);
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
    if (refused.length) say('Z adresy se nepoužije ' + refused.join(', ') + ': zapisovalo by do složky hry.');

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
        arguments: args,
        canvas,
        onExit: (code) => ended(page.ended + ' (kód ' + code + ').'),
        onAbort: () => ended(page.ended + ' chybou.'),
        // The text screen's lines, without the colour codes a terminal would get.
        print: (text) => console.log(text.replace(/\x1b\[[0-9;]*m/g, '')),
        printErr: (text) => console.warn(text),
        korvelNote: say,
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
            const [taken, refusedDrops] = korvelFolder.soundDrops(e.dataTransfer.files);
            const names = await Module.korvelWeb.addFiles(taken);
            if (names.length) say('Uloženo: ' + names.join(', ') + ' (platí od dalšího spuštění).');
            if (refusedDrops.length) say('Nepřijato (není zvukovým souborem hry): ' + refusedDrops.join(', ') + '.');
            folder.draw();
            canvas.focus();
        });
        const folder = korvelFolder.panel(document.getElementById('files'), say);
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
    if (page.sounds)
        korvelFolder.hold(start, () => ended('Hra už běží v jiné záložce nebo okně; tady se nespustila.'));
    else start();
}
