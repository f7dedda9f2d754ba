#!/usr/bin/env python3
"""Generates the alternative 16-dot bitmap font sets of data/Font/ and their catalogue.

    python3 tools/gen_font_sets.py

Each set is four files named after its source font, one per kind: ".HAN" (jamo layout 8, 4, 4
with blanks), ".ENG" (256 half-width glyphs), ".KSG" (1,053 symbols), ".SPC" (128 special
glyphs). The glyph code and the character sets are those of tools/gen_bitmap_fonts.py; the
TrueType fonts are rasterised at 16 pixels through the system's FreeType library, and a
character a font lacks comes from GNU Unifont. Sources (Debian packages):

    UNIDEJA   GNU Unifont's Hangul (unifont) with DejaVu Sans Mono's Latin (fonts-dejavu-core)

The Hangul of a set must be a font drawn from jamo: an outline font's syllables cannot be cut
into the jamo sets without losing strokes or drawing two syllables alike, so none is offered.

Writes data/Font/*.HAN|ENG|KSG|SPC and data/Font.ini (entries in upper case, "Default" first,
as the program's own font search writes them).
"""

import os

import gen_bitmap_fonts as fonts

DEJAVU_MONO = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
KINDS = [("HanFont", ".HAN"), ("EngFont", ".ENG"), ("KgrFont", ".KSG"), ("SpcFont", ".SPC")]


class WithFallback:
    """Glyphs of `first`, else of `second`."""

    def __init__(self, first, second):
        self.first, self.second = first, second

    def cell(self, char, width):
        return self.first.cell(char, width) or self.second.cell(char, width)


def font_set(hangul, latin, symbols):
    sets = fonts.refine_jamo_sets(hangul, 16, 16, fonts.jamo_sets(hangul, 16, 16))
    print("  composition differs from the source by %d pixels" % fonts.compose_error(hangul, 16, 16, sets))
    files = [fonts.jamo_file(sets, 16),
             fonts.render(latin, fonts.half_width_chars(), 8, 16),
             fonts.render(symbols, fonts.symbol_chars(), 16, 16),
             fonts.render(symbols, fonts.special_chars(), 16, 16)]
    assert [len(f) for f in files] == [11520, 4096, 33696, 4096]
    return files


def main():
    unifont = fonts.Unifont(fonts.UNIFONT)
    dejavu = fonts.TrueType(DEJAVU_MONO, 16)

    sets = {}
    print("UNIDEJA")
    sets["UNIDEJA"] = font_set(unifont, fonts.WithBoxDrawing(WithFallback(dejavu, unifont), 1),
                               fonts.WithBoxDrawing(unifont, 1))

    for name, files in sets.items():
        for (_, extension), data in zip(KINDS, files):
            fonts.write(os.path.join("data", "Font", name + extension), data)

    names = sorted(sets)
    lines = []
    for section, extension in KINDS:
        entries = ["Default"] + [name + extension for name in names]
        lines.append("[%s]" % section)
        lines.append("FontCount=%d" % len(entries))
        lines += ["Font%d=%s" % (i + 1, entry) for i, entry in enumerate(entries)]
        lines.append("")
    fonts.write("data/Font.ini", "\r\n".join(lines).encode("ascii"))


if __name__ == "__main__":
    main()
