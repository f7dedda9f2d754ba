#!/usr/bin/env python3
"""Writes the three help texts that the Help menu opens as documents.

The sources are UTF-8 files in tools/help/; the program reads its help like any other
document, so the output is in the KS code (code page 949) with CR LF line ends:

    python3 tools/gen_help.py

Writes data/help/LumHelp.txt, data/help/Lumora.txt and data/help/Lum-Up.txt, relative to
the repository root. Stops with an error, writing nothing, when a character has no KS code,
when a line is wider than the page, or when a line holds a tab or another control character
(the viewer's tab width is a setting, so tabs would not line up).
"""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE_DIR = os.path.join(ROOT, "tools", "help")
TARGET_DIR = os.path.join(ROOT, "data", "help")

HELP_TEXTS = ("LumHelp.txt", "Lumora.txt", "Lum-Up.txt")

# A double-byte character takes two columns and a byte one, so the width of a line is
# its length in code page 949 bytes.
MAX_COLUMNS = 78


def encode_help(name, text):
    """The KS form of one help text with CR LF line ends, or a list of faults."""
    faults = []
    lines = []
    for number, line in enumerate(text.split("\n"), start=1):
        line = line.rstrip(" ")
        for char in line:
            if ord(char) < 0x20 or ord(char) == 0x7F:
                faults.append(f"{name}:{number}: control character U+{ord(char):04X}")
        try:
            raw = line.encode("cp949", errors="strict")
        except UnicodeEncodeError as error:
            bad = line[error.start:error.end]
            faults.append(f"{name}:{number}: no KS code for {bad!r} "
                          f"(U+{ord(bad[0]):04X}) at character {error.start + 1}")
            continue
        if len(raw) > MAX_COLUMNS:
            faults.append(f"{name}:{number}: {len(raw)} columns, at most {MAX_COLUMNS}")
        lines.append(raw)
    while lines and not lines[-1]:
        lines.pop()
    return b"".join(line + b"\r\n" for line in lines), faults


def main():
    outputs = {}
    faults = []
    for name in HELP_TEXTS:
        with open(os.path.join(SOURCE_DIR, name), encoding="utf-8") as source:
            text = source.read()
        if text.startswith("\ufeff"):
            text = text[1:]
        outputs[name], file_faults = encode_help(name, text.replace("\r\n", "\n"))
        faults += file_faults
    if faults:
        for fault in faults:
            print(fault, file=sys.stderr)
        print(f"gen_help.py: {len(faults)} fault(s); nothing written", file=sys.stderr)
        return 1
    os.makedirs(TARGET_DIR, exist_ok=True)
    for name, data in outputs.items():
        with open(os.path.join(TARGET_DIR, name), "wb") as target:
            target.write(data)
        line_count = data.count(b"\r\n")
        print(f"data/help/{name}: {line_count} lines, {len(data)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
