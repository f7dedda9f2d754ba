#!/usr/bin/env python3
"""Checks that every #include and every link of the source tree points down the layers of
tools/layers.txt.

Usage: check_layers.py SOURCE_ROOT [LAYER_TABLE]

An include is resolved the way the compiler finds it: beside the including file first (so
"ui/x.h" from reading/ is reading/ui/x.h, and "../shell/x.h" climbs out of the folder), else
from the source root. Each folder's CMakeLists.txt may link only its own targets and those of
lower layers. Prints one line for each include or link that points up a layer, across to a
sibling folder of the same layer, into a folder the table does not know or out of the tree, or
(in a no-qt folder) at Qt; exits 1 when there is any, 0 when there is none.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# Qt's own spellings: <QString>, <QtCore/...>, and the lower-case files behind them (<qstring.h>).
QT_HEADER = re.compile(r'^(Q[A-Za-z]|qt)|(^|/)q\w*\.h$')
CMAKE_COMMAND = re.compile(r'\b(add_library|add_executable|target_link_libraries)\s*\(([^)]*)\)',
                           re.IGNORECASE)
LINK_KEYWORDS = {'PUBLIC', 'PRIVATE', 'INTERFACE', 'LINK_PUBLIC', 'LINK_PRIVATE',
                 'LINK_INTERFACE_LIBRARIES', 'debug', 'optimized', 'general'}
SOURCE_ENDINGS = ('.h', '.cpp')


class Folder:
    def __init__(self, path, layer, no_qt):
        self.path = path
        self.layer = layer
        self.no_qt = no_qt


def read_table(path):
    folders = []
    with open(path, encoding='utf-8') as table:
        for line in table:
            line = line.split('#', 1)[0].split()
            if not line:
                continue
            layer = int(line[0])
            for entry in line[1:]:
                name, _, mark = entry.partition(':')
                folders.append(Folder(name, layer, mark == 'no-qt'))
    return folders


def owner(folders, path):
    """The folder a path belongs to: the longest folder of the table that holds it."""
    best = None
    for folder in folders:
        if path == folder.path or path.startswith(folder.path + '/'):
            if best is None or len(folder.path) > len(best.path):
                best = folder
    return best


def direction(here, there):
    """Why a reference from folder here to folder there breaks the layers, or None."""
    if there is here or there.layer < here.layer:
        return None
    if there.layer > here.layer:
        return (f'points up from {here.path}/ (layer {here.layer}) '
                f'to {there.path}/ (layer {there.layer})')
    return f'points across from {here.path}/ to its sibling {there.path}/'


def resolve(root, source, target):
    """The tree path an include names, as the compiler finds it: beside the file, else from the
    root; None for a name found nowhere in the tree and without a folder (a system header)."""
    beside = os.path.normpath(os.path.join(os.path.dirname(source), target))
    if os.path.exists(os.path.join(root, beside)):
        return beside
    if '/' not in target:
        return None
    return os.path.normpath(target)


def problems_of(folders, root, source, text):
    """The broken rules of one file's includes, as printable lines."""
    here = owner(folders, source)
    found = []
    for number, line in enumerate(text.splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        bracket, target = match.groups()
        where = f'{source}:{number}: {target}'
        path = resolve(root, source, target) if bracket == '"' else None
        if path is None or not os.path.exists(os.path.join(root, path)):
            if here.no_qt and QT_HEADER.search(target):
                found.append(f'{where}: a Qt header in {here.path}/, which is standard C++ only')
                continue
            if path is None:
                continue
        if path == '..' or path.startswith('../'):
            found.append(f'{where}: climbs out of the source tree')
            continue
        there = owner(folders, path)
        if there is None:
            found.append(f'{where}: not in any layer of the table')
        elif direction(here, there):
            found.append(f'{where}: {direction(here, there)}')
    return found


def cmake_commands(text):
    """(command, arguments, line number) of each target command of a CMakeLists.txt."""
    text = re.sub(r'#[^\n]*', '', text)
    for match in CMAKE_COMMAND.finditer(text):
        arguments = match.group(2).split()
        if not arguments or '$' in arguments[0]:
            continue  # a target named by a variable is not one this check can follow
        arguments = arguments[:1] + [a for a in arguments[1:] if not a.startswith(('$', '"'))]
        yield match.group(1).lower(), arguments, text.count('\n', 0, match.start()) + 1


def link_problems(folders, root):
    """The broken rules of each folder's links, as printable lines."""
    listed = {}
    targets = {}  # target name -> folder that builds it
    for folder in folders:
        path = os.path.join(root, folder.path, 'CMakeLists.txt')
        if os.path.exists(path):
            with open(path, encoding='utf-8') as f:
                listed[folder] = list(cmake_commands(f.read()))
            for command, arguments, _ in listed[folder]:
                if command != 'target_link_libraries' and arguments:
                    targets[arguments[0]] = folder
    found = []
    for folder, commands in listed.items():
        for command, arguments, number in commands:
            if command != 'target_link_libraries' or not arguments:
                continue
            for item in arguments[1:]:
                if item in LINK_KEYWORDS:
                    continue
                where = f'{folder.path}/CMakeLists.txt:{number}: {arguments[0]} links {item}'
                if folder.no_qt and re.match(r'Qt\d*::', item):
                    found.append(f'{where}: Qt in {folder.path}/, which is standard C++ only')
                elif item in targets and direction(folder, targets[item]):
                    found.append(f'{where}: {direction(folder, targets[item])}')
    return found


def check(root, table):
    folders = read_table(table)
    found = []
    for folder in folders:
        base = os.path.join(root, folder.path)
        for directory, subfolders, files in os.walk(base):
            subfolders.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_ENDINGS):
                    continue
                source = os.path.relpath(os.path.join(directory, name), root)
                if owner(folders, source) is not folder:
                    continue  # a sub-folder with its own line in the table
                with open(os.path.join(root, source), encoding='utf-8', errors='replace') as f:
                    found += problems_of(folders, root, source, f.read())
    return found + link_problems(folders, root)


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = argv[1]
    table = argv[2] if len(argv) == 3 else os.path.join(root, 'tools', 'layers.txt')
    found = check(root, table)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
