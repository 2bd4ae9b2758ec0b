// The page's own ways into the game for a touch screen: on-screen keys for what the game reads from
// the keyboard (each gives the event a real key gives), the text field a name is typed in with the
// phone's keyboard, and the printout offered as a page to print.
function korvelKeys({touch, canvas, note, texts}) {
    const web = Module.korvelWeb;
    const K = (label, code, key, name) => ({label, code, key: key || label, name: name || label});
    const letter = (c) => K(c, 'Key' + c.toUpperCase(), c);
    const groups = [
        ['arrows', [['↑', 'ArrowUp'], ['←', 'ArrowLeft'], ['↓', 'ArrowDown'], ['→', 'ArrowRight']].map(
            ([c, code], i) => K(c, code, code, texts.arrows[i]))],
        ['commands', ['N', 'D', 'P', 'V', 'R', 'O', 'T'].map(letter)],
        ['functions', ['F1', 'F2', 'F3', 'F4', 'F10'].map((f) => K(f, f, f))],
        ['answers', [letter('A'), letter('N'), K('Enter', 'Enter'), K('Esc', 'Escape', 'Escape')]],
        ['choices', ['1', '2', '3', '4'].map((d) => K(d, 'Digit' + d, d)).concat(['k', 'p', 'o', 'd'].map(letter))],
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
            b.dataset.code = k.code;
            b.dataset.key = k.key;
            b.setAttribute('aria-label', k.name);
            b.addEventListener('pointerdown', (e) => {
                e.preventDefault();
                web.key(k.code, k.key);
            });
            b.addEventListener('click', (e) => {
                if (e.detail === 0) web.key(k.code, k.key);  // a press without a pointer (assistive tools)
            });
            g.appendChild(b);
        }
        pane.appendChild(g);
    }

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
        if (on) {
            field.value = typed = '';
            field.focus();
        } else if (document.activeElement === field) {
            canvas.focus();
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
        if (!passed.test(e.code) && !(e.code === 'Backspace' && field.value === '')) return;
        e.preventDefault();
        web.key(e.code, e.key);
    });

    // ---- The printout: beside the downloaded trasa.prn bytes, the route as a page to print.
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
        b.textContent = texts.print;
        b.addEventListener('click', () => {
            const w = window.open('', '_blank');
            if (!w) return;
            w.document.title = texts.route;
            const pre = w.document.createElement('pre');
            pre.textContent = text;
            pre.style.font = '12pt monospace';
            w.document.body.appendChild(pre);
            w.print();
        });
        note.textContent = texts.printed;
        note.appendChild(b);
        web.printout = text;
    };
}
