#!/usr/bin/env python3
"""Writes src/ui/pc/font_data.cpp: the 8 x 8 and 8 x 14 code-page-437 fonts of the
graphics screens and the window.

The glyphs come from Debian's console-setup-linux fonts Uni2-VGA8 and Uni2-VGA14 (PSF with
a Unicode table), looked up by the Unicode character that src/ui/pc/cp437.cpp says each
byte shows. Those console fonts are in the public domain (see
/usr/share/doc/console-setup-linux/copyright). A byte whose character the font lacks takes
the hand-drawn glyph below. Run it once after installing console-setup-linux:

    python3 scripts/make_fonts.py
"""
import gzip
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FONT_DIR = "/usr/share/consolefonts"

# Glyphs drawn by hand for characters the console fonts do not have, as rows of 8 pixels
# ("#" set) for the 8-row font; the 14-row font centres them with three blank rows above
# and below.
HAND_DRAWN = {
    0x25BA: ["#.......", "###.....", "#####...", "#######.", "#####...", "###.....", "#.......", "........"],
    0x25C4: [".......#", ".....###", "...#####", ".#######", "...#####", ".....###", ".......#", "........"],
    0x20A7: ["###.....", "#..#....", "#..#.#..", "###.###.", "#....#..", "#....#.#", "#.....#.", "........"],
    0x2310: ["........", "........", "#######.", "#.......", "#.......", "........", "........", "........"],
    0x221E: ["........", "........", ".##.##..", "#..#..#.", "#..#..#.", ".##.##..", "........", "........"],
    0x2229: ["........", "..###...", ".#...#..", ".#...#..", ".#...#..", ".#...#..", "........", "........"],
    0x2261: ["........", "#######.", "........", "#######.", "........", "#######.", "........", "........"],
    0x207F: ["#.##....", ".#..#...", ".#..#...", ".#..#...", "........", "........", "........", "........"],
}


def cp437_table():
    text = open(os.path.join(ROOT, "src/ui/pc/cp437.cpp"), encoding="utf-8").read()
    body = text[text.index("kGlyphs"):]
    body = body[body.index("{") + 1:body.index("};")]
    codes = [int(h, 16) for h in re.findall(r"0x([0-9A-Fa-f]{4})", body)]
    if len(codes) != 256:
        sys.exit("cp437.cpp: expected 256 glyph codes, found %d" % len(codes))
    return codes


def read_psf(name):
    data = gzip.open(os.path.join(FONT_DIR, name + ".psf.gz")).read()
    if data[0:2] != b"\x36\x04":
        sys.exit(name + ": not a PSF1 font")
    mode, height = data[2], data[3]
    count = 512 if mode & 1 else 256
    if not mode & 2:
        sys.exit(name + ": no Unicode table")
    glyphs = [data[4 + i * height:4 + (i + 1) * height] for i in range(count)]
    table = {}
    pos = 4 + count * height
    for index in range(count):
        in_sequence = False
        while True:
            value = data[pos] | (data[pos + 1] << 8)
            pos += 2
            if value == 0xFFFF:
                break
            if value == 0xFFFE:
                in_sequence = True
                continue
            if not in_sequence:
                table.setdefault(value, index)
    return height, glyphs, table


def hand_drawn(code, height):
    rows = [int(r.replace("#", "1").replace(".", "0"), 2) for r in HAND_DRAWN[code]]
    pad = (height - len(rows)) // 2
    return bytes([0] * pad + rows + [0] * (height - len(rows) - pad))


def font(name, unicode_of):
    height, glyphs, table = read_psf(name)
    out = []
    for byte, code in enumerate(unicode_of):
        if byte == 0:
            out.append(bytes(height))  # code 0 shows as a blank
        elif code in table:
            out.append(glyphs[table[code]])
        elif code in HAND_DRAWN:
            out.append(hand_drawn(code, height))
        else:
            sys.exit("%s has no glyph for U+%04X (byte %d): draw one by hand" % (name, code, byte))
    return height, out


def emit(name, height, glyphs):
    lines = ["const std::array<std::array<uint8_t, %d>, 256> %s = {{" % (height, name)]
    for byte, glyph in enumerate(glyphs):
        lines.append("    {{%s}},  // %d" % (", ".join("0x%02X" % b for b in glyph), byte))
    lines.append("}};")
    return "\n".join(lines)


def main():
    unicode_of = cp437_table()
    h8, f8 = font("Uni2-VGA8", unicode_of)
    h14, f14 = font("Uni2-VGA14", unicode_of)
    assert (h8, h14) == (8, 14)
    text = "\n".join([
        "// Written by scripts/make_fonts.py from Debian's console-setup-linux fonts Uni2-VGA8 and",
        "// Uni2-VGA14 (public domain). Do not edit: change the script and run it again.",
        "// One glyph a code-page-437 byte, one byte a pixel row, the most significant bit leftmost.",
        "",
        "#include \"ui/pc/font.h\"",
        "",
        "namespace mdx {",
        "",
        "// clang-format off",
        emit("kFont8x8", 8, f8),
        "",
        emit("kFont8x14", 14, f14),
        "// clang-format on",
        "",
        "}  // namespace mdx",
        "",
    ])
    open(os.path.join(ROOT, "src/ui/pc/font_data.cpp"), "w").write(text)


if __name__ == "__main__":
    main()
