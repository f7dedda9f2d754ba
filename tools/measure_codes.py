#!/usr/bin/env python3
"""Measures code detection and the Japanese "##" share on the prose corpus with the built
program, for docs/code-detection.md.

Every file of tests/data/prose (and its first two words, a short file) is saved in every
code its language has: UTF-8 with and without its mark, UTF-16LE and UTF-16BE with and
without their marks, and cp949 and Johab (Korean) or cp932 (Japanese). `lumora --info` tells
what each file is taken for. Then the Japanese files in cp932 are shown with `lumora --cat`
and the "##" that stand for characters the kanji table does not know are counted against
the non-ASCII characters of the text.

Last, UTF-16 without a mark on short texts: every pair of neighbouring words beyond ASCII
of each text (one blank between them, no line end; up to 10 a text), and each Japanese text
with 一 (U+4E00, whose UTF-16 holds a NUL) heading every line.

Usage: tools/measure_codes.py LUMORA [KANJI_TBL ...]
The detection runs once for each kanji table given (default: data/Kanji.tbl).
"""
import glob
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

UNICODE_FORMS = [("UTF-8", "utf-8", b""), ("UTF-8 with mark", "utf-8", b"\xef\xbb\xbf"),
                 ("UTF-16LE", "utf-16-le", b""), ("UTF-16LE with mark", "utf-16-le", b"\xff\xfe"),
                 ("UTF-16BE", "utf-16-be", b""), ("UTF-16BE with mark", "utf-16-be", b"\xfe\xff")]
ENCODING_OF = {"utf-8": "UTF-8", "utf-16-le": "UTF-16LE", "utf-16-be": "UTF-16BE"}
LEGACY_FORMS = {"ko": [("KS (cp949)", "cp949", 0), ("Johab", "johab", 1)], "ja": [("Shift-JIS (cp932)", "cp932", 4)]}
CODE_NAMES = {0: "KS", 1: "Johab", 2: "ASCII", 3: "Mix", 4: "Shift-JIS"}


def corpus():
    for path in sorted(glob.glob(os.path.join(ROOT, "tests", "data", "prose", "*.txt"))):
        text = open(path, encoding="utf-8").read()
        # A short file: the first two words that are not ASCII, as one line.
        short = " ".join([w for w in text.split() if any(ord(c) > 0x7F for c in w)][:2]) + "\n"
        language = os.path.basename(path)[:2]
        yield language, text
        yield language, short


def encodable_lines(text, codec):
    """The lines of a text that a code can hold (Johab lacks a few symbols of cp949)."""
    out = b""
    for line in text.splitlines(keepends=True):
        try:
            out += line.encode(codec)
        except UnicodeEncodeError:
            pass
    return out


def info(lumora, home, path):
    out = subprocess.run([lumora, "--info", path], env=dict(os.environ, LUMORA_HOME=home),
                         capture_output=True, text=True).stdout.split()
    return dict(field.split("=", 1) for field in out)


def taken_for(fields):
    if "encoding" in fields:
        return fields["encoding"]
    return CODE_NAMES.get(int(fields.get("code", -1)), "refused")


def detection(lumora, table, work):
    home = tempfile.mkdtemp(dir=work)
    if table:
        with open(table, "rb") as source, open(os.path.join(home, "Kanji.tbl"), "wb") as copy:
            copy.write(source.read())
    rows = {}
    path = os.path.join(work, "doc.txt")
    for language, text in corpus():
        forms = [(name, codec, bom, ENCODING_OF[codec]) for name, codec, bom in UNICODE_FORMS]
        forms += [(name, codec, b"", CODE_NAMES[code]) for name, codec, code in LEGACY_FORMS[language]]
        for name, codec, bom, right in forms:
            with open(path, "wb") as out:
                out.write(bom + encodable_lines(text, codec))
            got = taken_for(info(lumora, home, path))
            row = rows.setdefault(name, {"right": 0, "total": 0, "wrong": {}})
            row["total"] += 1
            if got == right:
                row["right"] += 1
            else:
                row["wrong"][got] = row["wrong"].get(got, 0) + 1
    return rows


def hash_share(lumora, table, work):
    home = tempfile.mkdtemp(dir=work)
    with open(table, "rb") as source, open(os.path.join(home, "Kanji.tbl"), "wb") as copy:
        copy.write(source.read())
    path = os.path.join(work, "ja.txt")
    marks = characters = 0
    for language, text in corpus():
        if language != "ja":
            continue
        with open(path, "wb") as out:
            out.write(text.encode("cp932"))
        shown = subprocess.run([lumora, "--cat", path], env=dict(os.environ, LUMORA_HOME=home),
                               capture_output=True).stdout.decode("utf-8")
        marks += shown.count("##") - text.count("##")
        characters += sum(1 for c in text if ord(c) > 0x7F)
    return marks, characters


def short_texts():
    for path in sorted(glob.glob(os.path.join(ROOT, "tests", "data", "prose", "*.txt"))):
        text = open(path, encoding="utf-8").read()
        language = os.path.basename(path)[:2]
        words = [w for w in text.split() if any(ord(c) > 0x7F for c in w)]
        for first, second in list(zip(words, words[1:]))[:10]:
            yield language, "pairs of words", first + " " + second
        if language == "ja":
            yield language, "一 heading every line", "".join("\u4e00" + line for line in text.splitlines(True))


def utf16_short(lumora, work):
    home = tempfile.mkdtemp(dir=work)
    path = os.path.join(work, "short.txt")
    rows = {}
    for language, kind, text in short_texts():
        for codec in ("utf-16-le", "utf-16-be"):
            data = text.encode(codec)
            with open(path, "wb") as out:
                out.write(data)
            got = taken_for(info(lumora, home, path))
            key = ("Korean" if language == "ko" else "Japanese", kind, ENCODING_OF[codec])
            row = rows.setdefault(key, {"right": 0, "total": 0, "bytes": set()})
            row["total"] += 1
            row["right"] += got == ENCODING_OF[codec]
            row["bytes"].add(len(data))
    return rows


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    lumora = sys.argv[1]
    tables = sys.argv[2:] or [os.path.join(ROOT, "data", "Kanji.tbl")]
    with tempfile.TemporaryDirectory() as work:
        for table in tables:
            print(f"## Detection with {table}\n")
            print("| File saved in | Right / total | Taken instead for |")
            print("|---|---|---|")
            for name, row in detection(lumora, table, work).items():
                wrong = ", ".join(f"{got} {count}" for got, count in sorted(row["wrong"].items())) or "—"
                print(f"| {name} | {row['right']} / {row['total']} | {wrong} |")
            marks, characters = hash_share(lumora, table, work)
            print(f"\nJapanese prose in cp932: {marks} of {characters} non-ASCII characters show as \"##\" "
                  f"({100.0 * marks / characters:.2f} %)\n")
        print("## UTF-16 without a mark, short texts\n")
        print("| Texts | Saved in | Bytes | Right / total |")
        print("|---|---|---|---|")
        for (language, kind, form), row in utf16_short(lumora, work).items():
            sizes = f"{min(row['bytes'])}–{max(row['bytes'])}"
            print(f"| {language}, {kind} | {form} | {sizes} | {row['right']} / {row['total']} |")


if __name__ == "__main__":
    main()
