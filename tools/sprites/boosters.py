# Generator of the booster and bonus sprites in data/sprites (the launcher bar's button, the
# more-moves icon, the stock badge, the bonus window's glow, the map's bonus mark (a gift)):
#   python3 tools/sprites/boosters.py data/sprites
# Same look as gen.py: soft gradients lit from the top left, a darker rim, a white gloss cap.
import sys
from geo import f, write_svg, linear, radial, star_d

OUT = sys.argv[1] if len(sys.argv) > 1 else "data/sprites"


def svg(name, w, h, body, defs=""):
    write_svg(OUT, name, w, h, body, defs)


def booster_button():
    # A round socket with a gold rim that the booster's ball sits in.
    d = (radial("bbf", 44, 40, 70, [(0, "#4f86e0"), (0.6, "#24509e"), (1, "#122c64")])
         + linear("bbr", 0, 0, 0, 110, [(0, "#ffe9a0"), (0.5, "#f2c14e"), (1, "#b97a12")])
         + linear("bbg", 0, 8, 0, 50, [(0, "#ffffff", 0.45), (1, "#ffffff", 0)]))
    b = '  <circle cx="55" cy="58" r="51" fill="#000000" fill-opacity="0.35"/>\n'
    b += '  <circle cx="55" cy="55" r="51" fill="url(#bbr)"/>\n'
    b += '  <circle cx="55" cy="55" r="43" fill="url(#bbf)"/>\n'
    b += '  <circle cx="55" cy="55" r="43" fill="none" stroke="#fff3c4" stroke-opacity="0.6" stroke-width="2"/>\n'
    b += '  <ellipse cx="50" cy="30" rx="30" ry="14" fill="url(#bbg)"/>\n'
    svg("booster_button", 110, 110, b, d)


def booster_moves():
    # Three balls stacked with a "+5" ribbon: five more moves.
    d = (radial("bmr", 40, 36, 40, [(0, "#ffb0a0"), (0.4, "#e8323c"), (1, "#7a1010")])
         + radial("bmb", 40, 36, 40, [(0, "#bfe6ff"), (0.4, "#3a94ee"), (1, "#0e3a8a")])
         + radial("bmy", 40, 36, 40, [(0, "#fff6b8"), (0.4, "#ffdc3c"), (1, "#a86a00")])
         + linear("bmp", 0, 60, 0, 100, [(0, "#8cf07a"), (1, "#1f8a2a")]))
    b = ""
    for cx, cy, g in [(34, 44, "bmb"), (76, 44, "bmy"), (55, 20, "bmr")]:
        b += f'  <circle cx="{cx}" cy="{cy + 2}" r="20" fill="#000000" fill-opacity="0.3"/>\n'
        b += f'  <circle cx="{cx}" cy="{cy}" r="20" fill="url(#{g})" stroke="#1a1a30" stroke-opacity="0.5" stroke-width="2"/>\n'
        b += f'  <ellipse cx="{cx - 6}" cy="{cy - 8}" rx="7" ry="4" fill="#ffffff" fill-opacity="0.7"/>\n'
    b += '  <rect x="14" y="66" width="82" height="38" rx="19" fill="#0a3a14" fill-opacity="0.5" transform="translate(0 3)"/>\n'
    b += '  <rect x="14" y="66" width="82" height="38" rx="19" fill="url(#bmp)" stroke="#0a4a14" stroke-width="3"/>\n'
    # "+5" drawn as strokes: the sprite loader draws no text.
    b += '  <path d="M 30 85 L 46 85 M 38 77 L 38 93" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>\n'
    b += ('  <path d="M 76 74 L 60 74 L 58 84 Q 64 81 69 83 Q 76 86 74 93 Q 71 99 63 98 Q 58 97 56 94" '
          'fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>\n')
    svg("booster_moves", 110, 110, b, d)


def booster_badge():
    d = radial("bgf", 18, 16, 28, [(0, "#ff9a8a"), (0.5, "#e8323c"), (1, "#8a1016")])
    b = '  <circle cx="25" cy="26" r="22" fill="#000000" fill-opacity="0.35"/>\n'
    b += '  <circle cx="25" cy="25" r="22" fill="url(#bgf)" stroke="#ffffff" stroke-width="3"/>\n'
    svg("booster_badge", 50, 50, b, d)


def gift(name, size):
    # A wrapped present with a gold bow: the bonus stage.
    s = size / 100
    d = (linear(name + "b", 0, 40, 0, 96, [(0, "#c45cf0"), (1, "#5a1a9a")])
         + linear(name + "l", 0, 28, 0, 44, [(0, "#e6a0ff"), (1, "#8a3ac8")])
         + linear(name + "r", 0, 0, 0, 100, [(0, "#fff6b8"), (0.5, "#ffd23a"), (1, "#c07a00")]))
    g = '  <rect x="14" y="46" width="72" height="50" rx="6" fill="#000000" fill-opacity="0.3" transform="translate(0 3)"/>\n'
    g += f'  <rect x="14" y="46" width="72" height="50" rx="6" fill="url(#{name}b)" stroke="#3a0a66" stroke-width="2.5"/>\n'
    g += f'  <rect x="8" y="30" width="84" height="20" rx="5" fill="url(#{name}l)" stroke="#3a0a66" stroke-width="2.5"/>\n'
    g += f'  <rect x="44" y="30" width="12" height="66" fill="url(#{name}r)" stroke="#8a5200" stroke-width="1.5"/>\n'
    g += (f'  <path d="M 50 30 C 36 10 18 16 26 28 C 30 32 42 31 50 30 C 58 31 70 32 74 28 '
          f'C 82 16 64 10 50 30 Z" fill="url(#{name}r)" stroke="#8a5200" stroke-width="2.5" stroke-linejoin="round"/>\n')
    g += '  <rect x="18" y="33" width="70" height="5" rx="2.5" fill="#ffffff" fill-opacity="0.35"/>\n'
    g += f'  <path d="{star_d(80, 18, 8, 1.6, 4)}" fill="#ffffff"/>\n'
    svg(name, size, size, f'  <g transform="scale({f(s)})">\n{g}  </g>\n', d)


def bonus_glow():
    d = radial("bgl", 200, 200, 200, [(0, "#fff3a0", 0.9), (0.45, "#ffd23a", 0.35), (1, "#ffd23a", 0)])
    b = '  <circle cx="200" cy="200" r="200" fill="url(#bgl)"/>\n'
    for i in range(12):
        b += (f'  <path d="M 200 200 L 190 20 L 210 20 Z" fill="#fff6c8" fill-opacity="0.35" '
              f'transform="rotate({i * 30} 200 200)"/>\n')
    svg("bonus_glow", 400, 400, b, d)


booster_button()
booster_moves()
booster_badge()
gift("bonus_mark", 40)
bonus_glow()
