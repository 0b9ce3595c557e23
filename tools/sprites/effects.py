# Generator of the effect sprites and the launcher buddy in data/sprites:
#   python3 tools/sprites/effects.py data/sprites [names...]
# Same subset of SVG as gen.py (paths, circles, ellipses, gradients, transforms; no filters,
# text or clip paths). Each part of the buddy turns about its canvas centre.
import math
import sys

from geo import f, linear, pt, radial, write_svg

OUT = sys.argv[1] if len(sys.argv) > 1 else "/tmp/art/out"
ONLY = sys.argv[2:]


def svg(name, w, h, body, defs=""):
    if ONLY and name not in ONLY:
        return
    write_svg(OUT, name, w, h, body, defs)


def zigzag(x0, x1, y, amp, n, seed):
    """Points of a jagged bolt from x0 to x1 about height y; the same seed draws the same bolt."""
    pts = [(x0, y)]
    for k in range(1, n):
        t = k / n
        # A fixed pattern rather than a random module: the files stay the same on every run.
        off = amp * math.sin(k * 2.7 + seed) * (0.55 + 0.45 * math.cos(k * 1.3 + seed * 0.7))
        pts.append((x0 + (x1 - x0) * t, y + off))
    pts.append((x1, y))
    return pts


def polyline(pts):
    return "M " + " L ".join(pt(p) for p in pts)


# ---------- the thunder sweep: a bolt racing to the right, its head bright, its tail fading ----------
def fx_thunder_sweep():
    w, h = 340, 110
    cy = h / 2
    # The glow: nested soft ellipses, brighter towards the head, so that no edge shows.
    # nanosvg takes no fill-opacity on a gradient: the stops carry it.
    d = linear("tsg", 0, 0, w, 0, [(0, "#6fd2ff", 0), (0.6, "#8fe0ff", 0.06), (1, "#dff8ff", 0.12)])
    d += radial("tsh", w - 34, cy, 34, [(0, "#ffffff", 1), (0.4, "#fff6b0", 0.85), (1, "#8fe0ff", 0)])
    b = ""
    for k in range(5):
        rx, ry = (w / 2 - 4) * (1 - 0.12 * k), (h / 2 - 4) * (1 - 0.17 * k)
        b += f'  <ellipse cx="{f(w / 2 + 0.12 * k * (w / 2))}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="url(#tsg)"/>\n'
    # Three strands of the bolt: the tail of each fades out in steps towards the left.
    for seed, amp, width in ((0.0, 16, 9), (1.9, 22, 5), (3.7, 12, 4)):
        pts = zigzag(8, w - 34, cy, amp, 11, seed)
        segs = len(pts) - 1
        for i in range(segs):
            op = 0.15 + 0.85 * (i + 1) / segs
            seg = polyline(pts[i:i + 2])
            b += (f'  <path d="{seg}" fill="none" stroke="#4fc8ff" stroke-width="{f(width + 6)}" '
                  f'stroke-linecap="round" stroke-opacity="{f(op * 0.55)}"/>\n')
            b += (f'  <path d="{seg}" fill="none" stroke="#ffffff" stroke-width="{f(width * 0.5 + 1)}" '
                  f'stroke-linecap="round" stroke-opacity="{f(op)}"/>\n')
    b += f'  <circle cx="{w - 34}" cy="{cy}" r="34" fill="url(#tsh)"/>\n'
    # A four-pointed flare at the head.
    hx = w - 34
    b += (f'  <path d="M {f(hx - 30)} {f(cy)} L {f(hx - 4)} {f(cy - 4)} L {f(hx)} {f(cy - 26)} L {f(hx + 4)} {f(cy - 4)} '
          f'L {f(hx + 30)} {f(cy)} L {f(hx + 4)} {f(cy + 4)} L {f(hx)} {f(cy + 26)} L {f(hx - 4)} {f(cy + 4)} Z" '
          f'fill="#ffffff" fill-opacity="0.95"/>\n')
    svg("fx_thunder_sweep", w, h, b, d)


# ---------- a trail streak, white so that a template tints it ----------
def fx_trail():
    w, h = 30, 130
    d = linear("trg", 0, 8, 0, h - 4, [(0, "#ffffff", 1), (0.45, "#ffffff", 0.7), (1, "#ffffff", 0)])
    d += linear("trc", 0, 8, 0, h - 30, [(0, "#ffffff", 1), (1, "#ffffff", 0)])
    b = f'  <path d="M {w / 2} 4 C {w - 2} 14 {w - 6} 60 {w / 2} {h - 4} C 6 60 2 14 {w / 2} 4 Z" fill="url(#trg)"/>\n'
    b += f'  <path d="M {w / 2} 8 C {w / 2 + 5} 18 {w / 2 + 3} 60 {w / 2} {h - 30} C {w / 2 - 3} 60 {w / 2 - 5} 18 {w / 2} 8 Z" fill="url(#trc)"/>\n'
    svg("fx_trail", w, h, b, d)


# ---------- a web torn apart: spokes and broken rings ----------
def fx_web_burst():
    w = h = 130
    c = (w / 2, h / 2)
    b = ""
    for i in range(8):
        a = math.radians(12 + i * 45)
        r0, r1 = 10, 60 - (i % 3) * 5
        p0 = (c[0] + r0 * math.cos(a), c[1] + r0 * math.sin(a))
        p1 = (c[0] + r1 * math.cos(a), c[1] + r1 * math.sin(a))
        b += f'  <path d="M {pt(p0)} L {pt(p1)}" fill="none" stroke="#ffffff" stroke-width="2" stroke-linecap="round" stroke-opacity="0.9"/>\n'
    for k, r in enumerate((20, 34, 48)):
        for i in range(8):
            if (i + k) % 3 == 2:
                continue  # the torn parts
            a0 = math.radians(12 + i * 45)
            a1 = math.radians(12 + (i + 1) * 45)
            p0 = (c[0] + r * math.cos(a0), c[1] + r * math.sin(a0))
            p1 = (c[0] + r * math.cos(a1), c[1] + r * math.sin(a1))
            m = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2)
            q = (m[0] + (c[0] - m[0]) * 0.18, m[1] + (c[1] - m[1]) * 0.18)
            b += (f'  <path d="M {pt(p0)} Q {pt(q)} {pt(p1)}" fill="none" stroke="#ffffff" stroke-width="1.6" '
                  f'stroke-linecap="round" stroke-opacity="0.85"/>\n')
    # Loose threads flung outwards.
    for i in range(6):
        a = math.radians(35 + i * 60)
        p0 = (c[0] + 50 * math.cos(a), c[1] + 50 * math.sin(a))
        p1 = (c[0] + 63 * math.cos(a + 0.15), c[1] + 63 * math.sin(a + 0.15))
        b += f'  <path d="M {pt(p0)} L {pt(p1)}" fill="none" stroke="#dfe6ee" stroke-width="1.4" stroke-linecap="round" stroke-opacity="0.7"/>\n'
    svg("fx_web_burst", w, h, b)


# ---------- the launcher buddy: a small octopus made of parts ----------
SKIN = ("#ffb3d1", "#ff6fa8", "#d83f80", "#8e1f52")  # light, main, dark, outline


def buddy_head():
    w, h = 100, 96
    light, main, dark, line = SKIN
    d = radial("bhb", 38, 30, 70, [(0, light), (0.35, main), (0.8, dark), (1, line)])
    d += linear("bhg", 0, 8, 0, 44, [(0, "#ffffff", 0.85), (1, "#ffffff", 0)])
    # The mantle: a rounded dome a little wider at the bottom, with the cheeks below the eyes.
    dome = "M 10 64 C 6 26 26 6 50 6 C 74 6 94 26 90 64 C 88 80 72 90 50 90 C 28 90 12 80 10 64 Z"
    b = f'  <path d="{dome}" fill="url(#bhb)" stroke="{line}" stroke-width="3"/>\n'
    for x, y, r in ((28, 26, 5), (70, 20, 4), (80, 38, 3.2), (20, 44, 3)):
        b += f'  <circle cx="{x}" cy="{y}" r="{r}" fill="{dark}" fill-opacity="0.45"/>\n'
    b += '  <ellipse cx="44" cy="22" rx="22" ry="11" transform="rotate(-14 44 22)" fill="url(#bhg)"/>\n'
    for x in (24, 76):
        b += f'  <ellipse cx="{x}" cy="74" rx="9" ry="5" fill="#ff4f7a" fill-opacity="0.45"/>\n'
    # The smile.
    b += f'  <path d="M 40 76 Q 50 86 60 76" fill="none" stroke="{line}" stroke-width="3" stroke-linecap="round"/>\n'
    svg("buddy_head", w, h, b, d)


def buddy_eye():
    w, h = 26, 30
    d = radial("bew", 11, 10, 16, [(0, "#ffffff"), (1, "#e6e9f2")])
    b = f'  <ellipse cx="13" cy="15" rx="11" ry="13" fill="url(#bew)" stroke="{SKIN[3]}" stroke-width="2"/>\n'
    b += '  <ellipse cx="14" cy="17" rx="6" ry="7.5" fill="#1c1430"/>\n'
    b += '  <circle cx="11.5" cy="13.5" r="2.6" fill="#ffffff"/>\n'
    b += '  <circle cx="16.5" cy="20" r="1.2" fill="#ffffff" fill-opacity="0.8"/>\n'
    svg("buddy_eye", w, h, b, d)


def buddy_arm():
    """A tentacle hanging from the canvas centre (its root), curling at the tip."""
    w, h = 36, 124
    light, main, dark, line = SKIN
    d = linear("bab", 4, 0, 32, 0, [(0, light), (0.5, main), (1, dark)])
    # Root at (18, 62); the tentacle tapers down to a curl near the bottom.
    shape = ("M 8 60 C 6 80 10 96 18 108 C 22 114 30 114 30 106 C 30 100 24 100 24 104 "
             "C 20 96 22 80 28 60 Z")
    b = f'  <path d="{shape}" fill="url(#bab)" stroke="{line}" stroke-width="2.4" stroke-linejoin="round"/>\n'
    for y, r in ((70, 2.8), (82, 2.5), (93, 2.1)):
        b += f'  <circle cx="22" cy="{y}" r="{r}" fill="{light}" stroke="{dark}" stroke-width="1"/>\n'
    svg("buddy_arm", w, h, b, d)


def buddy_shadow():
    w, h = 110, 30
    d = radial("bsh", 55, 15, 55, [(0, "#04122a", 0.5), (1, "#04122a", 0)])
    b = '  <ellipse cx="55" cy="15" rx="55" ry="15" fill="url(#bsh)"/>\n'
    svg("buddy_shadow", w, h, b, d)


for make in (fx_thunder_sweep, fx_trail, fx_web_burst, buddy_head, buddy_eye, buddy_arm, buddy_shadow):
    make()
