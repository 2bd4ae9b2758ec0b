#!/usr/bin/env python3
"""Every test file and test script under tests/ is run by the suite: a script is named in a CTest
test's command or used by one that is (sourced, imported, run), a GoogleTest file has a suite that CTest
lists, and any other source is built by a CMakeLists.txt of tests/. Files under tests/mutation/ are run
by hand. Usage: check_registered.py TESTS_DIR BUILD_DIR CTEST"""
import json
import os
import re
import subprocess
import sys

tests_dir, build_dir, ctest = sys.argv[1:4]
listing = json.loads(subprocess.run([ctest, '--show-only=json-v1'], cwd=build_dir, check=True,
                                    capture_output=True, text=True).stdout)
names = [t['name'] for t in listing['tests']]
commands = ' '.join(' '.join(t.get('command', [])) for t in listing['tests'])
command_words = {os.path.basename(w) for w in commands.split()}

files = []
for root, dirs, found in os.walk(tests_dir):
    dirs[:] = [d for d in dirs if d not in ('mutation', 'corpus', '__pycache__')]
    files += [os.path.relpath(os.path.join(root, f), tests_dir) for f in found]


def text(rel):
    with open(os.path.join(tests_dir, rel), encoding='utf-8', errors='replace') as f:
        return f.read()


def uses(user, rel):
    """Whether the file `user` runs, sources or imports the script `rel`."""
    base = os.path.basename(rel)
    body = text(user)
    if re.search(r'(^|[/\s"\'$])' + re.escape(base) + r'\b', body):
        return True
    stem = os.path.splitext(base)[0]
    return rel.endswith('.py') and re.search(r'^\s*(from|import)\s+' + re.escape(stem) + r'\b', body, re.M)


scripts = [f for f in files if f.endswith(('.sh', '.py'))]
registered = {s for s in scripts if os.path.basename(s) in command_words}
changed = True
while changed:
    changed = False
    for s in scripts:
        if s not in registered and any(uses(r, s) for r in registered):
            registered.add(s)
            changed = True
missing = sorted(set(scripts) - registered)

cmake_lists = ' '.join(text(f) for f in files if os.path.basename(f) == 'CMakeLists.txt')
suite = re.compile(r'^\s*TEST(?:_F|_P)?\(\s*(\w+)\s*,', re.M)
for f in files:
    if not f.endswith('.cpp'):
        continue
    suites = set(suite.findall(text(f)))
    if suites:
        if not any(re.search(r'(^|/)' + s + r'\.', n) for s in suites for n in names):
            missing.append(f + ' (no test of ' + ', '.join(sorted(suites)) + ' is listed)')
    else:
        base = os.path.basename(f)
        stem = base[:-len('_fuzz.cpp')] if base.endswith('_fuzz.cpp') else None
        if base not in cmake_lists and not (stem and re.search(r'\b' + re.escape(stem) + r'\b', cmake_lists)):
            missing.append(f + ' (built by no CMakeLists.txt)')

for m in missing:
    print('not run by the suite: tests/' + m)
print('%d scripts and %d sources checked against %d tests' %
      (len(scripts), sum(f.endswith('.cpp') for f in files), len(names)))
sys.exit(1 if missing else 0)
