// The page around a program (the game or the viewer): a bar with its parameters and a link to the
// other page, the screen, and the program's end shown with a button to start again. The parameters come
// from the address (?args=/M+/B, separated by spaces); sound files dropped on the game's page go into
// its folder.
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
</header>
<main>
  <canvas id="screen" tabindex="0" width="640" height="480"></canvas>
  <div id="end"><span id="end-text"></span><button id="again" type="button">Spustit znovu</button></div>
</main>`;
    const args = (new URLSearchParams(location.search).get('args') || '').split(' ').filter((a) => a);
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
        arguments: args,
        canvas,
        onExit: (code) => ended(page.ended + ' (kód ' + code + ').'),
        onAbort: () => ended(page.ended + ' chybou.'),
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
            if (names.length) note.textContent = 'Uloženo: ' + names.join(', ') + ' (platí od dalšího spuštění).';
            canvas.focus();
        });
    }

    const s = document.createElement('script');
    s.src = page.program + '.js';
    document.body.appendChild(s);
    canvas.focus();
}
