#!/usr/bin/env python3
"""Checks that every #include of the source tree points down the layers of tools/layers.txt.

Usage: check_layers.py SOURCE_ROOT [LAYER_TABLE]

Prints one line for each include that points up a layer, across to a sibling folder of the
same layer, into a folder the table does not know, or (in a no-qt folder) at a Qt header;
exits 1 when there is any, 0 when there is none.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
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
        if bracket == '<':
            if here.no_qt and re.match(r'Q[A-Za-z]|qt', target):
                found.append(f'{where}: a Qt header in {here.path}/, which is standard C++ only')
            continue
        if '/' not in target or os.path.exists(os.path.join(root, os.path.dirname(source), target)):
            continue  # beside the file: its own folder
        there = owner(folders, target)
        if there is None:
            found.append(f'{where}: not in any layer of the table')
        elif there is here:
            continue
        elif there.layer > here.layer:
            found.append(f'{where}: points up from {here.path}/ (layer {here.layer}) '
                         f'to {there.path}/ (layer {there.layer})')
        elif there.layer == here.layer:
            found.append(f'{where}: points across from {here.path}/ to its sibling {there.path}/')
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
    return found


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
