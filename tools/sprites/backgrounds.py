# Generator of the game scene's four backdrops, the ground under the launcher and the tip of the
# score bar, in data/sprites:
#   python3 tools/sprites/backgrounds.py data/sprites
# The backdrops stay calm where the board sits (the middle two thirds) and put their detail at the
# sides and the bottom; each is 600 x 1000 (6 x 10 units, a 9:16 view) and is grown in the game to
# cover wider views.
import math, sys
from geo import f, write_svg, stops, linear, radial, Rng

OUT = sys.argv[1] if len(sys.argv) > 1 else "data/sprites"
W, H = 600, 1000
# What meets a mirrored copy at an edge (the water, the ridges, the sand) runs this far past it:
# a raster whose size is not a whole multiple of the canvas leaves its last column part covered,
# and that column would show a line of whatever lies behind where the copies meet.
B = 8


def svg(name, w, h, body, defs=""):
    write_svg(OUT, name, w, h, body, defs)


def water(id):
    return f'  <rect x="{-B}" y="{-B}" width="{W + 2 * B}" height="{H + 2 * B}" fill="url(#{id})"/>\n'


def rays(id, xs, col, op, bottom=760):
    d = linear(id, 0, 0, 0, bottom, [(0, col, op), (1, col, 0)])
    b = ""
    for (x0, w0, x1, w1) in xs:
        b += f'  <path d="M {x0} 0 L {x0 + w0} 0 L {x1 + w1} {bottom} L {x1} {bottom} Z" fill="url(#{id})"/>\n'
    return d, b


def glows(id, spots, col, op):
    d = radial(id, 0, 0, 1, [(0, col, op), (1, col, 0)]).replace(
        'gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1"', 'cx="0.5" cy="0.5" r="0.5"')
    b = "".join(f'  <circle cx="{x}" cy="{y}" r="{r}" fill="url(#{id})"/>\n' for (x, y, r) in spots)
    return d, b


def ridge(y, amp, seed, fill, op=1.0, n=7):
    # A wavy band from y down to the bottom edge.
    rng = Rng(seed)
    pts = [(0, y + (rng() - 0.5) * amp)]
    for i in range(1, n + 1):
        pts.append((W * i / n, y + (rng() - 0.5) * amp))
    d = f"M {-B} {H + B} L {-B} {f(pts[0][1])} L {f(pts[0][0])} {f(pts[0][1])}"
    for i in range(1, len(pts)):
        (x0, y0), (x1, y1) = pts[i - 1], pts[i]
        d += f" C {f(x0 + (x1 - x0) * 0.5)} {f(y0)} {f(x0 + (x1 - x0) * 0.5)} {f(y1)} {f(x1)} {f(y1)}"
    d += f" L {W + B} {f(pts[-1][1])} L {W + B} {H + B} Z"
    return f'  <path d="{d}" fill="{fill}" fill-opacity="{f(op)}"/>\n'


def bubbles(rng, n, x0, x1, y0, y1, stroke="#d8f4ff", op=0.28):
    b = ""
    for _ in range(n):
        x, y, r = x0 + rng() * (x1 - x0), y0 + rng() * (y1 - y0), 2.5 + rng() * 5
        b += (f'  <circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#ffffff" fill-opacity="0.05" '
              f'stroke="{stroke}" stroke-opacity="{f(op)}" stroke-width="1.2"/>\n')
        b += f'  <circle cx="{f(x - r * 0.35)}" cy="{f(y - r * 0.35)}" r="{f(r * 0.3)}" fill="#ffffff" fill-opacity="0.35"/>\n'
    return b


def weed(x, base, h, col, op, lean=0.0, w=12):
    top = base - h
    return (f'  <path d="M {f(x)} {base} C {f(x - 18 + lean * 0.3)} {f(base - h * 0.3)} {f(x + 22 + lean * 0.6)} {f(base - h * 0.6)} '
            f'{f(x + lean)} {f(top)} C {f(x + 6 + lean * 0.6)} {f(base - h * 0.6)} {f(x - 8 + lean * 0.3)} {f(base - h * 0.3)} {f(x + w)} {base} Z" '
            f'fill="{col}" fill-opacity="{f(op)}"/>\n')


def kelp(x, base, h, col, leaf, op, sway, seed):
    # A tall stalk with leaves on alternate sides.
    rng = Rng(seed)
    b = ""
    n = 12
    pts = [(x + math.sin(i / n * math.pi * 1.6 + sway) * 18 * i / n, base - h * i / n) for i in range(n + 1)]
    d = f"M {f(pts[0][0] - 5)} {base}"
    for (px, py) in pts[1:]:
        d += f" L {f(px - 3)} {f(py)}"
    for (px, py) in reversed(pts[1:]):
        d += f" L {f(px + 3)} {f(py)}"
    d += f" L {f(pts[0][0] + 5)} {base} Z"
    b += f'  <path d="{d}" fill="{col}" fill-opacity="{f(op)}"/>\n'
    for i in range(2, n + 1):
        px, py = pts[i]
        s = 1 if i % 2 else -1
        lw, lh = 26 + rng() * 16, 9 + rng() * 5
        b += (f'  <path d="M {f(px)} {f(py)} C {f(px + s * lw * 0.4)} {f(py - lh)} {f(px + s * lw)} {f(py - lh * 0.6)} '
              f'{f(px + s * lw * 1.1)} {f(py + 4)} C {f(px + s * lw * 0.6)} {f(py + lh * 0.3)} {f(px + s * lw * 0.3)} {f(py + 2)} {f(px)} {f(py)} Z" '
              f'fill="{leaf}" fill-opacity="{f(op)}"/>\n')
    return b


def coral(x, base, h, col, tip, seed, op=1.0):
    # A branching coral: each branch a tapered stroke ending in a round tip.
    rng = Rng(seed)
    b = ""

    def branch(x0, y0, ang, length, width, depth):
        nonlocal b
        x1 = x0 + math.cos(ang) * length
        y1 = y0 - math.sin(ang) * length
        mx, my = (x0 + x1) / 2 + (rng() - 0.5) * 10, (y0 + y1) / 2
        b += (f'  <path d="M {f(x0)} {f(y0)} Q {f(mx)} {f(my)} {f(x1)} {f(y1)}" fill="none" stroke="{col}" '
              f'stroke-width="{f(width)}" stroke-linecap="round" stroke-opacity="{f(op)}"/>\n')
        if depth == 0:
            b += f'  <circle cx="{f(x1)}" cy="{f(y1)}" r="{f(width * 0.55)}" fill="{tip}" fill-opacity="{f(op)}"/>\n'
            return
        for da in (-0.45 - rng() * 0.2, 0.45 + rng() * 0.2):
            branch(x1, y1, ang + da, length * (0.62 + rng() * 0.15), width * 0.7, depth - 1)

    branch(x, base, math.pi / 2 + (rng() - 0.5) * 0.3, h * 0.42, 11, 3)
    return b


def fan_coral(x, base, r, col, op, seed):
    rng = Rng(seed)
    b = f'  <path d="M {f(x - r)} {f(base)} A {f(r)} {f(r * 0.9)} 0 0 1 {f(x + r)} {f(base)} Z" fill="{col}" fill-opacity="{f(op * 0.55)}"/>\n'
    for i in range(9):
        a = math.pi * (0.1 + 0.8 * i / 8)
        ex, ey = x + math.cos(a) * r * (0.85 + rng() * 0.1), base - math.sin(a) * r * 0.8
        b += (f'  <path d="M {f(x)} {f(base)} L {f(ex)} {f(ey)}" stroke="{col}" stroke-width="2.4" '
              f'stroke-opacity="{f(op)}" stroke-linecap="round"/>\n')
    return b


def fish(x, y, s, col, op, flip=False):
    k = -1 if flip else 1
    body = (f'M {f(x)} {f(y)} C {f(x + k * 14 * s)} {f(y - 10 * s)} {f(x + k * 34 * s)} {f(y - 9 * s)} {f(x + k * 42 * s)} {f(y)} '
            f'C {f(x + k * 34 * s)} {f(y + 9 * s)} {f(x + k * 14 * s)} {f(y + 10 * s)} {f(x)} {f(y)} Z')
    tail = (f'M {f(x + k * 2 * s)} {f(y)} L {f(x - k * 12 * s)} {f(y - 9 * s)} L {f(x - k * 8 * s)} {f(y)} '
            f'L {f(x - k * 12 * s)} {f(y + 9 * s)} Z')
    return (f'  <path d="{body}" fill="{col}" fill-opacity="{f(op)}"/>\n'
            f'  <path d="{tail}" fill="{col}" fill-opacity="{f(op)}"/>\n'
            f'  <circle cx="{f(x + k * 33 * s)}" cy="{f(y - 2 * s)}" r="{f(2.2 * s)}" fill="#ffffff" fill-opacity="{f(op * 0.8)}"/>\n')


def jelly(x, y, s, col, op):
    b = (f'  <path d="M {f(x - 22 * s)} {f(y)} C {f(x - 22 * s)} {f(y - 30 * s)} {f(x + 22 * s)} {f(y - 30 * s)} {f(x + 22 * s)} {f(y)} '
         f'C {f(x + 12 * s)} {f(y + 5 * s)} {f(x - 12 * s)} {f(y + 5 * s)} {f(x - 22 * s)} {f(y)} Z" fill="{col}" fill-opacity="{f(op)}"/>\n')
    b += f'  <ellipse cx="{f(x - 6 * s)}" cy="{f(y - 17 * s)}" rx="{f(7 * s)}" ry="{f(4 * s)}" fill="#ffffff" fill-opacity="{f(op * 0.5)}"/>\n'
    for i in range(5):
        tx = x + (i - 2) * 8 * s
        b += (f'  <path d="M {f(tx)} {f(y + 2 * s)} C {f(tx + 6 * s)} {f(y + 16 * s)} {f(tx - 6 * s)} {f(y + 30 * s)} {f(tx + 2 * s)} {f(y + 46 * s)}" '
              f'fill="none" stroke="{col}" stroke-width="{f(1.8 * s)}" stroke-opacity="{f(op * 0.8)}" stroke-linecap="round"/>\n')
    return b


def starfish(x, y, r, col, op=1.0, rot=0):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.45
        a = math.radians(rot - 90 + i * 36)
        pts.append((x + math.cos(a) * rr, y + math.sin(a) * rr))
    d = "M " + " L ".join(f"{f(px)} {f(py)}" for (px, py) in pts) + " Z"
    return f'  <path d="{d}" fill="{col}" fill-opacity="{f(op)}" stroke="#7a3418" stroke-opacity="{f(op * 0.5)}" stroke-width="1.2" stroke-linejoin="round"/>\n'


def shell(x, y, r, op=1.0):
    b = f'  <path d="M {f(x - r)} {f(y)} A {f(r)} {f(r)} 0 0 1 {f(x + r)} {f(y)} L {f(x + r * 0.25)} {f(y + r * 0.35)} L {f(x - r * 0.25)} {f(y + r * 0.35)} Z" fill="#f7c4b0" fill-opacity="{f(op)}"/>\n'
    for i in range(1, 6):
        a = math.pi * i / 6
        b += (f'  <path d="M {f(x)} {f(y + r * 0.3)} L {f(x - math.cos(a) * r * 0.95)} {f(y - math.sin(a) * r * 0.95)}" '
              f'stroke="#c9826c" stroke-width="1.3" stroke-opacity="{f(op)}"/>\n')
    return b


def rock(x, y, rx, ry, col, hi, op=1.0):
    return (f'  <ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(ry)}" fill="{col}" fill-opacity="{f(op)}"/>\n'
            f'  <ellipse cx="{f(x - rx * 0.25)}" cy="{f(y - ry * 0.4)}" rx="{f(rx * 0.55)}" ry="{f(ry * 0.35)}" fill="{hi}" fill-opacity="{f(op * 0.45)}"/>\n')


def shallows():
    # Levels 1-5: sunlit turquoise water over a sandy floor.
    d = linear("s1w", 0, 0, 0, H, [(0, "#0f4f8a"), (0.35, "#1679ad"), (0.7, "#22a3c4"), (1, "#3cc0cc")])
    b = water("s1w")
    d += radial("s1sun", 300, -40, 360, [(0, "#fff6c8", 0.55), (0.4, "#bff0ff", 0.18), (1, "#bff0ff", 0)])
    b += f'  <rect x="{-B}" y="{-B}" width="{W + 2 * B}" height="{400 + B}" fill="url(#s1sun)"/>\n'
    dd, bb = rays("s1r", ((90, 50, 10, 170), (250, 40, 250, 150), (400, 60, 480, 190), (530, 30, 600, 110)), "#fffbe0", 0.2)
    d += dd; b += bb
    dd, bb = glows("s1g", ((80, 330, 90), (500, 220, 120), (320, 560, 110), (540, 640, 70)), "#bff4ff", 0.14)
    d += dd; b += bb
    b += ridge(800, 50, 11, "#2a9eb4", 0.7)
    for (x, h, c, lean) in ((40, 180, "#2a9a78", -10), (70, 130, "#1f8468", 8), (530, 200, "#2a9a78", 12), (562, 140, "#1f8468", -6)):
        b += weed(x, 905, h, c, 0.8, lean)
    d += linear("s1s", 0, 860, 0, H, [(0, "#e8d39a"), (1, "#c9a86a")])
    b += ridge(880, 40, 23, "url(#s1s)")
    b += ridge(935, 26, 29, "#d7b97c", 0.8)
    b += starfish(120, 925, 16, "#f08a3c", 0.95, 12) + starfish(470, 950, 12, "#e8643c", 0.9, -20)
    b += shell(300, 945, 13, 0.95) + shell(560, 975, 9, 0.85)
    b += rock(205, 960, 30, 14, "#a98a58", "#f2e2b8") + rock(400, 975, 40, 16, "#a98a58", "#f2e2b8")
    b += bubbles(Rng(5), 12, 30, 570, 250, 820)
    svg("bg_shallows", W, H, b, d)


def reef():
    # Levels 6-10: a coral reef in clear blue water, fish at the edges.
    d = linear("s2w", 0, 0, 0, H, [(0, "#0b2f6e"), (0.4, "#12529a"), (0.75, "#1b74b4"), (1, "#2a8cc0")])
    b = water("s2w")
    dd, bb = rays("s2r", ((60, 40, 0, 140), (300, 50, 330, 140), (470, 40, 540, 130)), "#d8f0ff", 0.13)
    d += dd; b += bb
    dd, bb = glows("s2g", ((100, 420, 110), (500, 300, 120), (300, 640, 130)), "#9fd8ff", 0.12)
    d += dd; b += bb
    b += fish(30, 470, 0.9, "#ffb347", 0.55) + fish(60, 500, 0.6, "#ffb347", 0.45)
    b += fish(560, 380, 0.8, "#ff7f9c", 0.5, flip=True) + fish(575, 420, 0.55, "#ff7f9c", 0.4, flip=True)
    b += ridge(790, 60, 7, "#1a5e92", 0.8)
    b += fan_coral(510, 860, 70, "#b05ad8", 0.8, 3) + fan_coral(90, 850, 55, "#e05a8a", 0.75, 4)
    b += coral(40, 910, 190, "#ff7a5c", "#ffb39a", 31) + coral(150, 925, 130, "#ffcf4a", "#fff0a8", 32)
    b += coral(470, 920, 150, "#ff5c8a", "#ffb0c8", 33) + coral(565, 905, 200, "#6ad0c8", "#c8fff6", 34)
    d += linear("s2s", 0, 880, 0, H, [(0, "#d6c28e"), (1, "#a88c5c")])
    b += ridge(905, 30, 41, "url(#s2s)")
    b += rock(250, 950, 44, 20, "#7c6a4a", "#e6d6a8") + rock(340, 965, 28, 12, "#7c6a4a", "#e6d6a8")
    b += shell(420, 962, 11) + starfish(300, 985, 11, "#ff9a4a", 0.9, 30)
    b += bubbles(Rng(9), 12, 30, 570, 200, 800)
    svg("bg_reef", W, H, b, d)


def kelp_forest():
    # Levels 11-15: green-gold water between tall kelp at both sides.
    d = linear("s3w", 0, 0, 0, H, [(0, "#0c3a3e"), (0.4, "#145a58"), (0.75, "#1d7a6c"), (1, "#2a8c74")])
    b = water("s3w")
    dd, bb = rays("s3r", ((120, 60, 60, 160), (330, 40, 300, 140), (480, 50, 520, 150)), "#f4ffc8", 0.15)
    d += dd; b += bb
    dd, bb = glows("s3g", ((300, 300, 160), (150, 600, 100), (470, 560, 110)), "#c8ffd8", 0.1)
    d += dd; b += bb
    for (x, h, sway, seed, op) in ((70, 760, 0.3, 1, 0.45), (535, 820, 1.7, 2, 0.45)):
        b += kelp(x, 930, h, "#2f6e3a", "#3c8a46", op, sway, seed)
    for (x, h, sway, seed) in ((22, 900, 1.1, 3), (110, 620, 2.4, 4), (495, 660, 0.2, 5), (582, 940, 2.9, 6)):
        b += kelp(x, 960, h, "#3f7c2e", "#5c9c36", 0.9, sway, seed)
    b += ridge(870, 50, 13, "#19544a", 0.9)
    b += rock(150, 930, 60, 30, "#2c4a44", "#7aa89a") + rock(460, 945, 70, 32, "#2c4a44", "#7aa89a")
    d += linear("s3s", 0, 920, 0, H, [(0, "#7a8a5a"), (1, "#4c5a3a")])
    b += ridge(935, 24, 17, "url(#s3s)")
    b += rock(300, 975, 36, 14, "#3c4a36", "#a8b890")
    b += bubbles(Rng(13), 10, 60, 540, 220, 820, "#e0ffe8", 0.25)
    svg("bg_kelp", W, H, b, d)


def deep():
    # Levels 16-20: the deep sea at night, lit by glowing jellyfish and drifting plankton.
    d = linear("s4w", 0, 0, 0, H, [(0, "#05081e"), (0.45, "#0d1540"), (0.8, "#1a1f5c"), (1, "#25286a")])
    b = water("s4w")
    dd, bb = glows("s4g", ((70, 300, 120), (540, 520, 130), (300, 820, 200)), "#6a7cff", 0.16)
    d += dd; b += bb
    rng = Rng(21)
    for _ in range(40):
        x, y, r = rng() * W, rng() * 900, 1 + rng() * 1.8
        col = "#9ff8ff" if rng() < 0.6 else "#ffd8ff"
        b += f'  <circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{col}" fill-opacity="{f(0.25 + rng() * 0.35)}"/>\n'
    dd, bb = glows("s4j", ((60, 260, 70), (545, 470, 70), (520, 160, 50)), "#ff9cf0", 0.22)
    d += dd; b += bb
    b += jelly(60, 250, 1.0, "#ff9cf0", 0.55) + jelly(545, 460, 1.15, "#8cf0ff", 0.5) + jelly(520, 150, 0.7, "#c8a0ff", 0.45)
    b += ridge(840, 70, 19, "#141848", 0.95)
    for (x, y, h) in ((60, 900, 120), (540, 910, 150)):
        b += (f'  <path d="M {x - 30} {y} L {x - 12} {y - h} L {x + 12} {y - h} L {x + 30} {y} Z" fill="#1e2258"/>\n'
              f'  <ellipse cx="{x}" cy="{y - h}" rx="14" ry="5" fill="#ffb86a" fill-opacity="0.6"/>\n')
    d += radial("s4v", 0, 0, 1, [(0, "#ffb86a", 0.35), (1, "#ffb86a", 0)]).replace(
        'gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1"', 'cx="0.5" cy="0.5" r="0.5"')
    b += '  <circle cx="60" cy="770" r="60" fill="url(#s4v)"/>\n  <circle cx="540" cy="750" r="70" fill="url(#s4v)"/>\n'
    b += ridge(915, 30, 27, "#0f1238")
    for (x, y) in ((180, 950), (250, 965), (420, 955), (470, 975)):
        b += f'  <circle cx="{x}" cy="{y}" r="4" fill="#7cf8d8" fill-opacity="0.7"/>\n'
        b += f'  <path d="M {x} {y + 4} L {x} {y + 30}" stroke="#2c4a6a" stroke-width="2"/>\n'
    b += bubbles(Rng(17), 8, 40, 560, 250, 800, "#a8c0ff", 0.22)
    svg("bg_deep", W, H, b, d)


def ground():
    # The ledge the launcher stands on: a sand crest with rocks, shells and tufts of weed. Wide
    # enough (13.4 units) that the screen fits, which scale it with the view's width, leave no
    # edge showing; only its top part shows above the screen's bottom edge.
    w, h = 1340, 1360
    d = (linear("gsand", 0, 0, 0, 420, [(0, "#f0dca4"), (0.5, "#d9bb7c"), (1, "#b8955a")])
         + linear("gdark", 0, 60, 0, 300, [(0, "#a88650", 0.0), (1, "#7a5e34", 0.6)]))
    b = ""
    for (x, hh, c, lean) in ((70, 170, "#2a9a78", -8), (120, 120, "#1f8468", 10), (1205, 190, "#2a9a78", 10),
                             (1262, 130, "#1f8468", -8), (670, 90, "#1f8468", 6)):
        b += weed(x, 150, hh, c, 0.9, lean, w=14)
    top = (f"M {-B} 120 L 0 120 C 125 70 270 60 420 96 C 545 126 585 140 670 132 C 775 122 860 70 1005 78 "
           f"C 1130 86 1235 110 1340 96 L {w + B} 96")
    crest = top + f" L {w + B} {h + B} L {-B} {h + B} Z"
    b += f'  <path d="{crest}" fill="url(#gsand)"/>\n'
    b += f'  <path d="{crest}" fill="url(#gdark)"/>\n'
    b += f'  <path d="{top}" fill="none" stroke="#fff4d0" stroke-width="5" stroke-opacity="0.7"/>\n'
    rng = Rng(77)
    for _ in range(60):
        x, y = rng() * w, 130 + rng() * 260
        b += f'  <circle cx="{f(x)}" cy="{f(y)}" r="{f(1.5 + rng() * 2)}" fill="#8a6a3a" fill-opacity="0.35"/>\n'
    b += rock(210, 150, 60, 30, "#8a7048", "#f2e2b8") + rock(290, 170, 34, 18, "#7a6040", "#f2e2b8")
    b += rock(1060, 140, 70, 32, "#8a7048", "#f2e2b8") + rock(1150, 165, 36, 16, "#7a6040", "#f2e2b8")
    b += starfish(120, 200, 26, "#f08a3c", 1, 10) + starfish(1215, 215, 22, "#e8643c", 1, -14)
    b += shell(420, 160, 20) + shell(900, 150, 16)
    svg("ground", w, h, b, d)


def bar_tip():
    # A spark at the growing end of the score bar.
    d = radial("btg", 20, 20, 20, [(0, "#ffffff", 1), (0.3, "#fff4a0", 0.85), (0.7, "#ffb830", 0.25), (1, "#ffb830", 0)])
    b = '  <circle cx="20" cy="20" r="20" fill="url(#btg)"/>\n'
    b += '  <path d="M 20 2 L 22.5 17.5 L 38 20 L 22.5 22.5 L 20 38 L 17.5 22.5 L 2 20 L 17.5 17.5 Z" fill="#ffffff" fill-opacity="0.9"/>\n'
    svg("bar_tip", 40, 40, b, d)


shallows()
reef()
kelp_forest()
deep()
ground()
bar_tip()
