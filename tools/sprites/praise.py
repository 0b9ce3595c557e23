#!/usr/bin/python3
# Generator of the praise pictures in data/sprites (the words that flash after a big pop):
#   /usr/bin/python3 tools/sprites/praise.py data/sprites
# The sprite loader draws no SVG text, so each word is drawn from the outlines of the game's
# bold font (python3-fonttools reads them): a gold face, a dark rim and a soft drop shadow.
import sys

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from geo import f, linear, write_svg

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
OUT = sys.argv[1] if len(sys.argv) > 1 else "/tmp/art/out"
WORDS = {"praise_perfect": "PERFECT!", "praise_amazing": "AMAZING!", "praise_super": "SUPER!",
         "praise_great": "GREAT!"}
# Face colours, top to bottom, one set per word so that they do not all look the same.
FACES = {"praise_perfect": ("#fff7b0", "#ffd23a", "#ff9a1a"), "praise_amazing": ("#ffe0f6", "#ff7ad0", "#d8309a"),
         "praise_super": ("#d8fbff", "#5fd8ff", "#1f8fe0"), "praise_great": ("#e6ffc8", "#8ee84a", "#3fae2a")}
HEIGHT = 105  # pixels of the cap height: the longest word stays inside a phone's width
PAD = 24


def outline(font, text, scale, x0, y0):
    """The SVG path of `text` set at (x0, y0) (baseline), `scale` pixels per font unit."""
    glyphs = font.getGlyphSet()
    cmap = font.getBestCmap()
    hmtx = font["hmtx"]
    pen = SVGPathPen(glyphs, ntos=f)
    x = 0.0
    for ch in text:
        name = cmap[ord(ch)]
        # Font units grow upwards; the picture's grow downwards.
        glyphs[name].draw(TransformPen(pen, (scale, 0, 0, -scale, x0 + x * scale, y0)))
        # A little tighter than the font's own spacing, as title lettering is.
        x += hmtx[name][0] - 40
    return pen.getCommands(), x * scale


def main():
    font = TTFont(FONT)
    cap = font["glyf"]["H"].yMax  # the height of a capital, in font units
    scale = HEIGHT / cap
    for name, word in WORDS.items():
        _, width = outline(font, word, scale, 0, 0)
        w, h = int(width + 2 * PAD + 10), int(HEIGHT + 2 * PAD + 14)
        base = PAD + HEIGHT
        path, _ = outline(font, word, scale, PAD, base)
        shadow, _ = outline(font, word, scale, PAD + 5, base + 8)
        top, mid, low = FACES[name]
        defs = linear("face", 0, PAD, 0, base, [(0, top), (0.45, mid), (1, low)])
        defs += linear("shine", 0, PAD, 0, PAD + HEIGHT * 0.5, [(0, "#ffffff", 0.75), (1, "#ffffff", 0)])
        body = f'  <path d="{shadow}" fill="#0a2040" fill-opacity="0.45"/>\n'
        body += (f'  <path d="{path}" fill="none" stroke="#4a1a08" stroke-width="{f(HEIGHT * 0.11)}" '
                 f'stroke-linejoin="round"/>\n')
        body += f'  <path d="{path}" fill="url(#face)"/>\n'
        body += f'  <path d="{path}" fill="url(#shine)"/>\n'
        write_svg(OUT, name, w, h, body, defs)


main()
