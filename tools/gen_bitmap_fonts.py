#!/usr/bin/env python3
"""Generates the bitmap fonts: the built-in 16-dot set and the font files under data/.

    python3 tools/gen_bitmap_fonts.py

Reads GNU Unifont (/usr/share/unifont/unifont.hex and unifont_jp.hex, Debian package
`unifont`) for the 16-dot glyphs and the Hangul of both sets, and rasterises UnDotum (Debian
package `fonts-unfonts-core`) through the system's FreeType library (libfreetype6, present with
any desktop) for the other 24-dot glyphs; box-drawing characters are drawn from their Unicode
names. Nothing else is needed beyond Python's standard library. Writes, relative to the
repository root:

    engine/generated/bitmap_font_16.inc   built-in jamo (8, 4, 4 with blanks), half-width,
                                          symbol and special sets, the 17 kept kanji
    data/Hanja.fnt                        16-dot Hanja
    data/24dot/Han.h24 eng.e24 ksg.k24 spc.s24 Hanja.j24   the 24-dot set
    engine/generated/box_drawing_arms.inc the box-drawing lines of the window-font drawing

Every glyph: rows from top to bottom, most significant bit leftmost, a set bit is ink.
"""

import ctypes
import ctypes.util
import os
import sys
import unicodedata

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
UNIFONT = "/usr/share/unifont/unifont.hex"
UNIFONT_JP = "/usr/share/unifont/unifont_jp.hex"
TRUETYPE = "/usr/share/fonts/truetype/unfonts-core/UnDotum.ttf"

# Jamo layout 8, 4, 4: set-selection rows A..F, indexed by jamo index 0..21.
ROW_A = [1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 3, 3, 1, 2, 4, 4, 4, 2, 1, 3, 0]
ROW_B = [6, 5, 5, 5, 5, 5, 5, 5, 5, 6, 7, 7, 7, 6, 6, 7, 7, 7, 6, 6, 7, 5]
ROW_C = [1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1]
ROW_D = [3, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 3, 3, 3]
ROW_F = [3, 0, 2, 0, 2, 1, 2, 1, 2, 3, 0, 2, 1, 3, 3, 1, 2, 1, 3, 3, 1, 1]
INITIALS, MEDIALS, FINALS = 19, 21, 27

SYMBOL_COUNT = 1053
HANJA_COUNT = 4888
KEPT_KANJI = [0x89B5, 0x8A64, 0x8B5D, 0x8D9E, 0x8DE7, 0x919B, 0x91EA, 0x9394, 0x93AD,
              0x93EA, 0x93F3, 0x95BB, 0x95DC, 0x96B9, 0x96E6, 0x97C1, 0x9867]

# KS code shown by each entry of the special area D4 80..D4 FF (0 = none).
SPECIAL_KS = [
    0xA1D8, 0xA1D9, 0xA1DA, 0xA2BE, 0xA1DF, 0xA2C0, 0xA2BC, 0xA1DC, 0xA1E0, 0xA1DB, 0xA1E1, 0xA1CE, 0xA1CF, 0xA2DC, 0xA2DD, 0xA2B4,
    0xA2BA, 0xA2B8, 0xA2D5, 0xA3A1, 0xA2D2, 0xA1D7, 0xA1AA, 0xA2D9, 0xA1E8, 0xA1E9, 0xA1E6, 0xA1E7, 0xA1D0, 0xA1EA, 0xA1E3, 0xA1E5,
    0xECED, 0xEAC5, 0xFBFD, 0xE2A9, 0xD9CA, 0xD0DD, 0xF7CF, 0xD2B4, 0xA2CF, 0xA1B8, 0xA1B9, 0xA8F6, 0xA8F9, 0xA3DF, 0xA1AD, 0xA1C5,
    0xA2C6, 0xA2C7, 0xA2C8, 0xA6A2, 0xA6A9, 0xA6BE, 0xA6B9, 0xA6C1, 0xA6C2, 0xA6B4, 0xA6AD, 0xA6AF, 0xA6B0, 0xA6C3, 0xA6C4, 0xA6A4,
    0xA6A6, 0xA6AA, 0xA6A8, 0xA6A7, 0xA6A1, 0xA6AB, 0xA6BC, 0xA6B7, 0xA6B1, 0xA6AE, 0xA6B5, 0xA6B3, 0xA6B2, 0xA6AC, 0xA6B6, 0xA6BA,
    0xA6BF, 0xA6B8, 0xA6BD, 0xA6C5, 0xA6C6, 0xA6C8, 0xA6C7, 0xA6C0, 0xA6BB, 0xA6A5, 0xA6A3, 0xA2C3, 0xA2C9, 0xA2CA, 0xA2CB, 0xA2CC,
    0xA5E1, 0xA9AC, 0xA5C3, 0xA5F0, 0xA5D2, 0xA5F2, 0xA5EC, 0xA5F3, 0xA5D5, 0xA5E8, 0xA7D9, 0xA5E4, 0xA1C4, 0xA9AA, 0xA1F4, 0xA1FB,
    0xA1D5, 0xA1BE, 0xA1C3, 0xA1C2, 0xA1F2, 0xA1F3, 0xA1C0, 0xA2CD, 0xA1A3, 0xA1A4, 0xA1E7, 0xA1EE, 0xA9FA, 0xA9F7, 0x0000, 0x0000,
]
# Special entry 0 and 127 are the program's own images (127 has no KS counterpart).
SPECIAL_OWN_MARK = 0x2756  # black diamond minus white X

# Half-width bytes 0x80..0xFF show the DOS code page 437; 0x00..0x1F and 0x7F stay blank.
HALF_WIDTH_HIGH_CODEC = "cp437"


# ---------------------------------------------------------------- glyph sources

class Unifont:
    """GNU Unifont glyphs: code point -> (width, rows as integers)."""

    height = 16

    def __init__(self, path):
        self.glyphs = {}
        with open(path, encoding="ascii") as hexfile:
            for line in hexfile:
                code, _, bits = line.strip().partition(":")
                width = len(bits) // 4  # 32 hex digits: 8 wide, 64: 16 wide
                rows = [int(bits[i:i + width // 4], 16) for i in range(0, len(bits), width // 4)]
                self.glyphs[int(code, 16)] = (width, rows)

    def cell(self, char, width):
        """The glyph of a character in a 16-high cell of the given width; None when missing."""
        glyph = self.glyphs.get(ord(char))
        if glyph is None:
            return None
        own, rows = glyph
        if own > width:
            return None
        shift = (width - own) // 2  # centred, left columns first
        return [row << (width - own - shift) for row in rows]


class TrueType:
    """A TrueType font rasterised in one bit per pixel by the system's FreeType library."""

    class Bitmap(ctypes.Structure):
        _fields_ = [("rows", ctypes.c_uint), ("width", ctypes.c_uint), ("pitch", ctypes.c_int),
                    ("buffer", ctypes.POINTER(ctypes.c_ubyte)), ("num_grays", ctypes.c_ushort),
                    ("pixel_mode", ctypes.c_ubyte), ("palette_mode", ctypes.c_ubyte),
                    ("palette", ctypes.c_void_p)]

    class GlyphSlot(ctypes.Structure):
        pass

    GlyphSlot._fields_ = [("library", ctypes.c_void_p), ("face", ctypes.c_void_p),
                          ("next", ctypes.c_void_p), ("glyph_index", ctypes.c_uint),
                          ("generic", ctypes.c_void_p * 2), ("metrics", ctypes.c_long * 8),
                          ("linearHoriAdvance", ctypes.c_long), ("linearVertAdvance", ctypes.c_long),
                          ("advance", ctypes.c_long * 2), ("format", ctypes.c_uint),
                          ("bitmap", Bitmap), ("bitmap_left", ctypes.c_int), ("bitmap_top", ctypes.c_int)]

    class Face(ctypes.Structure):
        pass

    Face._fields_ = [("num_faces", ctypes.c_long), ("face_index", ctypes.c_long),
                     ("face_flags", ctypes.c_long), ("style_flags", ctypes.c_long),
                     ("num_glyphs", ctypes.c_long), ("family_name", ctypes.c_char_p),
                     ("style_name", ctypes.c_char_p), ("num_fixed_sizes", ctypes.c_int),
                     ("available_sizes", ctypes.c_void_p), ("num_charmaps", ctypes.c_int),
                     ("charmaps", ctypes.c_void_p), ("generic", ctypes.c_void_p * 2),
                     ("bbox", ctypes.c_long * 4), ("units_per_EM", ctypes.c_ushort),
                     ("ascender", ctypes.c_short), ("descender", ctypes.c_short),
                     ("height", ctypes.c_short), ("max_advance_width", ctypes.c_short),
                     ("max_advance_height", ctypes.c_short), ("underline_position", ctypes.c_short),
                     ("underline_thickness", ctypes.c_short),
                     ("glyph", ctypes.POINTER(GlyphSlot))]

    LOAD_RENDER = 0x4
    LOAD_NO_HINTING = 0x2

    def __init__(self, path, height):
        name = ctypes.util.find_library("freetype") or "libfreetype.so.6"
        self.ft = ctypes.CDLL(name)
        self.library = ctypes.c_void_p()
        face = ctypes.POINTER(TrueType.Face)()
        if self.ft.FT_Init_FreeType(ctypes.byref(self.library)) or \
           self.ft.FT_New_Face(self.library, path.encode(), 0, ctypes.byref(face)):
            sys.exit("FreeType cannot open " + path)
        self.face = face
        self.height = height
        self.ft.FT_Set_Pixel_Sizes(face, 0, height)
        record = face.contents
        self.baseline = round(height * record.ascender / (record.ascender - record.descender))

    def cell(self, char, width):
        """The glyph of a character in a cell of the given width and the font's height."""
        ft, face = self.ft, self.face
        if ft.FT_Get_Char_Index(face, ord(char)) == 0:
            return None
        # Grey rendering thresholded at half: steadier strokes than the unhinted mono mode.
        if ft.FT_Load_Char(face, ord(char), self.LOAD_RENDER | self.LOAD_NO_HINTING):
            return None
        slot = face.contents.glyph.contents
        bitmap = slot.bitmap
        advance = slot.advance[0] >> 6
        left = slot.bitmap_left + (width - max(advance, bitmap.width)) // 2 \
            if advance <= width else (width - bitmap.width) // 2
        top = self.baseline - slot.bitmap_top
        rows = [0] * self.height
        for y in range(bitmap.rows):
            cy = top + y
            if not 0 <= cy < self.height:
                continue
            for x in range(bitmap.width):
                cx = left + x
                if 0 <= cx < width and bitmap.buffer[y * bitmap.pitch + x] >= 128:
                    rows[cy] |= 1 << (width - 1 - cx)
        return rows


# ---------------------------------------------------------------- box drawing

BOX_WEIGHTS = {"LIGHT": 1, "SINGLE": 1, "HEAVY": 2, "DOUBLE": 3}
BOX_DIRECTIONS = {"UP": (0,), "RIGHT": (1,), "DOWN": (2,), "LEFT": (3,), "VERTICAL": (0, 2),
                  "HORIZONTAL": (1, 3)}


def box_arms(char):
    """The arms of a box-drawing character as weights (0 none, 1 light, 2 heavy, 3 double)
    up, right, down, left, read from its Unicode name; None for dashes and diagonals, which
    are left to the fonts."""
    if not 0x2500 <= ord(char) <= 0x257F:
        return None
    name = unicodedata.name(char)[len("BOX DRAWINGS "):].replace("ARC ", "")
    if "DASH" in name or "DIAGONAL" in name:
        return None
    arms = [0] * 4
    groups = []
    for group in name.split(" AND "):
        words = group.split()
        weight = next((BOX_WEIGHTS[w] for w in words if w in BOX_WEIGHTS), None)
        groups.append((weight, [d for w in words for d in BOX_DIRECTIONS.get(w, ())]))
    for weight, directions in groups:
        for direction in directions:
            arms[direction] = weight or groups[0][0]  # "LIGHT DOWN AND RIGHT": one weight for all
    return arms


def box_offsets(weight, thickness):
    """Offsets from the cell's centre line that an arm of the weight covers."""
    if weight == 1:
        return range(-(thickness // 2), thickness - thickness // 2)
    if weight == 2:
        return range(-thickness, thickness)
    if weight == 3:
        return list(range(-2 * thickness, -thickness)) + list(range(thickness, 2 * thickness))
    return range(0)


def box_cell(char, width, height, thickness):
    """A box-drawing glyph whose lines run to the cell's edges, so that neighbouring cells join
    as the DOS fonts drew them; None for other characters."""
    arms = box_arms(char)
    if arms is None:
        return None
    cx, cy = width // 2, height // 2
    used = [o for weight in arms for o in box_offsets(weight, thickness)]
    low, high = min(used), max(used) + 1  # the centre square every arm reaches into
    pixels = set()
    for direction, weight in enumerate(arms):
        for offset in box_offsets(weight, thickness):
            if direction == 0:
                pixels.update((cx + offset, y) for y in range(0, cy + high))
            elif direction == 2:
                pixels.update((cx + offset, y) for y in range(cy + low, height))
            elif direction == 1:
                pixels.update((x, cy + offset) for x in range(cx + low, width))
            else:
                pixels.update((x, cy + offset) for x in range(0, cx + high))
    rows = [0] * height
    for x, y in pixels:
        if 0 <= x < width and 0 <= y < height:
            rows[y] |= 1 << (width - 1 - x)
    return rows


class WithBoxDrawing:
    """Box-drawing characters drawn to the cell's edges, every other character from `source`."""

    def __init__(self, source, thickness):
        self.source, self.thickness = source, thickness

    def cell(self, char, width):
        height = self.source.height if hasattr(self.source, "height") else 16
        return box_cell(char, width, height, self.thickness) or self.source.cell(char, width)


class EnlargedBold:
    """Glyphs of `source` (cells `height` high) enlarged to `new_height` with enlarge_bold."""

    def __init__(self, source, height, new_height):
        self.source, self.old_height, self.height = source, height, new_height

    def cell(self, char, width):
        old_width = width * self.old_height // self.height
        rows = self.source.cell(char, old_width)
        return enlarge_bold(rows, old_width, self.old_height, width, self.height) if rows else None


def box_arms_table():
    """The arms of U+2500..U+257F for the program's window-font drawing, one byte each: two
    bits a direction (up lowest, then right, down, left); 0 for characters left to the font
    (every line character has an arm; 0xFF is the all-double cross)."""
    table = []
    for code in range(0x2500, 0x2580):
        arms = box_arms(chr(code))
        table.append(0 if arms is None else sum(w << (2 * d) for d, w in enumerate(arms)))
    return table


# ---------------------------------------------------------------- Hangul jamo sets

def syllable(ci, vi, fi):
    return chr(0xAC00 + ((ci - 1) * 21 + vi - 1) * 28 + fi)


def common(glyphs):
    """The pixels set in all of the glyphs."""
    glyphs = list(glyphs)
    need = len(glyphs)
    result = []
    for rows in zip(*glyphs):
        row = 0
        bits = 0
        for value in rows:
            bits |= value
        while bits:
            bit = bits & -bits
            if sum(1 for value in rows if value & bit) >= need:
                row |= bit
            bits ^= bit
        result.append(row)
    return result


def minus(rows, other):
    return [a & ~b for a, b in zip(rows, other)]


def jamo_sets(source, width, height):
    """Splits the font's syllables into the jamo glyph sets of layout 8, 4, 4.

    Where the syllables are drawn from parts (Unifont), a part is what all syllables sharing
    it have in common: the medial is what every initial leaves, the initial what the medial
    leaves, the final what all finals of an initial and medial do not share
    (refine_jamo_sets then fits them to the font's syllables)."""
    blank = [0] * height
    cache = {}

    def glyph(ci, vi, fi):
        key = (ci, vi, fi)
        if key not in cache:
            cache[key] = source.cell(syllable(ci, vi, fi), width) or blank
        return cache[key]

    others = [c for c in range(1, INITIALS + 1) if ROW_C[c] == 1]  # not the ㄱ/ㅋ class
    finals = range(1, FINALS + 1)

    def steady(ci, vi):
        # What the finals leave of a syllable: its initial and medial.
        return common(glyph(ci, vi, f) for f in finals)

    def medial(vi, with_final):
        if with_final:
            return common(steady(c, vi) for c in others)
        return common(glyph(c, vi, 0) for c in others)

    def initial(ci, vi, with_final):
        base = steady(ci, vi) if with_final else glyph(ci, vi, 0)
        return minus(base, medial(vi, with_final))

    def final(fi, vi):
        return common(minus(glyph(c, vi, fi), steady(c, vi)) for c in range(1, INITIALS + 1))

    def first_vowel(row, value):
        return next(v for v in range(1, MEDIALS + 1) if row[v] == value)

    initial_sets = []
    for value in range(8):
        with_final = value >= 5
        vi = first_vowel(ROW_B if with_final else ROW_A, value)
        initial_sets.append([blank] + [initial(c, vi, with_final) for c in range(1, INITIALS + 1)])
    medial_sets = []
    for value in range(4):
        with_final = value >= 2
        medial_sets.append([blank] + [medial(v, with_final) for v in range(1, MEDIALS + 1)])
    final_sets = []
    for value in range(4):
        vi = first_vowel(ROW_F, value)
        final_sets.append([blank] + [final(f, vi) for f in finals])
    return initial_sets, medial_sets, final_sets


def syllable_parts(ci, vi, fi):
    """The jamo glyphs a syllable is composed of: (part, set, index), part 0 initial, 1 medial,
    2 final."""
    has = 1 if fi else 0
    parts = [(0, (ROW_B if has else ROW_A)[vi], ci), (1, (ROW_D if has else ROW_C)[ci], vi)]
    if has:
        parts.append((2, ROW_F[vi], fi))
    return parts


def refine_jamo_sets(source, width, height, sets, rounds=8):
    """Improves the jamo glyphs so that the composed syllables come closer to the font's own.

    The parts taken from shared pixels are a start; but a font's syllables need not fit the
    layout's sets exactly (where two medials share an initial set, the font may place the
    initial differently for each), and then a part either misses pixels or carries pixels of
    another part. Each round replaces every glyph by the candidate that makes the fewest
    wrong pixels over all syllables that use it: its present form, what each of those
    syllables leaves when the other parts are taken away, or the pixels that a clear majority
    (two to one) of those syllables want. A candidate is a whole shape, so a glyph never
    becomes a blend of two placements."""
    parts = [[list(glyph_set) for glyph_set in part] for part in sets]
    blank = [0] * height
    uses = {}
    for ci in range(1, INITIALS + 1):
        for vi in range(1, MEDIALS + 1):
            for fi in range(FINALS + 1):
                real = source.cell(syllable(ci, vi, fi), width) or blank
                keys = syllable_parts(ci, vi, fi)
                for key in keys:
                    uses.setdefault(key, []).append((real, [k for k in keys if k != key]))

    def glyph(key):
        return parts[key[0]][key[1]][key[2]]

    def covered(others, r):
        row = 0
        for other in others:
            row |= glyph(other)[r]
        return row

    def wrong(key, candidate):
        return sum(bin((candidate[r] | covered(others, r)) ^ real[r]).count("1")
                   for real, others in uses[key] for r in range(height))

    full = (1 << width) - 1
    for _ in range(rounds):
        changed = 0
        for key in sorted(uses):
            current = tuple(glyph(key))
            candidates = {current}
            want = [[0] * width for _ in range(height)]
            refuse = [[0] * width for _ in range(height)]
            for real, others in uses[key]:
                leaves = []
                for r in range(height):
                    free = full & ~covered(others, r)
                    leaves.append(real[r] & free)
                    for counts, bits in ((want, real[r] & free), (refuse, free & ~real[r])):
                        while bits:
                            bit = bits & -bits
                            counts[r][bit.bit_length() - 1] += 1
                            bits ^= bit
                candidates.add(tuple(leaves))
            candidates.add(tuple(sum(1 << b for b in range(width) if want[r][b] and want[r][b] >= 2 * refuse[r][b])
                                 for r in range(height)))
            best = min(candidates, key=lambda c: (wrong(key, c), c != current, c))
            if best != current:
                parts[key[0]][key[1]][key[2]] = list(best)
                changed += 1
        if not changed:
            break
    return parts


def enlarge_bold(rows, width, height, new_width, new_height):
    """Enlarges a glyph by less than two, each pixel becoming a two-by-two block at its scaled
    place: every stroke keeps a width of two pixels and every gap at least one, and an OR of
    enlarged parts is the enlarged OR, so jamo still compose exactly."""
    out = [0] * new_height
    for y, row in enumerate(rows):
        for x in range(width):
            if row >> (width - 1 - x) & 1:
                nx, ny = x * new_width // width, y * new_height // height
                for dy in (0, 1):
                    if ny + dy < new_height:
                        for dx in (0, 1):
                            if nx + dx < new_width:
                                out[ny + dy] |= 1 << (new_width - 1 - nx - dx)
    return out


def compose_error(source, width, height, sets):
    """Pixels by which the composed syllables differ from the font's own (a quality figure)."""
    wrong = 0
    for ci in range(1, INITIALS + 1):
        for vi in range(1, MEDIALS + 1):
            for fi in range(FINALS + 1):
                composed = [0] * height
                for part, glyph_set, index in syllable_parts(ci, vi, fi):
                    composed = [a | b for a, b in zip(composed, sets[part][glyph_set][index])]
                real = source.cell(syllable(ci, vi, fi), width) or [0] * height
                wrong += sum(bin(a ^ b).count("1") for a, b in zip(composed, real))
    return wrong


# ---------------------------------------------------------------- character sets

def decode(code, codec):
    try:
        text = bytes([code >> 8, code & 0xFF]).decode(codec)
    except UnicodeDecodeError:
        return None
    return text if len(text) == 1 else None


def symbol_index(lead, trail):
    low = 0x31 <= trail <= 0x7E
    if lead == 0xD9:
        return trail - 0x31 if 0x32 <= trail <= 0x7E else trail - 0x43
    if lead == 0xDE:
        if low:
            return trail + 829
        high_ranges = (0x91 <= trail <= 0x98 or 0xA1 <= trail <= 0xC1 or 0xD1 <= trail <= 0xF1)
        return trail + 811 if high_ranges else None
    offsets = {0xDA: (114, 96), 0xDB: (302, 284), 0xDC: (464, 446), 0xDD: (652, 634)}
    return trail + offsets[lead][0 if low else 1]


def symbol_chars():
    table = {}
    for lead in range(0xD9, 0xDF):
        for trail in list(range(0x31, 0x7F)) + list(range(0x91, 0xFF)):
            index = symbol_index(lead, trail)
            # Unused codes at the end of a lead overlap the next lead's glyphs: the later wins.
            if index is not None and 0 <= index < SYMBOL_COUNT:
                table[index] = decode(lead << 8 | trail, "johab")
    return [table.get(i) for i in range(SYMBOL_COUNT)]


def hanja_chars():
    return [decode((0xCA + i // 94) << 8 | (0xA1 + i % 94), "cp949") for i in range(HANJA_COUNT)]


def half_width_chars():
    chars = [None] * 256
    for byte in range(0x20, 0x7F):
        chars[byte] = chr(byte)
    for byte in range(0x80, 0x100):
        chars[byte] = bytes([byte]).decode(HALF_WIDTH_HIGH_CODEC)
    return chars


def special_chars():
    chars = [decode(code, "cp949") if code else None for code in SPECIAL_KS]
    chars[127] = chr(SPECIAL_OWN_MARK)
    return chars


def kanji_chars():
    return [decode(code, "cp932") for code in KEPT_KANJI]


# ---------------------------------------------------------------- output

def glyph_bytes(rows, width):
    """Rows of a glyph as bytes: whole bytes per row, padding bits low and clear."""
    row_bytes = (width + 7) // 8
    pad = row_bytes * 8 - width
    out = bytearray()
    for row in rows:
        out += (row << pad).to_bytes(row_bytes, "big")
    return bytes(out)


def render(source, chars, width, height, fallback=None):
    out = bytearray()
    for char in chars:
        rows = source.cell(char, width) if char else None
        if rows is None and fallback is not None and char:
            rows = fallback(char)
        out += glyph_bytes(rows or [0] * height, width)
    return bytes(out)


def jamo_file(sets, width):
    out = bytearray()
    for part in sets:
        for glyph_set in part:
            for rows in glyph_set:
                out += glyph_bytes(rows, width)
    return bytes(out)


def inc_array(name, comment, data, per_line):
    """One hex string per glyph (single literals would pass the length compilers must take)."""
    lines = ["// " + comment, "static const char* const %s[] = {" % name]
    lines += ['    "%s",' % data[i:i + per_line].hex().upper() for i in range(0, len(data), per_line)]
    return lines + ["};", ""]


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    mode = "w" if isinstance(data, str) else "wb"
    with open(full, mode) as out:
        out.write(data)
    print("wrote %s (%d bytes)" % (path, len(data)))


def main():
    unifont = Unifont(UNIFONT)
    unifont_jp = Unifont(UNIFONT_JP)
    truetype = TrueType(TRUETYPE, 24)

    def wide16(char):
        return unifont.cell(char, 16)

    # The 16-dot set: GNU Unifont, with box drawing that joins across cells.
    unifont_boxes = WithBoxDrawing(unifont, 1)
    sets16 = refine_jamo_sets(unifont, 16, 16, jamo_sets(unifont, 16, 16))
    print("16-dot composition differs from Unifont by %d pixels" % compose_error(unifont, 16, 16, sets16))
    jamo16 = jamo_file(sets16, 16)
    half16 = render(unifont_boxes, half_width_chars(), 8, 16)
    symbols16 = render(unifont_boxes, symbol_chars(), 16, 16)
    special16 = render(unifont_boxes, special_chars(), 16, 16)
    kanji16 = render(unifont_jp, kanji_chars(), 16, 16, fallback=wide16)
    assert (len(jamo16), len(half16), len(symbols16), len(special16)) == (11520, 4096, 33696, 4096)

    lines = ["// Generated by tools/gen_bitmap_fonts.py from GNU Unifont (see data/FONT-LICENSES.txt).",
             "// Do not edit. Hex text of the glyph bytes, one string a glyph; a set bit is ink.", ""]
    lines += inc_array("kBuiltinJamo", "Jamo sets of layout 8, 4, 4 with blank glyphs (11,520 bytes).", jamo16, 32)
    lines += inc_array("kBuiltinHalfWidth", "256 half-width glyphs of 8 x 16.", half16, 16)
    lines += inc_array("kBuiltinSymbols", "1,053 symbol glyphs.", symbols16, 32)
    lines += inc_array("kBuiltinSpecial", "128 special glyphs; 0 and 127 are the program's own.", special16, 32)
    lines += inc_array("kBuiltinKanji", "17 kanji glyphs of 16 x 16, in the code order of the kept kanji.", kanji16, 32)
    write("engine/generated/bitmap_font_16.inc", "\n".join(lines))
    write("data/Hanja.fnt", render(unifont, hanja_chars(), 16, 16))
    write("engine/generated/box_drawing_arms.inc", "\n".join([
        "// Generated by tools/gen_bitmap_fonts.py from the Unicode names of U+2500..U+257F. Do not edit.",
        "// Two bits a direction (up lowest, then right, down, left): 0 none, 1 light, 2 heavy,",
        "// 3 double; 0: a dash or diagonal, drawn by the font.",
        "static constexpr unsigned char kBoxDrawingArms[128] = {"] +
        ["    %s," % ", ".join("0x%02X" % v for v in box_arms_table()[i:i + 16]) for i in range(0, 128, 16)] +
        ["};", ""]))

    # The 24-dot set. An outline font's syllables cannot be cut into the layout's jamo sets
    # without losing or mixing strokes (its parts move with every neighbour), so the Hangul
    # is the 16-dot set enlarged, which composes as exactly; the other characters are UnDotum.
    def enlarged(width, new_width):
        def glyph(char):
            rows = unifont.cell(char, width)
            return scale(rows, width, 16, new_width, 24) if rows else None
        return glyph

    wide24 = enlarged(16, 24)
    truetype_boxes = WithBoxDrawing(truetype, 2)
    sets24 = [[[enlarge_bold(rows, 16, 16, 24, 24) for rows in glyph_set] for glyph_set in part] for part in sets16]
    write("data/24dot/Han.h24", jamo_file(sets24, 24))
    # Half-width letters of an outline font lose strokes in 12 pixels (m, M, w), so they are
    # the 16-dot ones enlarged like the Hangul.
    write("data/24dot/eng.e24", render(WithBoxDrawing(EnlargedBold(unifont, 16, 24), 2), half_width_chars(), 12, 24))
    write("data/24dot/ksg.k24", render(truetype_boxes, symbol_chars(), 24, 24, fallback=wide24))
    write("data/24dot/spc.s24", render(truetype_boxes, special_chars(), 24, 24, fallback=wide24))
    write("data/24dot/Hanja.j24", render(truetype, hanja_chars(), 24, 24, fallback=wide24))


def scale(rows, width, height, new_width, new_height):
    """Nearest-neighbour enlargement of a glyph (for characters the TrueType font lacks)."""
    out = []
    for y in range(new_height):
        row = rows[y * height // new_height]
        scaled = 0
        for x in range(new_width):
            if row >> (width - 1 - x * width // new_width) & 1:
                scaled |= 1 << (new_width - 1 - x)
        out.append(scaled)
    return out


if __name__ == "__main__":
    main()
