#!/usr/bin/env python3
"""Builds the prose corpus of the tests from Debian's Korean and Japanese translation catalogues.

Each file holds the translated messages of one catalogue (UTF-8, LF), only lines that the legacy
code of the language can hold (cp949 for Korean, cp932 for Japanese), so that every test can save
the same prose in every code. Run once; the output is committed under tests/data/prose/.
Usage: tools/make_prose_corpus.py [OUT_DIR]
"""
import gettext
import os
import sys

CATALOGUES = ["apt", "bash", "coreutils", "dpkg", "findutils", "grep", "gettext-tools", "git",
              "glib20", "gtk20", "Linux-PAM", "PackageKit", "adduser", "avahi", "sed", "tar",
              "diffutils", "wget", "e2fsprogs", "util-linux", "shadow", "debconf", "gnupg2"]
LANGUAGES = {"ko": "cp949", "ja": "cp932"}
FILES_PER_LANGUAGE = 20
BYTES_PER_FILE = 6000


def messages(path):
    with open(path, "rb") as f:
        catalog = gettext.GNUTranslations(f)._catalog
    for key in sorted(catalog, key=str):
        if not key:
            continue  # the header
        text = catalog[key]
        for line in text.replace("\t", " ").splitlines():
            line = line.rstrip()
            if line and any(ord(c) > 0x7F for c in line):
                yield line


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "tests", "data", "prose")
    os.makedirs(out, exist_ok=True)
    for language, legacy in LANGUAGES.items():
        written = 0
        for name in CATALOGUES:
            path = f"/usr/share/locale/{language}/LC_MESSAGES/{name}.mo"
            if not os.path.exists(path) or written == FILES_PER_LANGUAGE:
                continue
            lines, size, seen = [], 0, set()
            for line in messages(path):
                try:
                    line.encode(legacy)
                except UnicodeEncodeError:
                    continue
                if line in seen:
                    continue
                seen.add(line)
                lines.append(line)
                size += len(line.encode()) + 1
                if size > BYTES_PER_FILE:
                    break
            if len(lines) < 10:
                continue
            with open(os.path.join(out, f"{language}-{name}.txt"), "w", encoding="utf-8", newline="\n") as f:
                f.write("\n".join(lines) + "\n")
            written += 1
        print(f"{language}: {written} files")


if __name__ == "__main__":
    main()
