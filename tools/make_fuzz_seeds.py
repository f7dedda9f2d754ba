#!/usr/bin/env python3
"""Writes the real-file seeds of the fuzz targets into tests/fuzz/corpus/<target>/.

The seeds are files of each target's kind made from what the repository ships: the prose
corpus (tests/data/prose) saved in every legacy code, the bitmap fonts and the kanji table
of data/, the reading and caption fixtures. Hand-made seeds already in the corpus folders
stay; this script only (re)writes the files whose names begin with "real-".
"""
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
PROSE = ROOT / "tests/data/prose"
CORPUS = ROOT / "tests/fuzz/corpus"


def prose(name, lines=None):
    text = (PROSE / name).read_text(encoding="utf-8").splitlines()
    return text[:lines] if lines else text


def crlf(lines):
    return "\r\n".join(lines) + "\r\n"


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    # A file the folder already holds under another name is not written twice.
    if any(f.read_bytes() == data for f in folder.iterdir() if not f.name.startswith("real-")):
        return
    (folder / ("real-" + name)).write_bytes(data)


def documents():
    """Text documents in every code the loader meets."""
    ko, ja = prose("ko-apt.txt"), prose("ja-apt.txt")
    mixed = b"".join(line.encode("cp949" if i % 2 else "johab") + b"\r\n" for i, line in enumerate(prose("ko-sed.txt", 60)))
    return {
        "ks.txt": crlf(ko).encode("cp949"),
        "johab.txt": crlf(prose("ko-bash.txt")).encode("johab"),
        "sjis.txt": crlf(ja).encode("cp932"),
        "utf16.txt": b"\xff\xfe" + crlf(prose("ko-tar.txt", 80)).encode("utf-16-le"),
        "mixed.txt": mixed,
        "capture.txt": (ROOT / "tests/data/reading/capture.txt").read_bytes(),
        "capture_johab.txt": (ROOT / "tests/data/reading/capture_johab.txt").read_bytes(),
        "page.html": ("<html><head><title>apt</title></head><body>\r\n"
                      + "".join("<p>%s</p>\r\n" % line for line in prose("ko-dpkg.txt", 60))
                      + "</body></html>\r\n").encode("cp949"),
    }


def sami(lines):
    body = "".join("<SYNC Start=%d><P Class=KRCC>%s\r\n" % (1000 + 1500 * i, line) for i, line in enumerate(lines))
    return ("<SAMI>\r\n<HEAD>\r\n<TITLE>prose</TITLE>\r\n<STYLE TYPE=\"text/css\"><!--\r\n"
            ".KRCC { Name: Korean; lang: ko-KR; }\r\n--></STYLE>\r\n</HEAD>\r\n<BODY>\r\n"
            + body + "</BODY>\r\n</SAMI>\r\n").encode("cp949")


def implay(lines):
    """An IMPlay song: the 154-byte head with its signature and counts, records, 64-byte lines."""
    records = 3
    head = bytearray(154)
    head[0:11] = b"IMPlay Song"
    head[150:152] = records.to_bytes(2, "little")
    head[152:154] = len(lines).to_bytes(2, "little")
    body = b"".join(line.encode("cp949")[:62].ljust(64, b" ") for line in lines)
    return bytes(head) + bytes(5 * records) + body


def main():
    docs = documents()
    for name, data in docs.items():
        write("load", name, data)
        if name != "page.html":
            write("detect_convert", name, data[:8192])
    write("list_types", "ListType.Ini", (ROOT / "tests/data/reading/ListType.Ini").read_bytes())
    write("list_types", "capture.txt", docs["capture.txt"])
    write("strip_html", "page.html", docs["page.html"])

    write("caption_open", "prose.smi", sami(prose("ko-PackageKit.txt", 80)))
    write("caption_open", "prose.txt", crlf(prose("ko-git.txt", 80)).encode("cp949"))
    for fixture in (ROOT / "tests/data/caption").iterdir():
        write("caption_open", fixture.name, fixture.read_bytes())

    words = [w for line in prose("ko-grep.txt", 40) for w in line.split()][:20]
    write("find_history", "FindWord.his", crlf(words).encode("cp949"))
    bookmarks = "".join("Book%d=/home/user/문서/%s\x05%d\x05%s\r\r\n" % (i + 1, name, 100 * i, line)
                        for i, (name, line) in enumerate(zip(["apt.txt", "bash.txt", "tar.txt"] * 4,
                                                             prose("ko-wget.txt", 12))))
    write("bookmarks", "BookMark.bmk", bookmarks.encode("cp949"))
    write("implay", "song.imp", implay(prose("ko-shadow.txt", 40)))
    write("kanji_table", "Kanji.tbl", (ROOT / "data/Kanji.tbl").read_bytes())
    write("font_catalogue", "Font.ini", (ROOT / "data/Font.ini").read_bytes())

    # Bitmap fonts: the first byte picks the dot set (bit 0), the rest is the font file.
    fonts = {
        "half_width": ("Font/KCODING.ENG", "24dot/eng.e24"),
        "jamo": ("Font/KCODING.HAN", "24dot/Han.h24"),
        "special": ("Font/KCODING.SPC", "24dot/spc.s24"),
        "symbol": ("Font/KCODING.KSG", "24dot/ksg.k24"),
    }
    for role, (dots16, dots24) in fonts.items():
        write("bitmap_font_" + role, "16dot", b"\x00" + (ROOT / "data" / dots16).read_bytes())
        # Bit 1 pads a file that the fuzzer's length cut shortened back to its size.
        write("bitmap_font_" + role, "24dot", b"\x07" + (ROOT / "data" / dots24).read_bytes())


if __name__ == "__main__":
    main()
