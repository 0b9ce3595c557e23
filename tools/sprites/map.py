# Generator of the level-map sprites in data/sprites (sea floor, scenery, path, level buttons,
# padlock, digits, player marker):
#   python3 tools/sprites/map.py data/sprites
# Same look as the board: soft gradients lit from the top left, a darker rim, a white gloss cap.
import math, os, sys
from geo import f, write_svg, stops, linear, radial, rounded_star, Rng

OUT = sys.argv[1] if len(sys.argv) > 1 else "data/sprites"


def svg(name, w, h, body, defs=""):
    write_svg(OUT, name, w, h, body, defs)


SEA = "#2379ad"  # the tile's plain edge colour; the map scene's camera clears to it


def background():
    # One tile of open water, seamless on every side: everything fades out before the edges.
    w, h = 600, 1000
    b = f'  <rect x="0" y="0" width="{w}" height="{h}" fill="{SEA}"/>\n'
    defs = ""
    r = Rng(11)
    pieces = [("bgd", 150, 250, 150, 210), ("bgl", 430, 180, 160, 150), ("bgl", 170, 640, 150, 170),
              ("bgd", 460, 560, 140, 200), ("bgs", 320, 860, 170, 90), ("bgs", 120, 420, 90, 60),
              ("bgl", 470, 880, 110, 90), ("bgd", 300, 420, 110, 90)]
    for g, cx, cy, rx, ry in pieces:
        base = {"bgl": ("#8fdcff", 0.20), "bgd": ("#0b3a6a", 0.28), "bgs": ("#f6e0a6", 0.18)}[g]
        gid = f"{g}_{cx}_{cy}"
        defs += (f'    <radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{cx}" cy="{cy}" r="{max(rx, ry)}" '
                 f'gradientTransform="translate({cx} {cy}) scale({f(rx / max(rx, ry))} {f(ry / max(rx, ry))}) translate({-cx} {-cy})">\n'
                 + stops((0, base[0], base[1]), (0.6, base[0], base[1] * 0.45), (1, base[0], 0)) + "    </radialGradient>\n")
        b += f'  <ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#{gid})"/>\n'
    # Light ripples: thin wavy bright lines, like sun through the surface.
    for i in range(14):
        cx, cy = 70 + r() * 460, 80 + r() * 840
        ln = 40 + r() * 60
        b += (f'  <path d="M {f(cx - ln / 2)} {f(cy)} q {f(ln / 4)} {f(-8 - r() * 6)} {f(ln / 2)} 0 '
              f't {f(ln / 2)} 0" fill="none" stroke="#d8f4ff" stroke-opacity="{f(0.10 + r() * 0.08)}" '
              f'stroke-width="3" stroke-linecap="round"/>\n')
    # Bubbles.
    for i in range(16):
        cx, cy = 40 + r() * 520, 40 + r() * 920
        rr = 3 + r() * 7
        b += (f'  <circle cx="{f(cx)}" cy="{f(cy)}" r="{f(rr)}" fill="#ffffff" fill-opacity="0.06" '
              f'stroke="#e4f7ff" stroke-opacity="0.35" stroke-width="1.4"/>\n'
              f'  <circle cx="{f(cx - rr * 0.35)}" cy="{f(cy - rr * 0.35)}" r="{f(rr * 0.3)}" fill="#ffffff" fill-opacity="0.45"/>\n')
    svg("map_background", w, h, b, defs)


def seabed():
    # Sandy floor under the first levels; the wavy top meets the same height at both ends so
    # copies side by side join.
    w, h = 600, 300
    d = (linear("sbs", 0, 40, 0, h, [(0, "#f4dfa6"), (0.5, "#e3c07a"), (1, "#c99c58")])
         + linear("sbd", 0, 20, 0, 120, [(0, "#1d6c95", 0), (1, "#1d6c95", 0.0)])
         + linear("sbk", 0, 0, 0, 200, [(0, "#3fbf7a"), (1, "#1f7a54")]))
    top = "M 0 70 C 90 40 160 40 240 62 C 320 84 390 36 470 44 C 530 50 570 64 600 70"
    b = f'  <path d="{top} L 600 {h} L 0 {h} Z" fill="#0e4f78" fill-opacity="0.35" transform="translate(0 -10)"/>\n'
    # Kelp behind the sand line.
    for x, hh, col in [(40, 150, "#2aa36a"), (70, 110, "#1f8a5a"), (520, 170, "#2aa36a"), (560, 120, "#1f8a5a"),
                       (300, 90, "#1f8a5a")]:
        b += (f'  <path d="M {x - 8} 80 C {x - 22} {80 - hh * 0.4} {x + 14} {80 - hh * 0.6} {x - 2} {80 - hh} '
              f'C {x + 10} {80 - hh * 0.6} {x - 6} {80 - hh * 0.4} {x + 8} 80 Z" fill="{col}"/>\n')
    b += f'  <path d="{top} L 600 {h} L 0 {h} Z" fill="url(#sbs)"/>\n'
    # Ripples in the sand.
    r = Rng(5)
    for i in range(18):
        cx, cy = 30 + r() * 540, 110 + r() * 170
        ln = 30 + r() * 50
        b += (f'  <path d="M {f(cx - ln / 2)} {f(cy)} q {f(ln / 2)} -9 {f(ln)} 0" fill="none" stroke="#b88a48" '
              f'stroke-opacity="0.45" stroke-width="3" stroke-linecap="round"/>\n')
    # Pebbles.
    for i in range(12):
        cx, cy = 20 + r() * 560, 100 + r() * 180
        rx = 6 + r() * 9
        b += (f'  <ellipse cx="{f(cx)}" cy="{f(cy + 2)}" rx="{f(rx)}" ry="{f(rx * 0.55)}" fill="#8a6436" fill-opacity="0.35"/>\n'
              f'  <ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(rx * 0.6)}" fill="#d8c6a4"/>\n'
              f'  <ellipse cx="{f(cx - rx * 0.3)}" cy="{f(cy - rx * 0.2)}" rx="{f(rx * 0.4)}" ry="{f(rx * 0.2)}" fill="#ffffff" fill-opacity="0.55"/>\n')
    b += f'  <path d="{top}" fill="none" stroke="#fff3c8" stroke-opacity="0.7" stroke-width="4"/>\n'
    svg("map_seabed", w, h, b, d)


def rock(cx, cy, rx, ry, gid):
    return (f'  <ellipse cx="{f(cx)}" cy="{f(cy + ry * 0.25)}" rx="{f(rx)}" ry="{f(ry * 0.9)}" fill="#3a3550" fill-opacity="0.5"/>\n'
            f'  <ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="url(#{gid})"/>\n'
            f'  <ellipse cx="{f(cx - rx * 0.3)}" cy="{f(cy - ry * 0.45)}" rx="{f(rx * 0.45)}" ry="{f(ry * 0.22)}" fill="#ffffff" fill-opacity="0.22"/>\n')


def coral_branches(x, y, col, dark, scale=1.0, seed=3):
    r = Rng(seed)
    out = ""
    paths = []

    def grow(x0, y0, ang, ln, depth):
        x1 = x0 + math.cos(ang) * ln
        y1 = y0 - math.sin(ang) * ln
        paths.append((x0, y0, x1, y1, max(4, 11 - depth * 2.2) * scale))
        if depth < 3:
            for da in (-0.45, 0.4):
                grow(x1, y1, ang + da + (r() - 0.5) * 0.3, ln * (0.62 + r() * 0.15), depth + 1)

    grow(x, y, math.pi / 2, 38 * scale, 0)
    for x0, y0, x1, y1, wd in paths:
        out += (f'  <path d="M {f(x0)} {f(y0)} L {f(x1)} {f(y1)}" stroke="{dark}" stroke-width="{f(wd + 4)}" '
                f'stroke-linecap="round" fill="none"/>\n')
    for x0, y0, x1, y1, wd in paths:
        out += (f'  <path d="M {f(x0)} {f(y0)} L {f(x1)} {f(y1)}" stroke="{col}" stroke-width="{f(wd)}" '
                f'stroke-linecap="round" fill="none"/>\n')
    for x0, y0, x1, y1, wd in paths:
        out += (f'  <path d="M {f(x0 - 1.5)} {f(y0)} L {f(x1 - 1.5)} {f(y1)}" stroke="#ffffff" stroke-opacity="0.28" '
                f'stroke-width="{f(wd * 0.3)}" stroke-linecap="round" fill="none"/>\n')
    return out


def reef():
    # A small reef island: a sand mound with rocks, a fan of coral and a tuft of kelp.
    w, h = 240, 180
    d = (radial("rfs", 100, 120, 130, [(0, "#f6e3ae"), (0.7, "#e2bf78"), (1, "#c59852")])
         + radial("rfr", 80, 110, 70, [(0, "#8a93b4"), (1, "#4d5274")])
         + radial("rfr2", 150, 115, 60, [(0, "#9aa2c0"), (1, "#585d80")]))
    b = f'  <ellipse cx="120" cy="158" rx="112" ry="20" fill="#0b3a5e" fill-opacity="0.35"/>\n'
    b += f'  <path d="M 14 156 C 30 120 80 104 120 106 C 170 108 214 124 228 156 Z" fill="url(#rfs)"/>\n'
    b += f'  <path d="M 14 156 C 30 120 80 104 120 106 C 170 108 214 124 228 156" fill="none" stroke="#fff4cc" stroke-opacity="0.6" stroke-width="3"/>\n'
    b += coral_branches(72, 120, "#ff6f91", "#b8345a", 1.0, 4)
    b += coral_branches(176, 126, "#ffa24a", "#b8621c", 0.75, 9)
    b += rock(112, 128, 30, 20, "rfr") + rock(150, 136, 22, 14, "rfr2")
    for x, hh in [(42, 70), (54, 52)]:
        b += (f'  <path d="M {x - 6} 140 C {x - 18} {140 - hh * 0.45} {x + 12} {140 - hh * 0.6} {x - 1} {140 - hh} '
              f'C {x + 8} {140 - hh * 0.6} {x - 4} {140 - hh * 0.4} {x + 7} 140 Z" fill="#2fae6e" stroke="#1b6e46" stroke-width="2"/>\n')
    # A tiny starfish on the sand.
    b += (f'  <path d="{rounded_star(196, 146, 11, 5, 5, -80)}" fill="#ff8a3c" stroke="#b5511a" stroke-width="1.5"/>\n')
    svg("map_reef", w, h, b, d)


def coral():
    w, h = 150, 160
    d = (radial("crb", 70, 140, 50, [(0, "#9aa2c0"), (1, "#4d5274")])
         + radial("crs", 70, 140, 70, [(0, "#f6e3ae"), (0.7, "#e2bf78"), (1, "#c59852")]))
    b = f'  <ellipse cx="75" cy="150" rx="64" ry="9" fill="#0b3a5e" fill-opacity="0.35"/>\n'
    b += f'  <path d="M 12 150 C 24 128 50 122 75 122 C 104 122 128 130 140 150 Z" fill="url(#crs)"/>\n'
    b += coral_branches(58, 138, "#c86bff", "#6f2aa8", 1.05, 21)
    b += coral_branches(96, 140, "#ff6f91", "#b8345a", 0.85, 33)
    b += rock(112, 144, 16, 8, "crb") + rock(36, 146, 11, 6, "crb")
    svg("map_coral", w, h, b, d)


def kelp():
    w, h = 100, 230
    d = linear("kpg", 0, 0, 100, 0, [(0, "#46c985"), (1, "#1f8a5a")])
    b = f'  <ellipse cx="50" cy="220" rx="36" ry="7" fill="#0b3a5e" fill-opacity="0.35"/>\n'
    for x, hh, sway in [(34, 200, 16), (60, 170, -14), (46, 130, 10)]:
        b += (f'  <path d="M {x - 7} 220 C {x - 7 - sway} {220 - hh * 0.35} {x + 7 + sway} {220 - hh * 0.65} {x} {220 - hh} '
              f'C {x + 9 + sway} {220 - hh * 0.62} {x + 4 - sway} {220 - hh * 0.33} {x + 8} 220 Z" fill="url(#kpg)" '
              f'stroke="#15603e" stroke-width="2.5" stroke-linejoin="round"/>\n')
        b += (f'  <path d="M {x} 214 C {x - sway * 0.7} {220 - hh * 0.35} {x + sway * 0.8} {220 - hh * 0.62} {x + 1} {222 - hh}" '
              f'fill="none" stroke="#b8ffd6" stroke-opacity="0.45" stroke-width="2" stroke-linecap="round"/>\n')
    # Air bubbles rising from it.
    for cx, cy, rr in [(70, 40, 6), (78, 22, 4), (66, 10, 3)]:
        b += (f'  <circle cx="{cx}" cy="{cy}" r="{rr}" fill="#ffffff" fill-opacity="0.08" stroke="#e4f7ff" stroke-opacity="0.6" stroke-width="1.5"/>\n'
              f'  <circle cx="{cx - rr * 0.35}" cy="{cy - rr * 0.35}" r="{rr * 0.3}" fill="#ffffff" fill-opacity="0.7"/>\n')
    svg("map_kelp", w, h, b, d)


def shell():
    w, h = 100, 90
    d = radial("shg", 40, 30, 60, [(0, "#fff1e4"), (0.6, "#ffc6a6"), (1, "#e58c6a")])
    cx, cy = 50, 74
    b = f'  <ellipse cx="50" cy="80" rx="36" ry="7" fill="#0b3a5e" fill-opacity="0.35"/>\n'
    pts = []
    for i in range(9):
        a = math.radians(180 + 22.5 * i)
        pts.append((cx + math.cos(a) * 40, cy + math.sin(a) * 56))
    dd = f"M {cx} {cy} "
    for i in range(8):
        p, q = pts[i], pts[i + 1]
        m = ((p[0] + q[0]) / 2 + (p[0] + q[0] - 2 * cx) * 0.08, (p[1] + q[1]) / 2 + (p[1] + q[1] - 2 * cy) * 0.08)
        dd += f"L {f(p[0])} {f(p[1])} Q {f(m[0])} {f(m[1])} {f(q[0])} {f(q[1])} "
    dd += "Z"
    b += f'  <path d="{dd}" fill="url(#shg)" stroke="#b45a40" stroke-width="3" stroke-linejoin="round"/>\n'
    for p in pts[1:-1]:
        b += f'  <path d="M {cx} {cy} L {f(p[0])} {f(p[1])}" stroke="#c96e50" stroke-width="2.2" stroke-opacity="0.7"/>\n'
    b += f'  <path d="M 36 76 L 64 76 L 58 86 L 42 86 Z" fill="#ffc6a6" stroke="#b45a40" stroke-width="2.5" stroke-linejoin="round"/>\n'
    b += f'  <ellipse cx="36" cy="40" rx="10" ry="6" fill="#ffffff" fill-opacity="0.55" transform="rotate(-30 36 40)"/>\n'
    svg("map_shell", w, h, b, d)


def starfish():
    w, h = 100, 100
    d = radial("sfg", 40, 38, 55, [(0, "#ffd27a"), (0.6, "#ff8a3c"), (1, "#d2541c")])
    b = f'  <path d="{rounded_star(52, 56, 44, 19, 5, -80, 0.3)}" fill="#0b3a5e" fill-opacity="0.3"/>\n'
    b += f'  <path d="{rounded_star(50, 52, 44, 19, 5, -80, 0.3)}" fill="url(#sfg)" stroke="#a8441a" stroke-width="3" stroke-linejoin="round"/>\n'
    r = Rng(8)
    for k in range(5):
        a = math.radians(-80 + 72 * k)
        for t in (0.35, 0.6, 0.82):
            x, y = 50 + math.cos(a) * 44 * t, 52 + math.sin(a) * 44 * t
            b += f'  <circle cx="{f(x)}" cy="{f(y)}" r="{f(2.6 - t * 1.2)}" fill="#fff1c8" fill-opacity="0.85"/>\n'
    b += f'  <ellipse cx="40" cy="40" rx="9" ry="5" fill="#ffffff" fill-opacity="0.45" transform="rotate(-35 40 40)"/>\n'
    svg("map_starfish", w, h, b, d)


def chest():
    # A half-sunk treasure chest with gold bands, a few coins spilled beside it.
    w, h = 170, 140
    d = (linear("chw", 0, 50, 0, 130, [(0, "#b06a34"), (1, "#6e3a18")])
         + linear("chl", 0, 18, 0, 62, [(0, "#c98044"), (1, "#8a4a20")])
         + linear("chg", 0, 0, 0, 140, [(0, "#ffe9a0"), (0.5, "#f2c14e"), (1, "#b97a12")])
         + radial("chc", 0, 0, 1, [(0, "#fff3b0"), (1, "#d9a21c")]))
    b = f'  <ellipse cx="85" cy="126" rx="76" ry="12" fill="#0b3a5e" fill-opacity="0.4"/>\n'
    b += f'  <rect x="28" y="60" width="108" height="64" rx="8" fill="url(#chw)" stroke="#4a240c" stroke-width="3"/>\n'
    b += f'  <path d="M 28 62 C 28 22 136 22 136 62 Z" fill="url(#chl)" stroke="#4a240c" stroke-width="3" stroke-linejoin="round"/>\n'
    for x in (44, 112):
        b += f'  <rect x="{x}" y="30" width="10" height="94" fill="url(#chg)" stroke="#8a5a0a" stroke-width="1.5"/>\n'
    b += f'  <rect x="26" y="56" width="112" height="10" rx="3" fill="url(#chg)" stroke="#8a5a0a" stroke-width="1.5"/>\n'
    b += f'  <rect x="72" y="58" width="20" height="24" rx="4" fill="url(#chg)" stroke="#8a5a0a" stroke-width="1.5"/>\n'
    b += f'  <circle cx="82" cy="68" r="3" fill="#4a240c"/>\n  <path d="M 81 70 L 83 70 L 84 76 L 80 76 Z" fill="#4a240c"/>\n'
    b += f'  <path d="M 40 40 C 60 28 100 28 120 38" fill="none" stroke="#ffffff" stroke-opacity="0.3" stroke-width="4" stroke-linecap="round"/>\n'
    for cx, cy in [(142, 120), (154, 114), (148, 106), (22, 120)]:
        b += (f'  <ellipse cx="{cx}" cy="{cy}" rx="9" ry="6" fill="#d9a21c" stroke="#8a5a0a" stroke-width="1.5"/>\n'
              f'  <ellipse cx="{cx - 2}" cy="{cy - 2}" rx="4" ry="2" fill="#fff6c8" fill-opacity="0.8"/>\n')
    svg("map_chest", w, h, b, d)


def path_dot():
    w, h = 26, 22
    b = (f'  <ellipse cx="13" cy="13" rx="9" ry="6.5" fill="#8a6030" fill-opacity="0.45"/>\n'
         f'  <ellipse cx="13" cy="11" rx="9" ry="6.5" fill="#fff6dc"/>\n'
         f'  <ellipse cx="11" cy="9" rx="4.5" ry="2.4" fill="#ffffff" fill-opacity="0.9"/>\n')
    svg("map_path_dot", w, h, b)


def level_button(name, top, mid, bottom, rim, rim_dark, gloss=0.6):
    # A glossy round level button on a gold (or silver) rim, with a soft shadow under it.
    w, h = 110, 110
    cx, cy, R = 55, 52, 44
    d = (linear(f"{name}r", 0, cy - R, 0, cy + R, [(0, rim[0]), (0.5, rim[1]), (1, rim[2])])
         + radial(f"{name}f", cx - 12, cy - 16, R * 1.25, [(0, top), (0.55, mid), (1, bottom)])
         + linear(f"{name}g", 0, cy - R, 0, cy, [(0, "#ffffff", gloss), (1, "#ffffff", 0.04)]))
    b = f'  <ellipse cx="{cx}" cy="{cy + 46}" rx="38" ry="9" fill="#06223f" fill-opacity="0.45"/>\n'
    b += f'  <circle cx="{cx}" cy="{cy + 3}" r="{R + 2}" fill="{rim_dark}"/>\n'
    b += f'  <circle cx="{cx}" cy="{cy}" r="{R + 1}" fill="url(#{name}r)"/>\n'
    b += f'  <circle cx="{cx}" cy="{cy}" r="{R - 6}" fill="{rim_dark}" fill-opacity="0.6"/>\n'
    b += f'  <circle cx="{cx}" cy="{cy + 1}" r="{R - 7}" fill="url(#{name}f)"/>\n'
    b += f'  <ellipse cx="{cx}" cy="{cy - 17}" rx="{R - 16}" ry="14" fill="url(#{name}g)"/>\n'
    b += f'  <circle cx="{cx - 17}" cy="{cy - 19}" r="4" fill="#ffffff" fill-opacity="{f(gloss + 0.2)}"/>\n'
    b += (f'  <path d="M {cx - 26} {cy + 22} C {cx - 12} {cy + 33} {cx + 12} {cy + 33} {cx + 26} {cy + 22}" fill="none" '
          f'stroke="#ffffff" stroke-opacity="0.18" stroke-width="3" stroke-linecap="round"/>\n')
    svg(name, w, h, b, d)


GOLD = ("#fff0b0", "#f2c14e", "#b97a12")


def buttons():
    level_button("map_level_done", "#8fd0ff", "#3a94ee", "#1a4fa8", GOLD, "#7a4c08")
    level_button("map_level_open", "#ffd08a", "#ff8a2a", "#c84a10", GOLD, "#7a4c08", 0.7)
    level_button("map_level_locked", "#9aa8c0", "#6b7894", "#3f4a64", ("#e6ebf2", "#a9b3c4", "#6d7790"),
                 "#2e3548", 0.3)


def glow():
    w, h = 170, 170
    d = radial("glw", 85, 85, 85, [(0, "#fff6c0", 0.0), (0.5, "#fff2a0", 0.0), (0.6, "#ffe680", 0.85),
                                   (0.75, "#ffd84a", 0.35), (1, "#ffd84a", 0)])
    b = f'  <circle cx="85" cy="85" r="85" fill="url(#glw)"/>\n'
    for k in range(12):
        a = math.radians(k * 30 + 15)
        x1, y1 = 85 + math.cos(a) * 58, 85 + math.sin(a) * 58
        x2, y2 = 85 + math.cos(a) * 80, 85 + math.sin(a) * 80
        b += (f'  <path d="M {f(x1)} {f(y1)} L {f(x2)} {f(y2)}" stroke="#fff2a0" stroke-opacity="0.55" '
              f'stroke-width="5" stroke-linecap="round"/>\n')
    svg("map_level_glow", w, h, b, d)


def padlock():
    w, h = 60, 70
    d = (linear("plb", 0, 30, 0, 66, [(0, "#ffe9a0"), (0.5, "#f2c14e"), (1, "#b97a12")])
         + linear("pls", 0, 4, 0, 36, [(0, "#f4f6fa"), (1, "#8e98aa")]))
    b = (f'  <path d="M 17 34 L 17 22 C 17 6 43 6 43 22 L 43 34" fill="none" stroke="#3a4256" stroke-width="11" stroke-linecap="round"/>\n'
         f'  <path d="M 17 34 L 17 22 C 17 6 43 6 43 22 L 43 34" fill="none" stroke="url(#pls)" stroke-width="6.5" stroke-linecap="round"/>\n'
         f'  <rect x="8" y="30" width="44" height="34" rx="8" fill="#6a4406"/>\n'
         f'  <rect x="9" y="29" width="42" height="32" rx="7" fill="url(#plb)"/>\n'
         f'  <rect x="13" y="32" width="34" height="9" rx="4" fill="#ffffff" fill-opacity="0.35"/>\n'
         f'  <circle cx="30" cy="44" r="5" fill="#5a3804"/>\n'
         f'  <path d="M 28 46 L 32 46 L 33.5 55 L 26.5 55 Z" fill="#5a3804"/>\n')
    svg("map_padlock", w, h, b, d)


DIGITS = {
    "0": '<ellipse cx="12" cy="17" rx="8.5" ry="13"/>',
    "1": '<path d="M 6 8 L 13 3.5 L 13 30.5"/>',
    "2": '<path d="M 4.5 9.5 C 5 3 19 2.5 19 10 C 19 16 7 21 4.5 30.5 L 20 30.5"/>',
    "3": '<path d="M 4.5 7 C 8 2 19 2.5 18.5 9.5 C 18 15 11 16 10 16 C 19 16 21 22 19 26.5 C 16 32 6 31.5 4 27.5"/>',
    "4": '<path d="M 15.5 30.5 L 15.5 3.5 L 3.5 21.5 L 21 21.5"/>',
    "5": '<path d="M 19 3.5 L 6.5 3.5 L 5 15 C 10 12 20 13 20 21.5 C 20 30.5 8.5 32 4 27"/>',
    "6": '<path d="M 17.5 4 C 10 2.5 4 9 4 20 C 4 27 8 30.5 12 30.5 C 17 30.5 20 26.5 20 22 C 20 17 16 14 12 14 C 8 14 4 17 4 21"/>',
    "7": '<path d="M 3.5 3.5 L 20.5 3.5 L 9 30.5"/>',
    "8": '<circle cx="12" cy="9.5" r="6"/><circle cx="12" cy="23.5" r="7.2"/>',
    "9": '<path d="M 6.5 30 C 14 31.5 20 25 20 14 C 20 7 16 3.5 12 3.5 C 7 3.5 4 7.5 4 12 C 4 17 8 20 12 20 C 16 20 20 17 20 13"/>',
}


def digits():
    # Rounded white strokes on a navy outline, readable on every button colour.
    w, h = 36, 46
    for ch, shape in DIGITS.items():
        b = (f'  <g transform="translate(6 6)" fill="none" stroke-linecap="round" stroke-linejoin="round">\n'
             f'    <g stroke="#0b2452" stroke-width="11">{shape}</g>\n'
             f'    <g stroke="#ffffff" stroke-width="5.5">{shape}</g>\n'
             f'  </g>\n')
        svg(f"map_digit_{ch}", w, h, b)


def marker():
    # The player's pin: a gold ring on a point, with room in the ring for the bear cub's face.
    w, h = 110, 136
    cx, cy, R = 55, 50, 42
    d = (linear("mkr", 0, cy - R, 0, 130, [(0, "#fff0b0"), (0.5, "#f2c14e"), (1, "#b97a12")])
         + radial("mki", cx - 10, cy - 14, R, [(0, "#e8f6ff"), (1, "#7cc4f0")]))
    b = f'  <ellipse cx="{cx}" cy="130" rx="16" ry="5" fill="#06223f" fill-opacity="0.45"/>\n'
    b += (f'  <path d="M {cx - R + 6} {cy + 20} C {cx - 20} {cy + 50} {cx - 6} {cy + 64} {cx} 128 '
          f'C {cx + 6} {cy + 64} {cx + 20} {cy + 50} {cx + R - 6} {cy + 20} Z" fill="#7a4c08"/>\n')
    b += f'  <circle cx="{cx}" cy="{cy + 2}" r="{R + 1}" fill="#7a4c08"/>\n'
    b += (f'  <path d="M {cx - R + 7} {cy + 18} C {cx - 18} {cy + 48} {cx - 5} {cy + 60} {cx} 124 '
          f'C {cx + 5} {cy + 60} {cx + 18} {cy + 48} {cx + R - 7} {cy + 18} Z" fill="url(#mkr)"/>\n')
    b += f'  <circle cx="{cx}" cy="{cy}" r="{R}" fill="url(#mkr)"/>\n'
    b += f'  <circle cx="{cx}" cy="{cy}" r="{R - 8}" fill="#7a4c08" fill-opacity="0.7"/>\n'
    b += f'  <circle cx="{cx}" cy="{cy + 1}" r="{R - 9}" fill="url(#mki)"/>\n'
    b += f'  <ellipse cx="{cx - 14}" cy="{cy - 30}" rx="14" ry="5" fill="#ffffff" fill-opacity="0.55" transform="rotate(-25 {cx - 14} {cy - 30})"/>\n'
    svg("map_marker", w, h, b, d)


if __name__ == "__main__":
    background()
    seabed()
    reef()
    coral()
    kelp()
    shell()
    starfish()
    chest()
    path_dot()
    buttons()
    glow()
    padlock()
    digits()
    marker()
