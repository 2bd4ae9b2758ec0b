#!/usr/bin/env python3
"""The translation catalogues. Every text the game shows or speaks is written in the sources as a
Czech literal "..."_k; this tool gathers them into the template po/korvel.pot, checks each
po/LANG.po against it and writes the C++ table of every catalogue that the build compiles in.

    make_catalogues.py                 regenerate po/korvel.pot
    make_catalogues.py --check         fail on a stale template, a text without a translation or a
                                       translation of a text the game no longer has
    make_catalogues.py --cpp FILE      write the catalogues' table (run by the build)
"""

import argparse
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, 'src')
PO = os.path.join(ROOT, 'po')
TEMPLATE = os.path.join(PO, 'korvel.pot')

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"_k\b')
# Texts the game holds but never shows as they are (the literal operator's own definition), and the
# Czech words the speech says numbers and months in, used only when the game speaks Czech.
SKIP_FILES = {'platform/kamenicky.h', 'platform/speech/spoken_forms.cpp'}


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
    """The texts of the sources in first-seen order, each with the files it is written in."""
    texts = {}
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
                    for m in LITERAL.finditer(line):
                        places = texts.setdefault(c_unescape(m.group(1)), [])
                        if rel not in places:  # files, not lines: an edit elsewhere in a file keeps it
                            places.append(rel)
    return texts


def template_text(texts):
    out = ['# The texts of korvel, in Czech as the game shows them.',
           '# Copy this file to po/LANG.po and give every msgstr; the build compiles it in.',
           'msgid ""', 'msgstr ""', '"Content-Type: text/plain; charset=UTF-8\\n"', '']
    for text, places in texts.items():
        out.append('#: ' + ' '.join(places[:4]))
        out.append('msgid "%s"' % po_escape(text))
        out.append('msgstr ""')
        out.append('')
    return '\n'.join(out)


def read_po(path):
    """(header fields, [(msgid, msgstr, line)]) of a po file."""
    entries, header = [], {}
    current, field, line_of = None, None, 0

    def finish():
        if current is not None:
            if current['msgid'] == '':
                for row in current['msgstr'].split('\n'):
                    if ':' in row:
                        k, v = row.split(':', 1)
                        header[k.strip()] = v.strip()
            else:
                entries.append((current['msgid'], current['msgstr'], current['line']))

    with open(path, encoding='utf-8') as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith('#'):
                continue
            if line.startswith('msgid '):
                finish()
                current = {'msgid': '', 'msgstr': '', 'line': number}
                field = 'msgid'
                line = line[6:]
            elif line.startswith('msgstr '):
                field = 'msgstr'
                line = line[7:]
            if not (line.startswith('"') and line.endswith('"')):
                sys.exit('%s:%d: cannot read this line' % (path, number))
            current[field] += c_unescape(line[1:-1])
    finish()
    return header, entries


def languages():
    return sorted(n[:-3] for n in os.listdir(PO) if n.endswith('.po'))


def check(texts):
    faults = []
    with open(TEMPLATE, encoding='utf-8') as f:
        if f.read() != template_text(texts):
            faults.append('po/korvel.pot is not what the sources hold: run tools/make_catalogues.py')
    for lang in languages():
        path = os.path.join(PO, lang + '.po')
        _, entries = read_po(path)
        given = {}
        for msgid, msgstr, line in entries:
            if msgid in given:
                faults.append('po/%s.po:%d: "%s" is translated twice' % (lang, line, msgid))
            given[msgid] = msgstr
            if msgid not in texts:
                faults.append('po/%s.po:%d: "%s" is no longer a text of the game' % (lang, line, msgid))
        for text, places in texts.items():
            if not given.get(text):
                faults.append('po/%s.po: no translation of "%s" (%s)' % (lang, text, places[0]))
    return faults


def cpp_text():
    out = ['// Generated by tools/make_catalogues.py from po/*.po: do not edit.',
           '#include <algorithm>', '#include <array>', '', '#include "platform/kamenicky.h"',
           '#include "platform/language.h"', '', 'namespace platform {', '',
           'namespace {', '', 'using namespace literals;', '',
           'template <std::size_t N>',
           'consteval std::array<CatalogueEntry, N> sorted(std::array<CatalogueEntry, N> a) {',
           '    std::sort(a.begin(), a.end());', '    return a;', '}', '']
    rows = []
    for lang in languages():
        header, entries = read_po(os.path.join(PO, lang + '.po'))
        voice = header.get('X-Voice', lang)
        name = 'k_' + re.sub(r'\W', '_', lang)
        seen = set()
        pairs = []
        for msgid, msgstr, _ in entries:
            if msgstr and msgid not in seen:
                seen.add(msgid)
                pairs.append('    {%s_k, %s_k},' % (cpp_literal(msgid), cpp_literal(msgstr)))
        out.append('constexpr auto %s = sorted(std::array<CatalogueEntry, %d>{{' % (name, len(pairs)))
        out.extend(pairs)
        out.append('}});')
        out.append('')
        rows.append('    {"%s", "%s", %s},' % (lang, voice, name))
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


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--check', action='store_true')
    ap.add_argument('--cpp')
    args = ap.parse_args()
    if args.cpp:
        text = cpp_text()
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


if __name__ == '__main__':
    main()
