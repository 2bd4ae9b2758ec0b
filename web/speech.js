// Reading the game aloud on the page. "Číst nahlas" (--speech among the parameters does the same) makes
// the program say what its screen shows; each utterance then goes where two switches send it: into a
// live region for the browser's own screen reader (NVDA, VoiceOver, TalkBack, Orca), and to the
// browser's voice for the page's language, cut off on a key as at the desktop. A screen reader's user
// turns the page's voice off, so nothing is heard twice. The page remembers all three.
function korvelSpeech(texts) {
    if (!texts) return;  // the page could not start (opened from a file)
    const t = texts.speech;
    const kKept = 20;  // utterances the region keeps
    const kStored = {reading: 'korvel-speech', region: 'korvel-speech-region', voice: 'korvel-speech-voice'};
    const lang = document.documentElement.lang;
    const canvas = document.getElementById('screen');
    canvas.setAttribute('role', 'application');

    const menu = document.getElementById('menu');
    const switches = document.createElement('fieldset');
    switches.id = 'speech-switches';
    const box = (id, label) => {
        const l = document.createElement('label');
        const b = document.createElement('input');
        b.type = 'checkbox';
        b.id = id;
        l.append(b, ' ' + label);
        switches.append(l);
        return b;
    };
    const reading = box('read-aloud', t.readAloud);
    const toRegion = box('speech-region', t.region);
    const toVoice = box('speech-voice', t.voice);
    menu.append(switches);
    const log = document.createElement('div');
    log.id = 'speech';
    log.setAttribute('role', 'log');
    log.setAttribute('aria-live', 'polite');
    log.className = 'speech-log';
    document.querySelector('main').after(log);

    const args = Module.arguments;
    if (localStorage.getItem(kStored.reading) === '1' && !args.includes('--speech')) args.push('--speech');
    const on = args.includes('--speech');
    reading.checked = on;
    reading.addEventListener('change', () => {
        localStorage.setItem(kStored.reading, reading.checked ? '1' : '0');
        if (!reading.checked) {
            const i = args.indexOf('--speech');
            if (i >= 0) args.splice(i, 1);
        }
        const q = new URLSearchParams(location.search);
        q.set('args', (q.get('args') || '').split(' ').filter((a) => a && a !== '--speech').join(' '));
        location.search = q.toString();  // the program starts again, reading or not
    });
    // Where the utterances go: both places unless switched off.
    const where = (b, key) => {
        b.checked = localStorage.getItem(key) !== '0';
        b.disabled = !on;
        b.addEventListener('change', () => {
            localStorage.setItem(key, b.checked ? '1' : '0');
            if (!b.checked && b === toVoice && synth) synth.cancel();
        });
    };
    const synth = window.speechSynthesis;
    where(toRegion, kStored.region);
    where(toVoice, kStored.voice);
    log.setAttribute('aria-live', toRegion.checked ? 'polite' : 'off');
    toRegion.addEventListener('change', () => log.setAttribute('aria-live', toRegion.checked ? 'polite' : 'off'));

    // The browser's voice for the page's language (the game speaks in it); none, and the page is silent.
    let voice = null;
    function findVoice() {
        if (!synth) return;
        const voices = synth.getVoices().filter((v) => v.lang && v.lang.toLowerCase().split(/[-_]/)[0] === lang);
        voice = voices.find((v) => v.localService) || voices[0] || null;
    }
    findVoice();
    if (synth) synth.addEventListener('voiceschanged', findVoice);

    document.addEventListener('korvel-say', (e) => {
        if (toRegion.checked) {
            const p = document.createElement('p');
            p.textContent = e.detail;
            log.appendChild(p);
            while (log.childElementCount > kKept) log.firstElementChild.remove();
        }
        // Queued after what is being said: only the game's cut (a key) stops it.
        if (voice && toVoice.checked) {
            const u = new SpeechSynthesisUtterance(e.detail);
            u.voice = voice;
            u.lang = voice.lang;
            synth.speak(u);
        }
    });
    document.addEventListener('korvel-cut', () => {
        if (synth) synth.cancel();
    });
}

// Captions of the sounds: the switch starts the program again with --captions (remembered), and each
// caption the program gives is shown for a few seconds in a strip under the canvas.
function korvelCaptions(texts) {
    if (!texts) return;
    const kStored = 'korvel-captions';
    const kShownMs = 4000;
    const args = Module.arguments;
    if (localStorage.getItem(kStored) === '1' && !args.includes('--captions')) args.push('--captions');
    const on = args.includes('--captions');
    const l = document.createElement('label');
    const b = document.createElement('input');
    b.type = 'checkbox';
    b.id = 'captions';
    b.checked = on;
    l.append(b, ' ' + texts.speech.captions);
    const own = document.createElement('fieldset');  // beside the speech's switches
    own.id = 'caption-switch';
    own.append(l);
    document.getElementById('speech-switches').after(own);
    b.addEventListener('change', () => {
        localStorage.setItem(kStored, b.checked ? '1' : '0');
        const q = new URLSearchParams(location.search);
        const kept = (q.get('args') || '').split(' ').filter((a) => a && a !== '--captions');
        q.set('args', (b.checked ? kept.concat('--captions') : kept).join(' '));
        location.search = q.toString();
    });
    if (!on) return;
    const strip = document.createElement('div');
    strip.id = 'caption-strip';
    strip.className = 'caption-strip';
    document.getElementById('screen').after(strip);
    strip.parentElement.classList.add('with-captions');
    window.dispatchEvent(new Event('resize'));  // the canvas makes room for it
    document.addEventListener('korvel-caption', (e) => {
        const c = document.createElement('span');
        c.textContent = e.detail;
        strip.append(c);
        setTimeout(() => c.remove(), kShownMs);
    });
}
