// The page's own ways into the game for a touch screen: on-screen keys for what the game reads from
// the keyboard (each gives the event a real key gives), the text field a name is typed in with the
// phone's keyboard, and the printout offered as a page to print.
function korvelKeys({touch, canvas, note, texts, speaking}) {
    const web = Module.korvelWeb;
    // A key: its label, event.code and event.key, its name for assistive tools, the word shown under
    // a letter (so the two "N"s, up and no, are told apart) and the modifiers it is pressed with.
    const K = (label, code, key, name, word, mods) =>
        ({label, code, key: key || label, name: name || (word ? label + ' ' + word : label), word, mods: mods || 0});
    const letter = (c, word) => K(c, 'Key' + c.toUpperCase(), c, null, word);
    const kCtrl = 1;
    const groups = [
        ['arrows', [['↑', 'ArrowUp'], ['←', 'ArrowLeft'], ['↓', 'ArrowDown'], ['→', 'ArrowRight']].map(
            ([c, code], i) => K(c, code, code, texts.arrows[i]))],
        ['commands', ['N', 'D', 'P', 'V', 'R', 'O', 'T'].map((c, i) => letter(c, texts.commands[i]))],
        ['functions', ['F1', 'F2', 'F3', 'F4', 'F10'].map((f) => K(f, f, f))],
        ['answers', [letter('A', texts.yes), letter('N', texts.no), K('Enter', 'Enter'), K('Esc', 'Escape', 'Escape')]],
        ['choices', ['1', '2', '3', '4'].map((d) => K(d, 'Digit' + d, d)).concat(['k', 'p', 'o', 'd'].map((c) => letter(c)))],
        // The speech's own keys, shown while the game reads aloud.
        ['speech', [K('F5', 'F5'), K('⇧F5', 'F5', 'F5', texts.speechKeys[0], null, 8), K('F6', 'F6'), K('F7', 'F7'),
                    K('F8', 'F8'), K('Ctrl', 'ControlLeft', 'Control', texts.speechKeys[1]),
                    K('⌃↑', 'ArrowUp', 'ArrowUp', texts.speechKeys[2], null, kCtrl),
                    K('⌃↓', 'ArrowDown', 'ArrowDown', texts.speechKeys[3], null, kCtrl)]],
    ];
    const pane = document.getElementById('keys');
    for (const [name, keys] of groups) {
        const g = document.createElement('div');
        g.className = 'group ' + name;
        for (const k of keys) {
            const b = document.createElement('button');
            b.type = 'button';
            b.tabIndex = -1;  // the focus stays with the screen
            b.textContent = k.label;
            if (k.word) {
                const w = document.createElement('small');
                w.textContent = k.word;
                b.append(w);
                b.classList.add('worded');
            }
            b.dataset.code = k.code;
            b.dataset.key = k.key;
            if (k.mods) b.dataset.mods = String(k.mods);
            b.setAttribute('aria-label', k.name);
            b.dataset.group = name;
            b.addEventListener('pointerdown', (e) => {
                e.preventDefault();
                web.key(k.code, k.key, k.mods);
            });
            b.addEventListener('click', (e) => {
                if (e.detail === 0) web.key(k.code, k.key, k.mods);  // a press without a pointer (assistive tools)
            });
            g.appendChild(b);
        }
        pane.appendChild(g);
    }

    // Only the keys the screen reads (the game says which): at a place its ways, actions and function
    // keys; at a yes/no prompt A and N; in a list the cursor keys and Enter; a dialog's choices; Enter
    // where any key will do and for a typed name (with Esc). The speech's keys while it reads.
    const buttons = [...pane.querySelectorAll('button')];
    function offered(b, reading) {
        const group = b.dataset.group, key = b.dataset.key;
        if (group === 'speech') return speaking;
        if (web.waiting.name) return key === 'Enter' || key === 'Escape';
        switch (reading.what) {
        case 'place': return group === 'arrows' || group === 'commands' || group === 'functions';
        case 'deadEnd': return group === 'functions' && key !== 'F3';  // no load where the game is lost
        case 'yesNo': return group === 'answers' && (key === 'A' || key === 'N');
        case 'list': return key === 'ArrowUp' || key === 'ArrowDown' || (group === 'answers' && key === 'Enter');
        case 'choice':
            return group === 'choices' && reading.choices.toLowerCase().includes(key.toLowerCase());
        default: return group === 'answers' && key === 'Enter';
        }
    }
    // Where the game is lost, the keys say what is left: quit, or save the route and load it in a new game.
    const lost = document.createElement('p');
    lost.className = 'lost';
    lost.setAttribute('role', 'status');
    lost.textContent = texts.lost;
    pane.prepend(lost);
    function offer() {
        for (const b of buttons) b.hidden = !offered(b, web.reading);
        lost.hidden = web.reading.what !== 'deadEnd' || web.waiting.name;
    }
    web.onReads = offer;
    offer();

    // Shown on a touch screen, hidden once a hardware keyboard is used, back at the next touch; the
    // bar's button shows or hides them by hand.
    const toggle = document.getElementById('keys-shown');
    function show(on) {
        pane.hidden = !on;
        document.body.classList.toggle('with-keys', on);
        toggle.setAttribute('aria-pressed', String(on));
        window.dispatchEvent(new Event('resize'));
    }
    show(touch);
    toggle.addEventListener('click', () => {
        show(pane.hidden);
        canvas.focus();
    });
    web.onKey = (e) => {
        if (e.isTrusted && !pane.hidden) show(false);
    };
    document.addEventListener('pointerdown', (e) => {
        if (e.pointerType === 'touch' && pane.hidden && touch) show(true);
    }, true);

    // ---- A name typed through the phone's keyboard: what the field gains or loses is sent as keys,
    // the keys of the hardware keyboard that put no letter in it (Enter, Backspace on an empty field,
    // Esc, the arrows and function keys) as themselves.
    const field = document.getElementById('name');
    let typed = '';
    web.onName = (on) => {
        field.hidden = !on;
        offer();
        if (on) {
            field.value = typed = '';
            field.focus();
        } else {
            canvas.focus();  // the game's keys go on where the player left them
        }
    };
    web.onNameTap = () => field.focus();
    field.addEventListener('input', () => {
        const now = field.value;
        let same = 0;
        while (same < typed.length && same < now.length && typed[same] === now[same]) ++same;
        for (let i = typed.length; i > same; --i) web.key('Backspace', 'Backspace');
        for (const c of now.slice(same)) web.key('', c);
        typed = now;
    });
    const passed = /^(Enter|NumpadEnter|Escape|Arrow\w+|Home|End|Page\w+|Insert|Delete|F\d+)$/;
    field.addEventListener('keydown', (e) => {
        if (e.isComposing || e.ctrlKey || e.metaKey || e.altKey) return;
        // A phone's own keyboard may send its Enter with no code at all.
        const code = e.code || (e.key === 'Enter' ? 'Enter' : '');
        if (!passed.test(code) && !(code === 'Backspace' && field.value === '')) return;
        e.preventDefault();
        web.key(code, e.key);
    });

    // ---- The printout: beside the downloaded trasa.prn bytes, the route as a page to print.
    const kPrintoutName = 'trasa.prn';  // the bytes a printer file gets
    web.onPrintout = (bytes) => {
        let text = '';
        for (let i = 0; i < bytes.length; ++i) {
            const b = bytes[i];
            if (b === 27) i += 2;  // a printer code: ESC and its two bytes
            else if (b === 10 || b >= 32 && b < 127) text += String.fromCharCode(b);
            else if (b === 12) text += '\f';
        }
        const b = document.createElement('button');
        b.type = 'button';
        b.className = 'print-route';
        b.textContent = texts.print;
        b.addEventListener('click', () => {
            const w = window.open('', '_blank');
            if (!w) return;
            // A page of its own that reads on a phone: a viewport, the route at the browser's own size and
            // a print button for a thumb, itself not printed.
            const d = w.document;
            d.title = texts.route;
            const viewport = d.createElement('meta');
            viewport.name = 'viewport';
            viewport.content = 'width=device-width, initial-scale=1';
            const style = d.createElement('style');
            style.textContent = 'body { margin: 1em; } pre { font: 1rem monospace; white-space: pre-wrap; }' +
                'button { min-height: 48px; min-width: 48px; padding: 0 1em; font-size: 1.1rem; }' +
                '@media print { button { display: none; } }';
            d.head.append(viewport, style);
            const go = d.createElement('button');
            go.type = 'button';
            go.textContent = texts.print;
            go.addEventListener('click', () => w.print());
            const pre = d.createElement('pre');
            pre.textContent = text;
            d.body.append(go, pre);
            if (!touch) w.print();
        });
        const get = document.createElement('button');
        get.type = 'button';
        get.className = 'download-printout';
        get.textContent = texts.download(kPrintoutName);
        get.addEventListener('click', () => korvelFolder.download(kPrintoutName, bytes));
        note.textContent = texts.printed;
        note.append(b, ' ', get);
        web.printout = text;
    };
}
