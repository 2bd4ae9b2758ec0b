// Reading the game aloud on the page: a live region that holds each utterance as text, for the
// browser's own screen reader (NVDA, VoiceOver, TalkBack, Orca), and the browser's Czech voice where it
// has one, cut off on a key as at the desktop. On with --speech among the parameters, or from the
// "Číst nahlas" switch, which the page remembers.
function korvelSpeech() {
    const kKept = 20;  // utterances the region keeps
    const kStored = 'korvel-speech';
    const canvas = document.getElementById('screen');
    canvas.setAttribute('role', 'application');
    if (!canvas.getAttribute('aria-label')) canvas.setAttribute('aria-label', 'Korvel, obrazovka hry');

    const bar = document.querySelector('header');
    const label = document.createElement('label');
    label.innerHTML = '<input type="checkbox" id="read-aloud"> Číst nahlas';
    bar.appendChild(label);
    const log = document.createElement('div');
    log.id = 'speech';
    log.setAttribute('role', 'log');
    log.setAttribute('aria-live', 'polite');
    log.className = 'speech-log';
    document.querySelector('main').after(log);

    const args = Module.arguments;
    const switchedOn = localStorage.getItem(kStored) === '1';
    if (switchedOn && !args.includes('--speech')) args.push('--speech');
    const on = args.includes('--speech');
    const box = document.getElementById('read-aloud');
    box.checked = on;
    box.addEventListener('change', () => {
        localStorage.setItem(kStored, box.checked ? '1' : '0');
        if (!box.checked) {
            const i = args.indexOf('--speech');
            if (i >= 0) args.splice(i, 1);
        }
        const q = new URLSearchParams(location.search);
        q.set('args', args.filter((a) => a !== '--speech').join(' '));
        location.search = q.toString();  // the game starts again, reading or not
    });

    const synth = window.speechSynthesis;
    let czech = null;
    function findVoice() {
        if (!synth) return;
        czech = synth.getVoices().find((v) => v.lang && v.lang.toLowerCase().startsWith('cs')) || null;
    }
    findVoice();
    if (synth) synth.addEventListener('voiceschanged', findVoice);

    document.addEventListener('korvel-say', (e) => {
        const p = document.createElement('p');
        p.textContent = e.detail;
        log.appendChild(p);
        while (log.childElementCount > kKept) log.firstElementChild.remove();
        if (czech) {
            synth.cancel();
            const u = new SpeechSynthesisUtterance(e.detail);
            u.voice = czech;
            u.lang = czech.lang;
            synth.speak(u);
        }
    });
    document.addEventListener('korvel-cut', () => {
        if (synth) synth.cancel();
    });
}
