#!/usr/bin/env python3
"""The translation catalogues. Every text the game shows or speaks is written in the sources as a
Czech literal "..."_k; this tool gathers them into the template po/korvel.pot, checks each
po/LANG.po against it and writes the C++ table of every catalogue that the build compiles in.

    make_catalogues.py                 regenerate po/korvel.pot and bring every po/LANG.po into
                                       step with it (msgmerge, when gettext is there)
    make_catalogues.py --check         fail on a stale template, a text without a translation or a
                                       translation of a text the game no longer has
    make_catalogues.py --cpp FILE      write the catalogues' table (run by the build)
    make_catalogues.py --cpp FILE --pseudo
                                       the same with the pseudo-locale "qps" added: for the tests'
                                       builds only, never the programs players get
    make_catalogues.py --gettext       fail unless every catalogue passes msgfmt --check and comes
                                       back from msgmerge with the template unchanged (exit 77
                                       without gettext's tools)

A text that reads apart in two places is written platform::tr_in("CONTEXT", "..."_k) at one of them
(its msgctxt); a counted word platform::counted(n, "one"_k, "few"_k, "many"_k), the Czech forms for 1,
for 2 to 4 and for the rest (msgid and msgid_plural are the forms for one and for many, and each
catalogue gives its forms by its own Plural-Forms).
"""

import argparse
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, 'src')
PO = os.path.join(ROOT, 'po')
TEMPLATE = os.path.join(PO, 'korvel.pot')

STRING = r'"((?:[^"\\\n]|\\.)*)"'
LITERAL = re.compile(STRING + r'_k\b')
IN_CONTEXT = re.compile(r'tr_in\(\s*' + STRING + r',\s*' + STRING + r'_k\s*\)')
COUNTED = re.compile(r'counted\([^,()]+,\s*' + STRING + r'_k,\s*' + STRING + r'_k,\s*' + STRING + r'_k\s*\)')
# Texts the game holds but never shows as they are (the literal operator's own definition), and the
# Czech words the speech says numbers and months in, used only when the game speaks Czech.
SKIP_FILES = {'platform/kamenicky.h', 'platform/speech/spoken_forms.cpp'}
HEADER = ['Project-Id-Version: korvel', 'MIME-Version: 1.0', 'Content-Type: text/plain; charset=UTF-8',
          'Content-Transfer-Encoding: 8bit']
# What a translator needs to know of the room a text has, by the file it is written in (the first
# prefix that matches). The tests of the English game hold every text to the room its Czech one has.
ROOMS = [
    ('world/description_texts.h', "A line of a place's description, centred in the script font: at most "
     "467 pixels (about 45 letters)."),
    ('route/print.cpp', 'Printed by a 9-pin printer with no accents; the printout runs 63 columns wide. '
     'Otherwise a line of the dialog panel: at most 242 pixels (about 24 letters in the script font).'),
    ('route/trail.cpp', 'A line of a proverb of the hint, centred in the script font: at most 242 pixels '
     '(about 22 letters); the words of the route summary are spoken.'),
    ('items/', 'A line of the dialog panel, centred: at most 242 pixels (about 24 letters in the script '
     'font, 36 in the small one); keep near the length of the Czech.'),
    ('route/', 'A line of the dialog panel, centred: at most 242 pixels (about 24 letters in the script '
     'font, 30 in the fixed 8-pixel one); keep near the length of the Czech.'),
    ('screen/startup.cpp', 'A line of the text screen: with the text beside it, at most 79 columns.'),
    ('screen/date_form.cpp', "The date's form: DD the day, MM the month, RRRR (or YYYY) the year, in the "
     "language's order with its separators; the date panel holds about 10 characters."),
    ('screen/', 'A word or caption of the play screen: no wider than its button or place; the tests '
     'fail on one that runs into its neighbours.'),
    ('shell/opening_texts.h', 'The title and about screens: the title lines have exactly 26 letters, '
     'the notices at most 460 pixels in the small font.'),
    ('shell/', 'Spoken by the speech, or shown in the dialog panel: keep near the length of the Czech.'),
    ('world/handler_rows.h', 'Spoken by the speech, or shown in the dialog panel: keep near the length of '
     'the Czech.'),
    ('citymap/', 'The city map and the winning screens: keep near the length of the Czech.'),
    ('app/', 'The viewer: keep near the length of the Czech.'),
    ('platform/', 'Spoken by the speech: no limit of width.'),
]
MARKS = ('The marks of keys over the text above it: the translated text with each key letter between '
         'bars, as in "the bin (|k|) or the sofa (|p|)?"; only the marked letters are drawn, over the '
         'same letters of the text. The keys are the Czech ones in every language.')


def is_mark_line(text):
    """A Czech line of marks: letters alone among spaces, drawn over the gaps of the line above."""
    words = text.split()
    return ' ' in text and words != [] and all(len(w) == 1 and w.isalpha() for w in words)


def c_unescape(s):
    out, i = [], 0
    while i < len(s):
        c = s[i]
        if c != '\\':
            out.append(c)
            i += 1
            continue
        n = s[i + 1]
        if n == 'x':
            j = i + 2
            while j < len(s) and s[j] in '0123456789abcdefABCDEF':
                j += 1
            out.append(chr(int(s[i + 2:j], 16)))
            i = j
            continue
        out.append({'n': '\n', 't': '\t', 'r': '\r', '0': '\0'}.get(n, n))
        i += 2
    return ''.join(out)


def po_escape(s):
    out = []
    for c in s:
        if c == '\\' or c == '"':
            out.append('\\' + c)
        elif c == '\n':
            out.append('\\n')
        elif c == '\t':
            out.append('\\t')
        elif ord(c) < 0x20:
            out.append('\\x%02x' % ord(c))
        else:
            out.append(c)
    return ''.join(out)


def cpp_literal(s):
    """A UTF-8 C++ literal of s; hex escapes are closed so no following digit joins them."""
    out = []
    for c in s:
        if c == '\\' or c == '"':
            out.append('\\' + c)
        elif ord(c) < 0x20 or ord(c) == 0x7f:
            out.append('\\x%02x""' % ord(c))
        else:
            out.append(c)
    return '"' + ''.join(out) + '"'


def gather():
    """The texts of the sources in first-seen order, keyed by (context, text), each with the files it
    is written in and, for a counted word, its Czech form for many."""
    texts = {}

    def add(key, rel, plural=None):
        entry = texts.setdefault(key, {'places': [], 'plural': plural})
        if rel not in entry['places']:  # files, not lines: an edit elsewhere in a file keeps it
            entry['places'].append(rel)

    for folder, dirs, files in sorted(os.walk(SRC)):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, SRC)
            if rel in SKIP_FILES:
                continue
            with open(path, encoding='utf-8') as f:
                for line in f:
                    if line.lstrip().startswith('//'):
                        continue
                    for m in IN_CONTEXT.finditer(line):
                        add((c_unescape(m.group(1)), c_unescape(m.group(2))), rel)
                    for m in COUNTED.finditer(line):
                        add(('', c_unescape(m.group(1))), rel, c_unescape(m.group(3)))
                    line = COUNTED.sub('', IN_CONTEXT.sub('', line))
                    for m in LITERAL.finditer(line):
                        add(('', c_unescape(m.group(1))), rel)
    return texts


def comments(text, places):
    out = []
    room = next((note for prefix, note in ROOMS if places[0].startswith(prefix)), None)
    if room:
        out.append(room)
    if is_mark_line(text) or '|' in text:
        out.append(MARKS)
    return out


def template_text(texts):
    out = ['# The texts of korvel, in Czech as the game shows them.',
           '# Copy this file to po/LANG.po and give every msgstr; the build compiles it in.',
           'msgid ""', 'msgstr ""']
    out += ['"%s\\n"' % field for field in HEADER]
    out += ['"Language: \\n"', '"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\\n"', '']
    for (context, text), entry in texts.items():
        out += ['#. ' + c for c in comments(text, entry['places'])]
        out.append('#: ' + ' '.join(entry['places'][:4]))
        if context:
            out.append('msgctxt "%s"' % po_escape(context))
        out.append('msgid "%s"' % po_escape(text))
        if entry['plural'] is not None:
            out.append('msgid_plural "%s"' % po_escape(entry['plural']))
            out += ['msgstr[0] ""', 'msgstr[1] ""']
        else:
            out.append('msgstr ""')
        out.append('')
    return '\n'.join(out)


def read_entries(path):
    """(header fields, [entry]) of a po file; an entry is a dict of msgctxt, msgid, msgid_plural, the
    msgstr (or its forms, by index) and the line of its msgid. Obsolete entries (#~) are left out."""
    entries, header = [], {}
    current, field = None, None

    def finish():
        if current is None:
            return
        if current['msgid'] == '' and current['msgctxt'] is None:
            for row in current['msgstr'].split('\n'):
                if ':' in row:
                    k, v = row.split(':', 1)
                    header[k.strip()] = v.strip()
        else:
            entries.append(current)

    with open(path, encoding='utf-8') as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith('#'):
                continue
            keyword = re.match(r'(msgctxt|msgid_plural|msgid|msgstr(?:\[(\d+)\])?) ', line)
            if keyword:
                name = keyword.group(1)
                if name == 'msgctxt' or (name == 'msgid' and (current is None or field != 'msgctxt')):
                    finish()
                    current = {'msgctxt': None, 'msgid': '', 'msgid_plural': None, 'msgstr': '',
                               'forms': {}, 'line': number}
                if name == 'msgid':
                    current['line'] = number
                if name.startswith('msgstr['):
                    field = int(keyword.group(2))
                    current['forms'][field] = ''
                else:
                    field = name
                    current[field] = ''
                line = line[keyword.end():]
            if current is None or not (line.startswith('"') and line.endswith('"')):
                sys.exit('%s:%d: cannot read this line' % (path, number))
            if isinstance(field, int):
                current['forms'][field] += c_unescape(line[1:-1])
            else:
                current[field] += c_unescape(line[1:-1])
    finish()
    return header, entries


def read_po(path):
    """(header fields, [(msgid, msgstr, line)]) of a po file, a counted text's forms joined by " / "."""
    header, entries = read_entries(path)
    out = []
    for e in entries:
        text = ' / '.join(e['forms'][i] for i in sorted(e['forms'])) if e['forms'] else e['msgstr']
        out.append((e['msgid'], text, e['line']))
    return header, out


def plural_rule(header):
    """(forms, C expression of n) of a catalogue's Plural-Forms; None when it has none or a malformed
    one (only n, numbers, comparisons, arithmetic, && || ! and ?: are C and gettext alike)."""
    m = re.fullmatch(r'\s*nplurals\s*=\s*(\d+)\s*;\s*plural\s*=\s*(.+?)\s*;?\s*',
                     header.get('Plural-Forms', ''))
    if not m or not re.fullmatch(r'[n0-9\s()!=<>&|?:%+\-*/]+', m.group(2)):
        return None
    forms = int(m.group(1))
    return (forms, m.group(2)) if 1 <= forms <= 6 else None


def languages():
    return sorted(n[:-3] for n in os.listdir(PO) if n.endswith('.po'))


def check(texts):
    faults = []
    with open(TEMPLATE, encoding='utf-8') as f:
        if f.read() != template_text(texts):
            faults.append('po/korvel.pot is not what the sources hold: run tools/make_catalogues.py')
    for lang in languages():
        path = os.path.join(PO, lang + '.po')
        header, entries = read_entries(path)
        rule = plural_rule(header)
        if rule is None:
            faults.append('po/%s.po: its header has no Plural-Forms the game can evaluate' % lang)
        for field in HEADER[1:] + ['Language: ' + lang]:
            k, v = field.split(': ', 1)
            if header.get(k) != v:
                faults.append('po/%s.po: its header lacks "%s"' % (lang, field))
        given = {}
        for e in entries:
            key = (e['msgctxt'] or '', e['msgid'])
            name = '"%s"%s' % (e['msgid'], ' (%s)' % e['msgctxt'] if e['msgctxt'] else '')
            if key in given:
                faults.append('po/%s.po:%d: %s is translated twice' % (lang, e['line'], name))
            given[key] = e
            if key not in texts:
                faults.append('po/%s.po:%d: %s is no longer a text of the game' % (lang, e['line'], name))
                continue
            plural = texts[key]['plural']
            if (plural is not None) != (e['msgid_plural'] is not None) or \
                    (plural is not None and e['msgid_plural'] != plural):
                faults.append('po/%s.po:%d: %s is counted in the game as "%s"' % (lang, e['line'], name, plural))
            elif plural is not None and rule and sorted(e['forms']) != list(range(rule[0])):
                faults.append('po/%s.po:%d: %s needs %d forms' % (lang, e['line'], name, rule[0]))
        for key, entry in texts.items():
            e = given.get(key)
            if not e or not (e['msgstr'] or all(e['forms'].values()) and e['forms']):
                faults.append('po/%s.po: no translation of "%s" (%s)' % (lang, key[1], entry['places'][0]))
    return faults


# The pseudo-locale of the tests: every text of the template with its letters accented, about 40 %
# longer and between brackets, so a text that is cut, left untranslated or too long for its place in
# some language shows before anyone translates it. Key letters (between bars) and lines of marks stay.
PSEUDO = 'qps'
ACCENTS = dict(zip('aeiouycdnrstzAEIOUYCDNRSTZ', 'áéíóúýčďňřšťžÁÉÍÓÚÝČĎŇŘŠŤŽ'))
PADDING = 'ůěäöü'


def pseudo_text(text):
    if is_mark_line(text) or not text.strip():
        return text
    # A date's form keeps its field letters (DD.MM.RRRR): they are not words.
    keyed = re.fullmatch(r'[DMRY./ -]+', text) is not None
    out = []
    for c in text:
        if c == '|':
            keyed = not keyed
        out.append(c if keyed else ACCENTS.get(c, c))
    body = ''.join(out)
    letters = sum(c.isalpha() for c in text)
    pad = ''.join(PADDING[i % len(PADDING)] for i in range((2 * letters + 4) // 5))
    # Leading and trailing spaces are the Czech layout's: kept outside the brackets.
    lead = len(body) - len(body.lstrip(' '))
    trail = len(body) - len(body.rstrip(' '))
    core = body.strip(' ')
    return ' ' * lead + '[' + core + pad + ']' + ' ' * trail


def pseudo_entries():
    """The pseudo-locale's header and entries, made from the template."""
    _, entries = read_entries(TEMPLATE)
    for e in entries:
        if e['msgid_plural'] is not None:
            e['forms'] = {0: pseudo_text(e['msgid']), 1: pseudo_text(e['msgid_plural'])}
        else:
            e['msgstr'] = pseudo_text(e['msgid'])
    return {'X-Voice': 'en', 'Plural-Forms': 'nplurals=2; plural=(n != 1);'}, entries


def cpp_text(pseudo=False):
    out = ['// Generated by tools/make_catalogues.py from po/*.po: do not edit.',
           '#include <algorithm>', '#include <array>', '', '#include "platform/kamenicky.h"',
           '#include "platform/language.h"', '', 'namespace platform {', '',
           'namespace {', '', 'using namespace literals;', '',
           'template <typename T, std::size_t N>',
           'consteval std::array<T, N> sorted(std::array<T, N> a) {',
           '    std::sort(a.begin(), a.end());', '    return a;', '}', '']
    rows = []
    for lang in languages() + ([PSEUDO] if pseudo else []):
        header, entries = pseudo_entries() if lang == PSEUDO else read_entries(os.path.join(PO, lang + '.po'))
        voice = header.get('X-Voice', lang)
        forms, rule = plural_rule(header) or (2, '(n != 1)')
        name = 'k_' + re.sub(r'\W', '_', lang)
        seen = set()
        pairs, counted = [], []
        for e in entries:
            key = (e['msgctxt'] or '', e['msgid'])
            if key in seen:
                continue
            seen.add(key)
            if e['forms']:
                if all(e['forms'].get(i) for i in range(forms)):
                    words = ', '.join('%s_k' % cpp_literal(e['forms'][i]) for i in range(forms))
                    counted.append('    {%s_k, {%s}},' % (cpp_literal(e['msgid']), words))
            elif e['msgstr']:
                pairs.append('    {%s, %s_k, %s_k},' % (cpp_literal(key[0]), cpp_literal(e['msgid']),
                                                       cpp_literal(e['msgstr'])))
        out.append('constexpr auto %s = sorted(std::array<CatalogueEntry, %d>{{' % (name, len(pairs)))
        out.extend(pairs)
        out.append('}});')
        out.append('constexpr auto %s_counted = sorted(std::array<CountedEntry, %d>{{' % (name, len(counted)))
        out.extend(counted)
        out.append('}});')
        out.append('int %s_plural(unsigned long n) { return static_cast<int>(%s); }' % (name, rule))
        out.append('')
        rows.append('    {"%s", "%s", %s, %s_counted, %s_plural, %d},' % (lang, voice, name, name, name, forms))
    out.append('}  // namespace')
    out.append('')
    out.append('std::span<const Catalogue> catalogues() {')
    out.append('    static constexpr std::array<Catalogue, %d> kAll = {{' % len(rows))
    out.extend(['    ' + r for r in rows])
    out.append('    }};')
    out.append('    return kAll;')
    out.append('}')
    out.append('')
    out.append('}  // namespace platform')
    return '\n'.join(out) + '\n'


def gettext_faults():
    """What gettext's own tools say of each catalogue; None without them."""
    import shutil
    import subprocess
    if not shutil.which('msgfmt') or not shutil.which('msgmerge'):
        return None
    faults = []
    for lang in languages():
        path = os.path.join(PO, lang + '.po')
        checked = subprocess.run(['msgfmt', '--check', '-o', os.devnull, path], capture_output=True, text=True)
        if checked.returncode != 0 or checked.stderr:
            faults.append('po/%s.po: msgfmt --check: %s' % (lang, checked.stderr.strip()))
        merged = subprocess.run(['msgmerge', '--no-wrap', '--no-fuzzy-matching', '-q', path, TEMPLATE, '-o', '-'],
                                capture_output=True, text=True)
        with open(path, encoding='utf-8') as f:
            if merged.returncode != 0 or merged.stdout != f.read():
                faults.append('po/%s.po: msgmerge with the template changes it: run tools/make_catalogues.py' % lang)
    return faults


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--check', action='store_true')
    ap.add_argument('--gettext', action='store_true')
    ap.add_argument('--cpp')
    ap.add_argument('--pseudo', action='store_true')
    args = ap.parse_args()
    if args.gettext:
        faults = gettext_faults()
        if faults is None:
            print('msgfmt or msgmerge missing: skipped')
            sys.exit(77)
        for f in faults:
            print(f)
        sys.exit(1 if faults else 0)
    if args.cpp:
        text = cpp_text(args.pseudo)
        old = open(args.cpp, encoding='utf-8').read() if os.path.exists(args.cpp) else None
        if old != text:
            with open(args.cpp, 'w', encoding='utf-8') as f:
                f.write(text)
        return
    texts = gather()
    if args.check:
        faults = check(texts)
        for f in faults:
            print(f)
        sys.exit(1 if faults else 0)
    with open(TEMPLATE, 'w', encoding='utf-8') as f:
        f.write(template_text(texts))
    import shutil
    import subprocess
    if shutil.which('msgmerge'):
        for lang in languages():
            subprocess.run(['msgmerge', '--no-wrap', '--no-fuzzy-matching', '-q', '-U', '--backup=none',
                            os.path.join(PO, lang + '.po'), TEMPLATE], check=True)


if __name__ == '__main__':
    main()
