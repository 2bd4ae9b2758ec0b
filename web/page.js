// The page around a program: its parameters from the address (?args=/M+/B, separated by spaces), the
// program's end shown with a button to start again, and sound files dropped on the page.
function korvelPage(script, endedText) {
    const args = (new URLSearchParams(location.search).get('args') || '').split(' ').filter((a) => a);
    document.getElementById('args').value = args.join(' ');
    const canvas = document.getElementById('screen');
    const note = document.getElementById('note');

    function ended(text) {
        document.getElementById('end-text').textContent = text;
        document.getElementById('end').style.display = 'flex';
        // Ending the program from inside a wait leaves the runtime's exit unwinding to the top: not an error.
    window.addEventListener('error', (e) => {
        if (e.error && e.error.name === 'ExitStatus') e.preventDefault();
    });
    document.getElementById('again').focus();
    }
    document.getElementById('again').addEventListener('click', () => location.reload());

    window.Module = {
        arguments: args,
        canvas,
        onExit: (code) => ended(endedText + ' (kód ' + code + ').'),
        onAbort: () => ended(endedText + ' chybou.'),
        // The text screen's lines, without the colour codes a terminal would get.
        print: (text) => console.log(text.replace(/\x1b\[[0-9;]*m/g, '')),
        printErr: (text) => console.warn(text),
    };

    const main = document.querySelector('main');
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

    const s = document.createElement('script');
    s.src = script;
    document.body.appendChild(s);
    canvas.focus();
}
