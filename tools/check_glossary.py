#!/usr/bin/env python3
"""Holds po/en.po to po/glossary.md: every row of the glossary's table gives a pattern of the Czech
texts, the pattern their English must match and a pattern no English text may match.

    check_glossary.py           print each text that breaks a row; exit 1 if any does
"""

import os
import re
import sys

import make_catalogues

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GLOSSARY = os.path.join(ROOT, 'po', 'glossary.md')
CATALOGUE = os.path.join(ROOT, 'po', 'en.po')


def rows(path):
    """(czech, english, never, line) of every row of the table; a pattern's `\\|` is its `|`."""
    out = []
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            if not line.startswith('| `'):
                continue
            cells = [c.strip() for c in re.split(r'(?<!\\)\|', line.strip())[1:-1]]
            patterns = [c[1:-1].replace('\\|', '|') if c.startswith('`') else '' for c in cells[:3]]
            out.append((patterns[0], patterns[1], patterns[2], number))
    return out


def faults(glossary, entries):
    out = []
    for czech, english, never, line in glossary:
        for msgid, msgstr, at in entries:
            if re.search(czech, msgid) and english and not re.search(english, msgstr):
                out.append('po/en.po:%d: "%s" for "%s" lacks /%s/ (po/glossary.md:%d)' %
                           (at, msgstr, msgid, english, line))
            if never and re.search(never, msgstr):
                out.append('po/en.po:%d: "%s" has /%s/ (po/glossary.md:%d)' % (at, msgstr, never, line))
    return out


def main():
    glossary = rows(GLOSSARY)
    if not glossary:
        sys.exit('po/glossary.md has no rows')
    _, entries = make_catalogues.read_po(CATALOGUE)
    found = faults(glossary, entries)
    for f in found:
        print(f)
    sys.exit(1 if found else 0)


if __name__ == '__main__':
    main()
