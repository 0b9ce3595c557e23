# Generator of the small creatures' sprites in data/sprites (the pots and their splash, the
# butterfly's parts, the spider's idle frames, the burst's frames):
#   python3 tools/sprites/critters.py data/sprites
# Same look as the board: soft gradients lit from the top left, dark outlines, white glints.
import math, os, sys
from geo import f, pt, write_svg, linear, radial, write_pivot

OUT = sys.argv[1] if len(sys.argv) > 1 else "data/sprites"
INK = "#1e1e27"


def svg(name, w, h, body, defs=""):
    write_svg(OUT, name, w, h, body, defs)


def pivot(name, x, y):
    write_pivot(OUT, name, x, y)


# ---------- the pot: a round clay pot with a rim, half sunk in the sand ----------
def pot():
    d = radial("potbody", 34, 30, 60, [(0, "#f3a76b"), (0.55, "#c8673a"), (1, "#7a3418")])
    d += linear("potrim", 0, 14, 0, 30, [(0, "#f7c08a"), (1, "#a6522b")])
    d += radial("potwater", 50, 22, 40, [(0, "#9fe4ff"), (1, "#2a7fc0")])
    b = (f'  <path d="M 16 30 Q 4 62 22 84 Q 50 100 78 84 Q 96 62 84 30 Z" fill="url(#potbody)" stroke="{INK}" stroke-width="2.6"/>\n'
         f'  <path d="M 24 52 Q 50 60 76 52" fill="none" stroke="#7a3418" stroke-width="3" stroke-opacity="0.6"/>\n'
         f'  <path d="M 22 66 Q 50 74 78 66" fill="none" stroke="#f6c79c" stroke-width="2" stroke-opacity="0.55"/>\n'
         f'  <ellipse cx="50" cy="24" rx="40" ry="11" fill="url(#potrim)" stroke="{INK}" stroke-width="2.6"/>\n'
         f'  <ellipse cx="50" cy="24" rx="31" ry="6.5" fill="url(#potwater)" stroke="#5a2a12" stroke-width="1.6"/>\n'
         '  <ellipse cx="40" cy="22.5" rx="9" ry="1.8" fill="#ffffff" fill-opacity="0.7"/>\n'
         '  <ellipse cx="28" cy="48" rx="5" ry="12" transform="rotate(18 28 48)" fill="#ffffff" fill-opacity="0.35"/>\n')
    svg("pot", 100, 100, b, d)
    # The splash over the pot's mouth: drops thrown up and out.
    b = ""
    for i, (x, y, r) in enumerate(((50, 30, 7), (30, 40, 5.5), (70, 40, 5.5), (16, 56, 4), (84, 56, 4),
                                    (40, 16, 4.5), (60, 16, 4.5), (50, 6, 3.4))):
        b += (f'  <path d="M {f(x)} {f(y - r * 1.6)} Q {f(x + r)} {f(y)} {f(x)} {f(y + r)} Q {f(x - r)} {f(y)} {f(x)} {f(y - r * 1.6)} Z" '
              f'fill="#7fd3ff" stroke="#1f5f8f" stroke-width="1.4"/>\n'
              f'  <circle cx="{f(x - r * 0.3)}" cy="{f(y)}" r="{f(r * 0.3)}" fill="#ffffff" fill-opacity="0.8"/>\n')
    b += '  <ellipse cx="50" cy="70" rx="34" ry="6" fill="#bfeaff" fill-opacity="0.8" stroke="#1f5f8f" stroke-width="1.4"/>\n'
    svg("pot_splash", 100, 80, b)


# ---------- the butterfly: a body and a wing that clips flap (the other wing is its mirror) ----------
def butterfly():
    d = linear("bfbody", 0, 0, 0, 60, [(0, "#4a3a62"), (1, "#1c1428")])
    b = (f'  <ellipse cx="10" cy="34" rx="5" ry="20" fill="url(#bfbody)" stroke="{INK}" stroke-width="1.6"/>\n'
         f'  <circle cx="10" cy="12" r="6" fill="url(#bfbody)" stroke="{INK}" stroke-width="1.6"/>\n'
         '  <circle cx="8" cy="11" r="1.6" fill="#ffffff"/>\n'
         f'  <path d="M 8 7 Q 2 -2 -2 0 M 12 7 Q 18 -2 22 0" transform="translate(0 4)" fill="none" stroke="{INK}" stroke-width="1.4" stroke-linecap="round"/>\n')
    svg("butterfly_body", 20, 56, b, d)
    pivot("butterfly_body", 0.5, 0.45)
    d = radial("bfwing", 10, 20, 60, [(0, "#fff3a0"), (0.45, "#ffb13b"), (1, "#e2542a")])
    d += radial("bfwing2", 10, 60, 40, [(0, "#ffe27a"), (1, "#d94a6a")])
    b = (f'  <path d="M 2 30 C 10 0 48 -4 52 12 C 56 26 34 34 2 32 Z" fill="url(#bfwing)" stroke="{INK}" stroke-width="2"/>\n'
         f'  <path d="M 2 34 C 30 36 44 48 36 60 C 28 70 8 56 2 36 Z" fill="url(#bfwing2)" stroke="{INK}" stroke-width="2"/>\n'
         f'  <circle cx="36" cy="16" r="6" fill="#ffffff" fill-opacity="0.85" stroke="{INK}" stroke-width="1.2"/>\n'
         f'  <circle cx="36" cy="16" r="2.6" fill="{INK}"/>\n'
         '  <circle cx="24" cy="48" r="4" fill="#ffffff" fill-opacity="0.7"/>\n')
    svg("butterfly_wing", 56, 66, b, d)
    # Wings hinge on the body.
    pivot("butterfly_wing", 0.04, 0.5)


# ---------- the spider's idle frames: the legs step in turn ----------
SPIDER_LEGS = [((-7, -8), (-24, -28), (-36, -20)), ((-8, -3), (-31, -12), (-43, 2)),
               ((-8, 3), (-30, 9), (-38, 27)), ((-7, 8), (-21, 25), (-23, 41))]


def spider(name, phase):
    d = radial("sab", -5, 2, 22, [(0, "#5a4a72"), (0.55, "#2a2038"), (1, "#0e0a16")])
    d += radial("shd", -3, -15, 13, [(0, "#5a4a72"), (0.6, "#2a2038"), (1, "#0e0a16")])
    legs = []
    for i, (hip, knee, foot) in enumerate(SPIDER_LEGS):
        for sx in (1, -1):
            # Legs of alternate pairs lift: the knee and the foot rise a little.
            lift = 5 * math.sin(phase + (i + (sx > 0)) * math.pi / 2)
            h = (hip[0] * sx, hip[1])
            k = (knee[0] * sx, knee[1] - lift)
            ft = (foot[0] * sx, foot[1] - lift * 0.7)
            c1 = (h[0] + (k[0] - h[0]) * 0.55, k[1] - 7)
            c2 = (k[0] + (ft[0] - k[0]) * 0.45, k[1] - 5)
            legs.append(f"M {pt(h)} C {pt(c1)} {pt(c2)} {pt(ft)}")
    b = ""
    for l in legs:
        b += f'  <path d="{l}" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="7.8" stroke-linecap="round"/>\n'
    b += '  <ellipse cx="0" cy="10" rx="16.6" ry="18.6" fill="#ffffff" fill-opacity="0.7"/>\n'
    b += '  <circle cx="0" cy="-11" r="12.6" fill="#ffffff" fill-opacity="0.7"/>\n'
    for l in legs:
        b += f'  <path d="{l}" fill="none" stroke="#140f1e" stroke-width="4.6" stroke-linecap="round"/>\n'
    bob = 1.2 * math.sin(phase)
    b += f'  <g transform="translate(0 {f(bob)})">\n'
    b += '  <ellipse cx="0" cy="10" rx="15" ry="17" fill="url(#sab)"/>\n'
    b += '  <ellipse cx="-5" cy="3" rx="6" ry="4" transform="rotate(-30 -5 3)" fill="#ffffff" fill-opacity="0.3"/>\n'
    b += '  <path d="M -4 14 L 4 14 L 1.2 19 L 4 24 L -4 24 L -1.2 19 Z" fill="#ff3d6e" fill-opacity="0.9"/>\n'
    b += '  <circle cx="0" cy="-11" r="11" fill="url(#shd)"/>\n'
    look = 1.2 * math.cos(phase)
    for sx in (-1, 1):
        b += f'  <circle cx="{f(4.8 * sx)}" cy="-12.5" r="4.8" fill="#ffffff"/>\n'
        b += f'  <circle cx="{f(4.8 * sx + look)}" cy="-11.6" r="2.6" fill="#140f1e"/>\n'
    b += '  </g>\n'
    svg(name, 110, 110, f'  <g transform="translate(55 54) scale(0.95)">\n{b}  </g>\n', d)


# ---------- the burst: a flash that swells into a ring of sparks and fades ----------
def burst(name, u):
    r = 12 + 36 * u
    op = 1 - u * 0.85
    d = radial("bst", 50, 50, 50, [(0, "#fffbe0"), (0.5, "#ffd25a"), (1, "#ff7a2a")])
    b = f'  <circle cx="50" cy="50" r="{f(r * 0.7 * (1 - u * 0.6))}" fill="url(#bst)" fill-opacity="{f(op)}"/>\n'
    for i in range(10):
        a = math.radians(i * 36 + 18 * u)
        x1, y1 = 50 + r * 0.55 * math.cos(a), 50 + r * 0.55 * math.sin(a)
        x2, y2 = 50 + r * math.cos(a), 50 + r * math.sin(a)
        b += (f'  <path d="M {f(x1)} {f(y1)} L {f(x2)} {f(y2)}" stroke="#ffb02e" stroke-opacity="{f(op)}" '
              f'stroke-width="{f(6 - 4 * u)}" stroke-linecap="round"/>\n')
    b += f'  <circle cx="50" cy="50" r="{f(r)}" fill="none" stroke="#ffffff" stroke-opacity="{f(op * 0.8)}" stroke-width="{f(4 - 3 * u)}"/>\n'
    svg(name, 100, 100, b, d)


pot()
butterfly()
for i in range(4):
    spider(f"spider_idle_{i}", i * math.pi / 2)
for i in range(6):
    burst(f"burst_{i}", i / 5)
