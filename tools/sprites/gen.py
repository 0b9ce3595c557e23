# Generator of the SVG sprites in data/sprites: python3 tools/sprites/gen.py data/sprites [names...]
import math, os, sys
from geo import *
OUT = sys.argv[1] if len(sys.argv) > 1 else "/tmp/art/out"
ONLY = sys.argv[2:]  # optional subset
made = []

def svg(name, w, h, body, defs=""):
    made.append(name)
    if ONLY and name not in ONLY: return
    d = f"  <defs>\n{defs}  </defs>\n" if defs else ""
    txt = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
           f'{d}{body}</svg>\n')
    with open(os.path.join(OUT, name + ".svg"), "w") as fh: fh.write(txt)

def stops(*ss):
    out = ""
    for s in ss:
        off, col = s[0], s[1]; op = s[2] if len(s) > 2 else None
        out += f'      <stop offset="{f(off)}" stop-color="{col}"' + (f' stop-opacity="{f(op)}"' if op is not None else "") + "/>\n"
    return out
def radial(id, cx, cy, r, ss, extra=""):
    return f'    <radialGradient id="{id}" gradientUnits="userSpaceOnUse" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{extra}>\n{stops(*ss)}    </radialGradient>\n'
def linear(id, x1, y1, x2, y2, ss, units="userSpaceOnUse", extra=""):
    return f'    <linearGradient id="{id}" gradientUnits="{units}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}"{extra}>\n{stops(*ss)}    </linearGradient>\n'

C = (55, 55); R = 55

# ---------- the shared ball look ----------
def ball_defs(p, light, main, dark, deep, shade=0.45):
    return (radial(p+"body", 40, 32, 84, [(0, light), (0.2, main), (0.5, main), (0.82, dark), (1, deep)])
            + linear(p+"shade", 0, 46, 0, 110, [(0, deep, 0), (1, deep, shade)])
            + radial(p+"bounce", 55, 112, 46, [(0, light, 0.75), (1, light, 0)])
            + linear(p+"gloss", 0, 7, 0, 52, [(0, "#ffffff", 0.92), (0.55, "#ffffff", 0.35), (1, "#ffffff", 0)]))

def ball_body(p, rim, rim_op=0.9):
    return (f'  <circle cx="55" cy="55" r="55" fill="url(#{p}body)"/>\n'
            f'  <circle cx="55" cy="55" r="55" fill="url(#{p}shade)"/>\n'
            f'  <path d="{crescent(C, 52.5, (55, 47), 55)}" fill="url(#{p}bounce)"/>\n'
            f'  <circle cx="55" cy="55" r="53.9" fill="none" stroke="{rim}" stroke-width="2.2" stroke-opacity="{f(rim_op)}"/>\n')

def ball_gloss(p, op=1.0):
    return (f'  <ellipse cx="49" cy="29" rx="33" ry="20" transform="rotate(-16 49 29)" fill="url(#{p}gloss)"' + (f' opacity="{f(op)}"' if op != 1 else "") + '/>\n'
            f'  <ellipse cx="30" cy="26" rx="8" ry="4.6" transform="rotate(-38 30 26)" fill="#ffffff" fill-opacity="0.95"/>\n'
            f'  <circle cx="21.5" cy="37" r="2.4" fill="#ffffff" fill-opacity="0.8"/>\n')

GLYPH = {
    "star": rounded_star(0, 0.05, 1.0, 0.45, k=0.16),
    "heart": "M 0 0.95 C -0.35 0.62 -1 0.2 -1 -0.3 C -1 -0.75 -0.62 -0.98 -0.3 -0.98 C -0.12 -0.98 0 -0.86 0 -0.72 C 0 -0.86 0.12 -0.98 0.3 -0.98 C 0.62 -0.98 1 -0.75 1 -0.3 C 1 0.2 0.35 0.62 0 0.95 Z",
    "leaf": "M 0 -1 C 0.75 -0.55 0.75 0.45 0 1 C -0.75 0.45 -0.75 -0.55 0 -1 Z",
    "drop": "M 0 -1 C 0.25 -0.6 0.7 -0.15 0.7 0.3 C 0.7 0.72 0.38 1 0 1 C -0.38 1 -0.7 0.72 -0.7 0.3 C -0.7 -0.15 -0.25 -0.6 0 -1 Z",
    "moon": crescent((0, 0), 0.95, (0.42, -0.3), 0.78),
    "diamond": "M 0 -1 L 0.72 0 L 0 1 L -0.72 0 Z",
}
def glyph(kind, x, y, size, col, op, rot=0):
    return f'  <path d="{GLYPH[kind]}" transform="translate({f(x)} {f(y)}) rotate({f(rot)}) scale({f(size)})" fill="{col}" fill-opacity="{f(op)}"/>\n'

COLOURS = {
    # name: light, main, dark, deep, rim, glyph
    "yellow": ("#fffbd6", "#ffdc3c", "#f6b40e", "#c47a00", "#b06a00", "star"),
    "green":  ("#dcffc0", "#5ad24a", "#35a83a", "#17702a", "#125f22", "leaf"),
    "blue":   ("#c8eaff", "#3a94ee", "#216cd0", "#0d3a86", "#0b3276", "drop"),
    "red":    ("#ffb8ac", "#c8262c", "#9c1822", "#650a15", "#560812", "heart"),
    "violet": ("#cfb4ff", "#4f219c", "#3a167c", "#1f0a4a", "#19073e", "moon"),
}
for name, (light, main, dark, deep, rim, g) in COLOURS.items():
    p = name[0]
    body = ball_body(p, rim) + ball_gloss(p) + glyph(g, 38, 44, 9, "#ffffff", 0.72, -12)
    svg("ball_" + name, 110, 110, body, ball_defs(p, light, main, dark, deep))


def std_ball(p, light, main, dark, deep, rim, shade=0.45, rim_op=0.9):
    return ball_defs(p, light, main, dark, deep, shade), ball_body(p, rim, rim_op)

# ---------- stone ----------
def stone():
    d, b = std_ball("s", "#d5d8dc", "#9a9ea5", "#6d7179", "#3e4148", "#30333a", shade=0.5)
    # broad planes: a lit upper-left face and a shadowed lower-right one
    b += '  <path d="M 10 44 C 20 24 40 12 62 12 L 56 34 L 34 50 Z" fill="#ffffff" fill-opacity="0.12"/>\n'
    b += '  <path d="M 66 56 L 79 44 L 92 50 L 104 66 C 98 84 84 98 66 104 L 60 78 L 70 66 Z" fill="#000000" fill-opacity="0.12"/>\n'
    b += '  <path d="M 12 76 L 28 72 L 32 82 L 44 96 C 30 94 18 86 12 76 Z" fill="#000000" fill-opacity="0.08"/>\n'
    # cracks: a dark groove with a light lip below it
    cracks = ["M 90 20 L 77 33 L 79 44 L 66 56 L 70 66 L 60 78 L 63 90", "M 66 56 L 53 58 L 46 68",
              "M 79 44 L 92 50", "M 16 68 L 28 72 L 32 82", "M 28 72 L 24 80"]
    for c in cracks:
        b += f'  <path d="{c}" fill="none" stroke="#ffffff" stroke-opacity="0.3" stroke-width="1.6" stroke-linejoin="round" stroke-linecap="round" transform="translate(0.9 1.3)"/>\n'
        b += f'  <path d="{c}" fill="none" stroke="#34373d" stroke-opacity="0.9" stroke-width="2.2" stroke-linejoin="round" stroke-linecap="round"/>\n'
    # pits: dark hollow with a lit lower rim
    for (x, y, r) in [(38, 40, 3.4), (30, 58, 2.4), (50, 84, 2.8), (84, 70, 2.6), (56, 24, 2), (90, 36, 1.8), (42, 100, 1.6)]:
        b += f'  <circle cx="{x}" cy="{y}" r="{r}" fill="#3c3f46" fill-opacity="0.55"/>\n'
        b += f'  <path d="M {f(x - r)} {f(y + 0.4)} A {f(r)} {f(r)} 0 0 0 {f(x + r)} {f(y + 0.4)}" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="1"/>\n'
    for (x, y, r, col, op) in [(22, 50, 1.2, "#ffffff", 0.35), (70, 22, 1.4, "#ffffff", 0.3), (46, 74, 1.1, "#2e3036", 0.6),
                               (96, 60, 1.2, "#2e3036", 0.5), (74, 96, 1.3, "#2e3036", 0.5), (58, 44, 1.1, "#ffffff", 0.3)]:
        b += f'  <circle cx="{x}" cy="{y}" r="{r}" fill="{col}" fill-opacity="{op}"/>\n'
    b += ball_gloss("s", 0.45)
    svg("ball_stone", 110, 110, b, d)
stone()

# ---------- fire ----------
FLAME = ("M 55 96 C 35 96 24 82 25 66 C 26 54 33 47 36 36 C 42 43 43 50 45 54 C 45 41 51 28 60 14 "
         "C 62 29 71 36 73 48 C 75 44 77 40 79 34 C 86 46 87 58 85 68 C 83 85 72 96 55 96 Z")
def fire():
    d, b = std_ball("f", "#ffe9a0", "#ff7a1e", "#e23a18", "#8e1208", "#6e0c06", shade=0.5)
    d += linear("fo", 0, 14, 0, 96, [(0, "#ffcf3a"), (0.55, "#ffa21e"), (1, "#ff6a12")])
    d += linear("fi", 0, 40, 0, 96, [(0, "#fff3a6"), (1, "#ffd23a")])
    d += radial("fg", 55, 74, 37, [(0, "#fff2b0", 0.7), (1, "#ffb347", 0)])
    b += '  <circle cx="55" cy="70" r="37" fill="url(#fg)"/>\n'
    b += f'  <path d="{FLAME}" fill="#b81e0a" fill-opacity="0.55" transform="translate(55 98) scale(1.06) translate(-55 -98)"/>\n'
    b += f'  <path d="{FLAME}" fill="url(#fo)"/>\n'
    b += f'  <path d="{FLAME}" fill="url(#fi)" transform="translate(55 96) scale(0.62) translate(-55 -96)"/>\n'
    b += f'  <path d="{FLAME}" fill="#fffbe6" transform="translate(55 95) scale(0.3) translate(-55 -96)"/>\n'
    for (x, y, r) in [(24, 44, 2.2), (88, 30, 1.8), (30, 26, 1.5), (92, 52, 1.4)]:
        b += f'  <circle cx="{x}" cy="{y}" r="{r}" fill="#fff1a0" fill-opacity="0.9"/>\n'
    b += ball_gloss("f", 0.75)
    svg("ball_fire", 110, 110, b, d)
fire()

# ---------- thunder ----------
BOLT = "M 59 10 L 76 10 L 64 42 L 82 42 L 45 100 L 53 58 L 33 58 Z"
def thunder():
    d, b = std_ball("t", "#b8f0ff", "#1f7cff", "#1649c8", "#0a1c66", "#081650", shade=0.5)
    d += linear("tb", 40, 10, 70, 100, [(0, "#fffbd0"), (0.45, "#ffe14a"), (1, "#ffb012")])
    d += radial("tg", 57, 55, 44, [(0, "#9ef0ff", 0.55), (1, "#4fc8ff", 0)])
    b += '  <circle cx="57" cy="55" r="44" fill="url(#tg)"/>\n'
    for arc in ["M 12 70 L 19 64 L 18 71 L 26 66", "M 86 82 L 92 76 L 93 82 L 99 77", "M 84 20 L 88 27 L 92 25 L 95 32"]:
        b += f'  <path d="{arc}" fill="none" stroke="#aef4ff" stroke-opacity="0.7" stroke-width="1.6" stroke-linejoin="round" stroke-linecap="round"/>\n'
    for (x, y, r) in [(22, 44, 4), (90, 58, 3.4), (30, 88, 2.8)]:
        b += f'  <path d="{star_d(x, y, r, r*0.28, 4)}" fill="#ffffff" fill-opacity="0.9"/>\n'
    b += f'  <path d="{BOLT}" fill="#0a1c66" fill-opacity="0.45" transform="translate(2 3)"/>\n'
    b += f'  <path d="{BOLT}" fill="url(#tb)" stroke="#7a4a00" stroke-width="2.6" stroke-linejoin="round"/>\n'
    b += '  <path d="M 61 14 L 70 14 L 59 44 L 46 54 Z" fill="#ffffff" fill-opacity="0.6"/>\n'
    b += ball_gloss("t", 0.8)
    svg("ball_thunder", 110, 110, b, d)
thunder()

# ---------- water ----------
def wave_region(y, amp, phase=0, n=3):
    """Region of the ball below a wavy surface at height y."""
    r = 54.2
    def edge(sign):
        h = math.sqrt(r*r - (y - 55)**2); return (55 + sign*h, y)
    L, Rt = edge(-1), edge(1)
    seg = (Rt[0] - L[0]) / n
    d = f"M {pt(L)} "
    for i in range(n):
        x0 = L[0] + i*seg; s = (1 if (i + phase) % 2 == 0 else -1)
        d += f"C {f(x0 + seg*0.33)} {f(y - amp*s)} {f(x0 + seg*0.67)} {f(y - amp*s)} {f(x0 + seg)} {f(y)} "
    d += arc_through(C, r, Rt, L, (55, 110)) + " Z"
    return d
def water():
    d = (radial("wbody", 40, 32, 84, [(0, "#e6fdff"), (0.25, "#8cecf6"), (0.6, "#3fcde4"), (1, "#137fb0")])
         + linear("wdeep", 0, 50, 0, 110, [(0, "#2ab4e0"), (1, "#0a5a9a")])
         + linear("wsurf", 0, 44, 0, 64, [(0, "#b8f6ff"), (1, "#4fd2ee")])
         + linear("wgloss", 0, 7, 0, 52, [(0, "#ffffff", 0.95), (0.55, "#ffffff", 0.4), (1, "#ffffff", 0)])
         + linear("gloss_w", 0, 7, 0, 52, [(0, "#ffffff", 0.95), (0.55, "#ffffff", 0.4), (1, "#ffffff", 0)]))
    b = '  <circle cx="55" cy="55" r="55" fill="url(#wbody)" fill-opacity="0.72"/>\n'
    b += f'  <path d="{wave_region(50, 6, 1)}" fill="url(#wsurf)" fill-opacity="0.85"/>\n'
    b += f'  <path d="{wave_region(58, 7, 0)}" fill="url(#wdeep)" fill-opacity="0.92"/>\n'
    # crest line along the front wave
    r = 54.2; h = math.sqrt(r*r - 3*3); L = (55 - h, 58); seg = (2*h) / 3
    crest = f"M {pt(L)} "
    for i in range(3):
        x0 = L[0] + i*seg; s = 1 if i % 2 == 0 else -1
        crest += f"C {f(x0 + seg*0.33)} {f(58 - 7*s)} {f(x0 + seg*0.67)} {f(58 - 7*s)} {f(x0 + seg)} 58 "
    b += f'  <path d="{crest}" fill="none" stroke="#e8feff" stroke-width="2.6" stroke-linecap="round" stroke-opacity="0.9"/>\n'
    for (x, y, rr) in [(36, 78, 4.5), (48, 90, 2.6), (70, 74, 3.2), (78, 90, 5), (26, 92, 2.4), (62, 98, 2)]:
        b += f'  <circle cx="{x}" cy="{y}" r="{rr}" fill="#ffffff" fill-opacity="0.18" stroke="#eaffff" stroke-opacity="0.85" stroke-width="1.2"/>\n'
        b += f'  <circle cx="{f(x - rr*0.35)}" cy="{f(y - rr*0.35)}" r="{f(rr*0.28)}" fill="#ffffff" fill-opacity="0.9"/>\n'
    b += f'  <path d="{crescent(C, 52.5, (55, 47), 55)}" fill="#c8faff" fill-opacity="0.45"/>\n'
    b += '  <circle cx="55" cy="55" r="53.8" fill="none" stroke="#0e6f9e" stroke-width="2.4" stroke-opacity="0.85"/>\n'
    b += '  <circle cx="55" cy="55" r="51.5" fill="none" stroke="#dffcff" stroke-width="1.4" stroke-opacity="0.5"/>\n'
    b += ball_gloss("w_")
    svg("ball_water", 110, 110, b.replace("url(#w_gloss)", "url(#gloss_w)"), d)
water()

# ---------- shared pictures: spider, key, panda face (drawn around 0,0) ----------
SPIDER_LEGS = [((-7, -8), (-24, -28), (-36, -20)), ((-8, -3), (-31, -12), (-43, 2)),
               ((-8, 3), (-30, 9), (-38, 27)), ((-7, 8), (-21, 25), (-23, 41))]
def spider_art(p, halo, halo_op, legw=4.4):
    d = radial(p+"ab", -5, 2, 22, [(0, "#5a4a72"), (0.55, "#2a2038"), (1, "#0e0a16")])
    d += radial(p+"hd", -3, -15, 13, [(0, "#5a4a72"), (0.6, "#2a2038"), (1, "#0e0a16")])
    legs = []
    for hip, knee, foot in SPIDER_LEGS:
        for sx in (1, -1):
            h, k, ft = (hip[0]*sx, hip[1]), (knee[0]*sx, knee[1]), (foot[0]*sx, foot[1])
            c1 = (h[0] + (k[0]-h[0])*0.55, k[1] - 7); c2 = (k[0] + (ft[0]-k[0])*0.45, k[1] - 5)
            legs.append(f"M {pt(h)} C {pt(c1)} {pt(c2)} {pt(ft)}")
    b = ""
    if halo_op > 0:
        for l in legs:
            b += f'  <path d="{l}" fill="none" stroke="{halo}" stroke-opacity="{f(halo_op)}" stroke-width="{f(legw + 3.2)}" stroke-linecap="round" stroke-linejoin="round"/>\n'
        b += f'  <ellipse cx="0" cy="10" rx="{f(15 + 1.6)}" ry="{f(17 + 1.6)}" fill="{halo}" fill-opacity="{f(halo_op)}"/>\n'
        b += f'  <circle cx="0" cy="-11" r="{f(11 + 1.6)}" fill="{halo}" fill-opacity="{f(halo_op)}"/>\n'
    for l in legs:
        b += f'  <path d="{l}" fill="none" stroke="#140f1e" stroke-width="{f(legw)}" stroke-linecap="round" stroke-linejoin="round"/>\n'
    b += f'  <ellipse cx="0" cy="10" rx="15" ry="17" fill="url(#{p}ab)"/>\n'
    b += '  <ellipse cx="-5" cy="3" rx="6" ry="4" transform="rotate(-30 -5 3)" fill="#ffffff" fill-opacity="0.3"/>\n'
    b += '  <path d="M -4 14 L 4 14 L 1.2 19 L 4 24 L -4 24 L -1.2 19 Z" fill="#ff3d6e" fill-opacity="0.9"/>\n'
    b += f'  <circle cx="0" cy="-11" r="11" fill="url(#{p}hd)"/>\n'
    for sx in (-1, 1):
        b += f'  <circle cx="{f(4.8*sx)}" cy="-12.5" r="4.8" fill="#ffffff"/>\n'
        b += f'  <circle cx="{f(4.8*sx + 0.9)}" cy="-11.6" r="2.6" fill="#140f1e"/>\n'
        b += f'  <circle cx="{f(4.8*sx - 0.2)}" cy="-13" r="1" fill="#ffffff"/>\n'
    b += '  <path d="M -3.2 -4.6 Q 0 -2.4 3.2 -4.6" fill="none" stroke="#ffffff" stroke-opacity="0.85" stroke-width="1.2" stroke-linecap="round"/>\n'
    return d, b

def key_art(p, outline="#6b3d00"):
    d = linear(p+"gold", 0, 0, 0, 1, [(0, "#fff4b0"), (0.45, "#ffcf3a"), (1, "#c98410")], units="objectBoundingBox")
    o, g = outline, f"url(#{p}gold)"
    parts_outline = (f'  <circle cx="-24" cy="0" r="11" fill="none" stroke="{o}" stroke-width="12"/>\n'
                     f'  <path d="M -14 0 L 31 0" stroke="{o}" stroke-width="11.5" stroke-linecap="round"/>\n'
                     f'  <rect x="14" y="0" width="7.5" height="14" rx="1.5" fill="{o}" stroke="{o}" stroke-width="4.6"/>\n'
                     f'  <rect x="25" y="0" width="6.5" height="10.5" rx="1.5" fill="{o}" stroke="{o}" stroke-width="4.6"/>\n')
    parts_fill = (f'  <rect x="14" y="-2" width="7.5" height="16" rx="1.5" fill="{g}"/>\n'
                  f'  <rect x="25" y="-2" width="6.5" height="12.5" rx="1.5" fill="{g}"/>\n'
                  f'  <path d="M -16 -3.5 L 31 -3.5 A 3.5 3.5 0 0 1 31 3.5 L -16 3.5 Z" fill="{g}"/>\n'
                  f'  <circle cx="-24" cy="0" r="11" fill="none" stroke="{g}" stroke-width="8"/>\n'
                  f'  <circle cx="-24" cy="0" r="7.2" fill="none" stroke="#a8670a" stroke-width="1.2"/>\n'
                  f'  <path d="M -35 -4 A 12 12 0 0 1 -20 -11.5" fill="none" stroke="#ffffff" stroke-opacity="0.85" stroke-width="2.2" stroke-linecap="round"/>\n'
                  f'  <path d="M -9 -1.8 L 27 -1.8" stroke="#ffffff" stroke-opacity="0.7" stroke-width="1.4" stroke-linecap="round"/>\n'
                  f'  <circle cx="-9.5" cy="0" r="2.6" fill="{o}" fill-opacity="0.5"/>\n')
    return d, parts_outline + parts_fill

def panda_face(p, ears=True):
    d = radial(p+"fur", -8, -12, 40, [(0, "#ffffff"), (0.6, "#f6f6f9"), (1, "#d8dbe3")])
    b = ""
    if ears:
        for sx in (-1, 1):
            b += f'  <circle cx="{22*sx}" cy="-21" r="11" fill="#1e1e27" stroke="#1e1e27" stroke-width="2"/>\n'
            b += f'  <circle cx="{f(21*sx)}" cy="-20" r="5" fill="#3b3b4a"/>\n'
    b += f'  <ellipse cx="0" cy="0" rx="30.5" ry="27.5" fill="url(#{p}fur)" stroke="#23232c" stroke-width="2.4"/>\n'
    b += panda_features()
    return d, b

def panda_features(s=1.0):
    b = ""
    for sx in (-1, 1):
        b += f'  <ellipse cx="{f(12*sx)}" cy="-1" rx="8.6" ry="10.6" transform="rotate({-38*sx} {f(12*sx)} -1)" fill="#1e1e27"/>\n'
        b += f'  <circle cx="{f(11*sx)}" cy="-2" r="4.4" fill="#ffffff"/>\n'
        b += f'  <circle cx="{f(11*sx + 0.6)}" cy="-1.4" r="3" fill="#15151c"/>\n'
        b += f'  <circle cx="{f(11*sx - 0.6)}" cy="-3" r="1.2" fill="#ffffff"/>\n'
        b += f'  <ellipse cx="{f(20*sx)}" cy="10" rx="5" ry="3" fill="#ff8fa8" fill-opacity="0.65"/>\n'
    b += '  <path d="M -4.6 6.2 Q 0 4.4 4.6 6.2 Q 4.2 10 0 11.6 Q -4.2 10 -4.6 6.2 Z" fill="#1e1e27"/>\n'
    b += '  <ellipse cx="-1.2" cy="6.6" rx="1.6" ry="0.8" fill="#ffffff" fill-opacity="0.6"/>\n'
    b += '  <path d="M -5 14 Q -2.5 17.2 0 14.2 Q 2.5 17.2 5 14" fill="none" stroke="#1e1e27" stroke-width="1.6" stroke-linecap="round" stroke-linejoin="round"/>\n'
    return b

def group(content, tx, ty, sc=1.0, rot=0.0):
    t = f"translate({f(tx)} {f(ty)})" + (f" rotate({f(rot)})" if rot else "") + (f" scale({f(sc)})" if sc != 1 else "")
    return f'  <g transform="{t}">\n' + "".join("  " + l + "\n" for l in content.splitlines()) + "  </g>\n"

# ---------- spider ball ----------
def spider_ball():
    d, b = std_ball("p", "#9d8cc0", "#3e3556", "#2a223b", "#14101e", "#0b0812", shade=0.5)
    d += radial("pglow", 55, 58, 44, [(0, "#9b7be0", 0.55), (1, "#7a5ac8", 0)])
    b += '  <circle cx="55" cy="58" r="44" fill="url(#pglow)"/>\n'
    sd, sb = spider_art("ps", "#b9a6e6", 0.55)
    d += sd; b += group(sb, 55, 54, 1.02)
    b += ball_gloss("p", 0.6)
    svg("ball_spider", 110, 110, b, d)
spider_ball()

# ---------- +3 ----------
PLUS = "M 23 56 L 43 56 M 33 46 L 33 66"
THREE = "M 55 39 C 60 31 82 31 82 43 C 82 52 72 55 67 55 C 73 55 84 58 84 68 C 84 81 60 83 54 73"
def plus3_art(o, w=9.5):
    b = ""
    for pth in (PLUS, THREE):
        b += f'  <path d="{pth}" fill="none" stroke="#000000" stroke-opacity="0.25" stroke-width="{f(w + 7)}" stroke-linecap="round" stroke-linejoin="round" transform="translate(0 3)"/>\n'
    for pth in (PLUS, THREE):
        b += f'  <path d="{pth}" fill="none" stroke="{o}" stroke-width="{f(w + 6)}" stroke-linecap="round" stroke-linejoin="round"/>\n'
    for pth in (PLUS, THREE):
        b += f'  <path d="{pth}" fill="none" stroke="url(#glyphfill)" stroke-width="{f(w)}" stroke-linecap="round" stroke-linejoin="round"/>\n'
    return b
def plus3():
    d, b = std_ball("x", "#ffd0ee", "#e8389a", "#b81a74", "#6e0a44", "#5a0838")
    d += linear("glyphfill", 0, 32, 0, 82, [(0, "#ffffff"), (0.6, "#fff3fa"), (1, "#ffc9e6")])
    b += plus3_art("#6e0a44")
    b += ball_gloss("x", 0.75)
    svg("ball_plus3", 110, 110, b, d)
plus3()

# ---------- silver web ----------
def web(cx, cy, rmax, spokes=8, rot=15, rings=(0.22, 0.45, 0.68, 0.9), sag=0.12):
    W = (cx, cy); ends = []
    for i in range(spokes):
        a = math.radians(rot + i*360/spokes)
        # where this spoke from W meets the circle (C, rmax)
        dx, dy = math.cos(a), math.sin(a); ox, oy = W[0]-C[0], W[1]-C[1]
        bq = ox*dx + oy*dy; t = -bq + math.sqrt(bq*bq - (ox*ox + oy*oy - rmax*rmax))
        ends.append((W[0] + dx*t, W[1] + dy*t))
    d = "".join(f"M {pt(W)} L {pt(e)} " for e in ends)
    for fr in rings:
        ps = [(W[0] + (e[0]-W[0])*fr, W[1] + (e[1]-W[1])*fr) for e in ends]
        d += f"M {pt(ps[0])} "
        for i in range(spokes):
            a, bb = ps[i], ps[(i+1) % spokes]
            m = ((a[0]+bb[0])/2, (a[1]+bb[1])/2)
            c = (m[0] + (W[0]-m[0])*sag*2, m[1] + (W[1]-m[1])*sag*2)
            d += f"Q {pt(c)} {pt(bb)} "
    return d
def silver():
    d = (linear("mg", 12, 4, 98, 106, [(0, "#ffffff"), (0.2, "#c2c7cf"), (0.38, "#f3f5f7"), (0.55, "#98a0aa"),
                                       (0.74, "#dde1e6"), (1, "#6a717c")])
         + radial("msh", 40, 32, 84, [(0, "#ffffff", 0.45), (0.45, "#ffffff", 0), (0.8, "#1c2430", 0.18), (1, "#1c2430", 0.5)])
         + linear("ms2", 0, 46, 0, 110, [(0, "#2a323e", 0), (1, "#2a323e", 0.35)])
         + linear("mgloss", 0, 7, 0, 52, [(0, "#ffffff", 0.95), (0.55, "#ffffff", 0.4), (1, "#ffffff", 0)])
         + radial("mbounce", 55, 112, 46, [(0, "#ffffff", 0.7), (1, "#ffffff", 0)]))
    b = ('  <circle cx="55" cy="55" r="55" fill="url(#mg)"/>\n'
         '  <circle cx="55" cy="55" r="55" fill="url(#msh)"/>\n'
         '  <circle cx="55" cy="55" r="55" fill="url(#ms2)"/>\n'
         f'  <path d="{crescent(C, 52.5, (55, 47), 55)}" fill="url(#mbounce)"/>\n')
    wd = web(57, 57, 53.2)
    b += f'  <path d="{wd}" fill="none" stroke="#2f3640" stroke-opacity="0.5" stroke-width="2" stroke-linejoin="round" transform="translate(0.8 1.2)"/>\n'
    b += f'  <path d="{wd}" fill="none" stroke="#ffffff" stroke-opacity="0.95" stroke-width="1.5" stroke-linejoin="round"/>\n'
    b += '  <circle cx="55" cy="55" r="53.9" fill="none" stroke="#3c434d" stroke-width="2.2" stroke-opacity="0.95"/>\n'
    b += ball_gloss("m", 0.85)
    svg("ball_silver", 110, 110, b, d)
silver()

# ---------- centre jewel ----------
def centerball():
    d = (radial("cgold", 40, 32, 84, [(0, "#fff6c0"), (0.3, "#ffd24a"), (0.7, "#e09a16"), (1, "#8a5404")])
         + linear("cgroove", 0, 0, 0, 110, [(0, "#8a5404"), (1, "#ffe27a")])
         + linear("cgloss", 0, 7, 0, 52, [(0, "#ffffff", 0.9), (0.55, "#ffffff", 0.3), (1, "#ffffff", 0)]))
    b = '  <circle cx="55" cy="55" r="55" fill="url(#cgold)"/>\n'
    b += '  <circle cx="55" cy="55" r="53.9" fill="none" stroke="#6b4000" stroke-width="2.2"/>\n'
    for i in range(16):  # studs on the bezel
        x, y = on_circle(C, 49.2, i*22.5)
        b += f'  <circle cx="{f(x)}" cy="{f(y)}" r="2.3" fill="#fff2b0" stroke="#8a5404" stroke-width="1"/>\n'
    b += '  <circle cx="55" cy="55" r="44.6" fill="none" stroke="url(#cgroove)" stroke-width="2.4"/>\n'
    b += '  <circle cx="55" cy="55" r="43" fill="#064f4c"/>\n'
    n = 8; T = [on_circle(C, 19, 22.5 + 45*i) for i in range(n)]
    G = [on_circle(C, 42.2, 22.5 + 45*i) for i in range(n)]; P = [on_circle(C, 42.2, 45 + 45*i) for i in range(n)]
    light = math.radians(-125)
    def shade(ang, base, spread):
        k = (math.cos(math.radians(ang) - light) + 1) / 2   # 1 toward the light
        return k
    def mix(c1, c2, t):
        a = [int(c1[i:i+2], 16) for i in (1, 3, 5)]; bb = [int(c2[i:i+2], 16) for i in (1, 3, 5)]
        return "#" + "".join(f"{int(round(a[j] + (bb[j]-a[j])*t)):02x}" for j in range(3))
    for i in range(n):
        j = (i + 1) % n
        ang_star = 45 + 45*i
        k = shade(ang_star, 0, 0)
        b += f'  <path d="M {pt(T[i])} L {pt(T[j])} L {pt(P[i])} Z" fill="{mix("#0d6f6a", "#7af2e2", k)}"/>\n'
        # kite between two star facets, split in two halves with different light
        k1 = shade(ang_star + 12, 0, 0); k2 = shade(ang_star + 33, 0, 0)
        b += f'  <path d="M {pt(T[j])} L {pt(P[i])} L {pt(G[j])} Z" fill="{mix("#0a5753", "#3fd6c6", k1)}"/>\n'
        b += f'  <path d="M {pt(T[j])} L {pt(G[j])} L {pt(P[j])} Z" fill="{mix("#0b615c", "#56e4d4", k2)}"/>\n'
    d += linear("ctable", 40, 36, 70, 74, [(0, "#c8fff6"), (0.5, "#4fe0d0"), (1, "#14a096")])
    b += f'  <path d="M {" L ".join(pt(t) for t in T)} Z" fill="url(#ctable)"/>\n'
    edges = "".join(f"M {pt(T[i])} L {pt(P[i])} L {pt(T[(i+1)%n])} M {pt(T[(i+1)%n])} L {pt(G[(i+1)%n])} " for i in range(n))
    b += f'  <path d="{edges}" fill="none" stroke="#e8fffb" stroke-opacity="0.45" stroke-width="0.9" stroke-linejoin="round"/>\n'
    b += f'  <path d="M {" L ".join(pt(t) for t in T)} Z" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="1.1"/>\n'
    b += '  <circle cx="55" cy="55" r="42.6" fill="none" stroke="#03302e" stroke-width="1.4"/>\n'
    b += '  <ellipse cx="47" cy="33" rx="26" ry="13" transform="rotate(-18 47 33)" fill="url(#cgloss)" opacity="0.7"/>\n'
    b += f'  <path d="{star_d(44, 42, 8, 1.6, 4)}" fill="#ffffff"/>\n'
    b += f'  <path d="{star_d(70, 70, 4.5, 1, 4)}" fill="#ffffff" fill-opacity="0.85"/>\n'
    b += '  <ellipse cx="28" cy="24" rx="7" ry="3.6" transform="rotate(-40 28 24)" fill="#ffffff" fill-opacity="0.9"/>\n'
    svg("ball_centerball", 110, 110, b, d)
centerball()

# ---------- large key ----------
def largekey():
    d, b = std_ball("k", "#c2ccff", "#33449e", "#24337e", "#101a4e", "#0c1440")
    d += radial("kglow", 55, 55, 46, [(0, "#8fa6ff", 0.45), (1, "#8fa6ff", 0)])
    b += '  <circle cx="55" cy="55" r="46" fill="url(#kglow)"/>\n'
    kd, kb = key_art("kk")
    d += kd
    b += group(kb.replace('stroke="#6b3d00"', 'stroke="#0c1440" stroke-opacity="0.45"').replace('fill="#6b3d00"', 'fill="#0c1440" fill-opacity="0.45"'), 57, 58, 1.22, 45) if False else ""
    b += group(kb, 55 + 2*0.92, 55 + 2*0.92, 1.3, 45)
    b += ball_gloss("k", 0.7)
    svg("ball_largekey", 110, 110, b, d)
largekey()

# ---------- large panda ----------
def largepanda():
    d, b = std_ball("a", "#ffffff", "#f6f6f9", "#dcdfe7", "#a4aab8", "#262630", shade=0.35)
    for sx in (-1, 1):
        ec = (55 + 34*sx, 12)
        b += f'  <path d="{lens(C, 54.6, ec, 22)}" fill="#1e1e27"/>\n'
        b += f'  <path d="{lens(C, 50, (55 + 32*sx, 15), 11)}" fill="#3b3b4a"/>\n'
    b += '  <circle cx="55" cy="55" r="53.9" fill="none" stroke="#262630" stroke-width="2.2"/>\n'
    b += group(panda_features(), 55, 60, 1.55)
    b += ball_gloss("a", 0.55)
    svg("ball_largepanda", 110, 110, b, d)
largepanda()

# ---------- overlays on a coloured ball (110 x 110) ----------
def smallpanda():
    d = radial("spfur", -8, -12, 40, [(0, "#ffffff"), (0.6, "#f6f6f9"), (1, "#d8dbe3")])
    b = ""
    face = ""
    for sx in (-1, 1):
        face += f'  <circle cx="{22*sx}" cy="-21" r="10" fill="#1e1e27" stroke="#ffffff" stroke-opacity="0.9" stroke-width="2.4"/>\n'
        face += f'  <circle cx="{f(21*sx)}" cy="-20" r="4.6" fill="#3b3b4a"/>\n'
    face += '  <ellipse cx="0" cy="0" rx="30.5" ry="27.5" fill="url(#spfur)" stroke="#23232c" stroke-width="2.6"/>\n'
    face += panda_features()
    # paws holding on at the bottom
    paws = ""
    for sx in (-1, 1):
        paws += f'  <ellipse cx="{22*sx}" cy="24" rx="9.5" ry="7.5" fill="#1e1e27" stroke="#ffffff" stroke-opacity="0.9" stroke-width="2"/>\n'
        for k in (-4, 0, 4):
            paws += f'  <circle cx="{f(22*sx + k)}" cy="19.6" r="1.6" fill="#4a4a5a"/>\n'
    b += group(face + paws, 55, 74, 0.78)
    svg("smallpanda", 110, 110, b, d)
smallpanda()

def smallkey():
    kd, kb = key_art("sk")
    # a light halo under the key so it reads on every ball colour
    halo = kb.split("\n")[0:4]
    hal = "\n".join(h.replace('stroke="#6b3d00"', 'stroke="#fff8e0"').replace('fill="#6b3d00"', 'fill="#fff8e0"')
                    .replace('stroke-width="12"', 'stroke-width="16"').replace('stroke-width="11.5"', 'stroke-width="15.5"')
                    .replace('stroke-width="4.6"', 'stroke-width="8.6"') for h in halo) + "\n"
    b = group(hal.replace("<circle", '<circle opacity="0.55"').replace("<path", '<path opacity="0.55"').replace("<rect", '<rect opacity="0.55"') + kb, 55 + 1.3, 55 + 1.3, 0.9, -45)
    svg("smallkey", 110, 110, b, kd)
smallkey()

def smallspider():
    sd, sb = spider_art("ss", "#ffffff", 0.7, legw=4.6)
    svg("smallspider", 110, 110, group(sb, 55, 54, 0.95), sd)
smallspider()

def chain():
    d = (linear("chm", 0, 0, 0, 1, [(0, "#ffffff"), (0.35, "#d4d9e0"), (0.7, "#8e96a2"), (1, "#5a616c")], units="objectBoundingBox")
         + linear("chb", 0, 0, 0, 1, [(0, "#e9edf2"), (0.5, "#a7afba"), (1, "#5a616c")], units="objectBoundingBox"))
    def one(angle, phase):
        g = ""
        step = 16; n = 7
        for i in range(n):
            x = (i - (n - 1)/2) * step
            if (i + phase) % 2 == 0:   # link seen face-on: an open oval
                g += f'  <ellipse cx="{f(x)}" cy="0" rx="11" ry="8" fill="none" stroke="#262a32" stroke-width="7.4"/>\n'
                g += f'  <ellipse cx="{f(x)}" cy="0" rx="11" ry="8" fill="none" stroke="url(#chm)" stroke-width="4.6"/>\n'
                g += f'  <path d="M {f(x - 7.5)} -5.6 Q {f(x)} -10 {f(x + 7.5)} -5.6" fill="none" stroke="#ffffff" stroke-opacity="0.9" stroke-width="1.3" stroke-linecap="round"/>\n'
            else:                      # link seen edge-on: a narrow oval with a dark slot
                g += f'  <rect x="{f(x - 13)}" y="-4.2" width="26" height="8.4" rx="4.2" fill="url(#chb)" stroke="#262a32" stroke-width="1.8"/>\n'
                g += f'  <path d="M {f(x - 7)} 0.6 L {f(x + 7)} 0.6" stroke="#262a32" stroke-opacity="0.8" stroke-width="1.6" stroke-linecap="round"/>\n'
                g += f'  <path d="M {f(x - 9)} -2 L {f(x + 9)} -2" stroke="#ffffff" stroke-opacity="0.85" stroke-width="1.1" stroke-linecap="round"/>\n'
        return group(g, 55, 55, 1.0, angle)
    b = one(45, 0) + one(-45, 1)
    svg("chain", 110, 110, b, d)
chain()

# ---------- rings around a ball (130 x 130, centre 65) ----------
RC = (65, 65)
def ring_plus3():
    d = (linear("rpg", 0, 0, 130, 130, [(0, "#ffd6f0"), (0.5, "#f04ca6"), (1, "#9c1464")])
         + linear("rpp", 0, 0, 0, 1, [(0, "#ffffff"), (1, "#ffd3ea")], units="objectBoundingBox"))
    b = '  <circle cx="65" cy="65" r="59" fill="none" stroke="#5a0838" stroke-width="7.4" stroke-opacity="0.9"/>\n'
    b += '  <circle cx="65" cy="65" r="59" fill="none" stroke="url(#rpg)" stroke-width="4.8"/>\n'
    p1, p2 = on_circle(RC, 58.2, 196), on_circle(RC, 58.2, 244)
    b += f'  <path d="M {pt(p1)} A 58.2 58.2 0 0 1 {pt(p2)}" fill="none" stroke="#ffffff" stroke-opacity="0.85" stroke-width="1.5" stroke-linecap="round"/>\n'
    for i in range(6):
        x, y = on_circle(RC, 59, -90 + i*60)
        b += f'  <circle cx="{f(x)}" cy="{f(y)}" r="4.9" fill="#5a0838"/>\n'
        b += f'  <path d="M {f(x - 3)} {f(y)} L {f(x + 3)} {f(y)} M {f(x)} {f(y - 3)} L {f(x)} {f(y + 3)}" stroke="#ffffff" stroke-width="2.2" stroke-linecap="round"/>\n'
    svg("ring_plus3", 130, 130, b, d)
ring_plus3()

RING_FLAME = "M 0 0 C -6 0 -8 -4 -6.5 -8 C -5.5 -10 -3 -11 -2 -14 C 0.5 -11.5 3.5 -10.5 5 -7 C 6.5 -3.5 5.5 0 0 0 Z"
def ring_fire():
    d = (linear("rfo", 0, -14, 0, 0, [(0, "#ffe04a"), (0.5, "#ff9a1e"), (1, "#ff4a10")])
         + radial("rfg", 65, 65, 65, [(0, "#ff7a1e", 0), (0.78, "#ff7a1e", 0), (0.88, "#ff9a2a", 0.6), (0.97, "#ff5a12", 0)]))
    b = '  <circle cx="65" cy="65" r="65" fill="url(#rfg)"/>\n'
    fl_dark = f'<path d="{RING_FLAME}" fill="#b81e08"/>\n'
    fl = f'<path d="{RING_FLAME}" fill="url(#rfo)"/>\n<path d="{RING_FLAME}" fill="#fff3a6" transform="translate(0 -0.6) scale(0.5)"/>\n'
    for layer in (0, 1):
        for i in range(18):
            a = i*20 + (10 if layer == 0 else 0); s_ = 0.82 if layer == 0 else 0.95
            x, y = on_circle(RC, 49, a - 90)
            rot = a + (8 if i % 2 else -8)
            if layer == 0:
                b += group(fl_dark + fl, x, y, s_, rot)
            else:
                b += group(f'<path d="{RING_FLAME}" fill="#b81e08" transform="scale(1.14) translate(0 0.4)"/>\n' + fl, x, y, s_, rot)
    b += '  <circle cx="65" cy="65" r="53" fill="none" stroke="#c8260c" stroke-width="3.6"/>\n'
    b += '  <circle cx="65" cy="65" r="53" fill="none" stroke="#ffc83a" stroke-width="1.6"/>\n'
    svg("ring_fire", 130, 130, b, d)
ring_fire()

def zigzag_ring(r, amp, n, rot=0):
    pts = [on_circle(RC, r + (amp if i % 2 == 0 else -amp), rot + i*360/n) for i in range(n)]
    return "M " + " L ".join(pt(p) for p in pts) + " Z"
def ring_thunder1():
    d = radial("rt1g", 65, 65, 65, [(0, "#4fc8ff", 0), (0.8, "#4fc8ff", 0), (0.9, "#6fdcff", 0.45), (1, "#4fc8ff", 0)])
    b = '  <circle cx="65" cy="65" r="65" fill="url(#rt1g)"/>\n'
    z1 = zigzag_ring(57, 2.8, 36); z2 = zigzag_ring(56.5, 2.2, 28, 7)
    b += f'  <path d="{z1}" fill="none" stroke="#2f8cff" stroke-opacity="0.55" stroke-width="5" stroke-linejoin="round"/>\n'
    b += f'  <path d="{z1}" fill="none" stroke="#bff4ff" stroke-width="2" stroke-linejoin="round"/>\n'
    b += f'  <path d="{z2}" fill="none" stroke="#ffe45a" stroke-opacity="0.85" stroke-width="1.3" stroke-linejoin="round"/>\n'
    for i in range(4):
        x, y = on_circle(RC, 57, 45 + i*90)
        b += f'  <path d="{star_d(x, y, 5.5, 1.3, 4)}" fill="#ffffff"/>\n'
    svg("ring_thunder1", 130, 130, b, d)
ring_thunder1()

def ring_thunder2():
    d = linear("rt2g", 0, 0, 130, 130, [(0, "#b0eeff"), (0.5, "#2a7dff"), (1, "#0c2f9a")])
    b = '  <circle cx="65" cy="65" r="61" fill="none" stroke="#0a1c66" stroke-width="5"/>\n'
    b += '  <circle cx="65" cy="65" r="61" fill="none" stroke="url(#rt2g)" stroke-width="3"/>\n'
    p1, p2 = on_circle(RC, 60.4, 198), on_circle(RC, 60.4, 246)
    b += f'  <path d="M {pt(p1)} A 60.4 60.4 0 0 1 {pt(p2)}" fill="none" stroke="#ffffff" stroke-opacity="0.8" stroke-width="1.1" stroke-linecap="round"/>\n'
    for i in range(8):
        a = -90 + i*45
        x, y = on_circle(RC, 61, a)
        big = i % 2 == 0
        L, W = (9, 2.6) if big else (6.5, 2.2)
        node = f'<path d="M {-L} 0 L 0 {-W} L {L} 0 L 0 {W} Z" fill="#0a1c66" transform="scale(1.22)"/>\n'
        node += f'<path d="M {-L} 0 L 0 {-W} L {L} 0 L 0 {W} Z" fill="{"#ffe14a" if big else "#c8f2ff"}"/>\n'
        node += f'<circle cx="0" cy="0" r="1.4" fill="#ffffff"/>\n'
        b += group(node, x, y, 1.0, a + 90)
    svg("ring_thunder2", 130, 130, b, d)
ring_thunder2()

# ---------- star and glow ----------
def target_star():
    d = (linear("tsg", 0, 4, 0, 56, [(0, "#fff6b8"), (0.45, "#ffd23a"), (1, "#f08c00")])
         + linear("tss", 0, 0, 0, 1, [(0, "#ffffff", 0.9), (1, "#ffffff", 0)], units="objectBoundingBox"))
    sp = rounded_star(30, 32, 27, 12.5, k=0.14)
    b = f'  <path d="{sp}" fill="#b85a00" transform="translate(0 1.6)"/>\n'
    b += f'  <path d="{sp}" fill="url(#tsg)" stroke="#b85a00" stroke-width="2.4" stroke-linejoin="round"/>\n'
    b += f'  <path d="{rounded_star(30, 32, 19, 8.8, k=0.16)}" fill="#ffe56a" fill-opacity="0.7"/>\n'
    b += '  <path d="M 18 25 Q 24 14 30 12 Q 27 22 22 29 Z" fill="url(#tss)"/>\n'
    b += '  <ellipse cx="22" cy="24" rx="3.2" ry="1.8" transform="rotate(-50 22 24)" fill="#ffffff"/>\n'
    b += f'  <path d="{star_d(46, 14, 5, 1.1, 4)}" fill="#ffffff"/>\n'
    svg("target_star", 60, 60, b, d)
target_star()

def light_effect():
    d = radial("lg", 60, 60, 60, [(0, "#ffffff", 1), (0.18, "#fffbe0", 0.9), (0.42, "#fff0a0", 0.5), (0.7, "#ffe070", 0.16), (1, "#ffd84a", 0)])
    svg("light_effect", 120, 120, '  <circle cx="60" cy="60" r="60" fill="url(#lg)"/>\n', d)
light_effect()

# ---------- launcher and board ----------
NAVY = [(0, "#6a80e0"), (0.45, "#34469e"), (1, "#161e58")]
GOLD = [(0, "#fff2b0"), (0.4, "#ffcf3a"), (1, "#c07a08")]
def cannon_base():
    d = (radial("cbd", 46, 22, 70, NAVY)
         + linear("cbp", 0, 60, 0, 86, [(0, "#3a4ea8"), (1, "#141c50")])
         + linear("cbg", 0, 0, 0, 1, GOLD, units="objectBoundingBox")
         + radial("cbs", 60, 40, 18, [(0, "#05081c"), (0.7, "#101850"), (1, "#2a3a90")]))
    b = '  <ellipse cx="60" cy="84" rx="56" ry="4.4" fill="#000000" fill-opacity="0.3"/>\n'
    b += '  <rect x="5" y="62" width="110" height="22" rx="11" fill="url(#cbp)" stroke="#0a0f36" stroke-width="2.2"/>\n'
    b += '  <path d="M 14 67 L 106 67" stroke="#7a90f0" stroke-opacity="0.5" stroke-width="1.4" stroke-linecap="round"/>\n'
    b += '  <path d="M 14 66 C 14 33 34 14 60 14 C 86 14 106 33 106 66 Z" fill="url(#cbd)" stroke="#0a0f36" stroke-width="2.4" stroke-linejoin="round"/>\n'
    b += '  <path d="M 22 50 C 26 32 40 22 56 20" fill="none" stroke="#ffffff" stroke-opacity="0.55" stroke-width="3" stroke-linecap="round"/>\n'
    b += '  <rect x="10" y="59" width="100" height="9" rx="4.5" fill="url(#cbg)" stroke="#6b4000" stroke-width="1.6"/>\n'
    for x in (20, 40, 80, 100):
        b += f'  <circle cx="{x}" cy="63.5" r="2.2" fill="#fff6c8" stroke="#8a5404" stroke-width="0.9"/>\n'
    b += '  <circle cx="60" cy="40" r="19" fill="url(#cbs)" stroke="url(#cbg)" stroke-width="4.4"/>\n'
    b += '  <circle cx="60" cy="40" r="21.4" fill="none" stroke="#6b4000" stroke-width="1.2"/>\n'
    b += '  <path d="M 46 34 A 15 15 0 0 1 58 26" fill="none" stroke="#ffffff" stroke-opacity="0.5" stroke-width="1.6" stroke-linecap="round"/>\n'
    for (x, y) in ((30, 74), (90, 74)):
        b += f'  <path d="{rounded_star(x, y, 5.5, 2.4, k=0.1)}" fill="url(#cbg)" stroke="#6b4000" stroke-width="0.8"/>\n'
    b += '  <path d="M 52 74 L 68 74" stroke="#ffcf3a" stroke-opacity="0.8" stroke-width="2" stroke-linecap="round"/>\n'
    svg("cannon_base", 120, 90, b, d)
cannon_base()

def cannon_head():
    # The hinge (breech) sits on the canvas centre, so turning the sprite about its pivot swings the muzzle.
    d = (linear("chd", 11, 0, 39, 0, [(0, "#141c50"), (0.28, "#6a80e0"), (0.42, "#4a60c8"), (0.8, "#22307a"), (1, "#0e1440")])
         + linear("chg", 0, 0, 1, 0, [(0, "#a86a06"), (0.3, "#fff2b0"), (0.55, "#ffcf3a"), (1, "#8a5404")], units="objectBoundingBox")
         + radial("chb", 19, 50, 20, [(0, "#6a80e0"), (0.6, "#2a3a90"), (1, "#10174a")]))
    b = '  <circle cx="25" cy="79" r="5" fill="url(#chg)" stroke="#6b4000" stroke-width="1.3"/>\n'
    b += '  <circle cx="25" cy="58" r="17" fill="url(#chb)" stroke="#0a0f36" stroke-width="2.2"/>\n'
    b += '  <path d="M 11 60 L 13 17 L 37 17 L 39 60 Z" fill="url(#chd)" stroke="#0a0f36" stroke-width="2.2" stroke-linejoin="round"/>\n'
    b += '  <circle cx="25" cy="58" r="5.5" fill="url(#chg)" stroke="#6b4000" stroke-width="1.3"/>\n'
    b += '  <circle cx="23.6" cy="56.6" r="1.6" fill="#ffffff" fill-opacity="0.8"/>\n'
    for y, h in ((42, 6), (26, 5)):
        b += f'  <rect x="10" y="{y}" width="30" height="{h}" rx="2" fill="url(#chg)" stroke="#6b4000" stroke-width="1.3"/>\n'
    b += '  <rect x="5" y="4" width="40" height="14" rx="5" fill="url(#chg)" stroke="#6b4000" stroke-width="1.6"/>\n'
    b += '  <ellipse cx="25" cy="7.6" rx="14.5" ry="3" fill="#0a0f36"/>\n'
    b += '  <ellipse cx="25" cy="8.4" rx="11" ry="1.7" fill="#2a3a90"/>\n'
    b += '  <path d="M 17.2 21.5 L 16.8 40 M 16.6 49 L 16.4 53" stroke="#ffffff" stroke-opacity="0.45" stroke-width="2.2" stroke-linecap="round"/>\n'
    b += '  <path d="M 9 12 L 41 12" stroke="#ffffff" stroke-opacity="0.55" stroke-width="1.2" stroke-linecap="round"/>\n'
    svg("cannon_head", 50, 110, b, d)
cannon_head()

def aim_dot():
    d = radial("ad", 10, 10, 10, [(0, "#ffffff", 1), (0.42, "#ffffff", 1), (0.68, "#ffffff", 0.5), (0.92, "#ffffff", 0)])
    svg("aim_dot", 20, 20, '  <circle cx="10" cy="10" r="10" fill="url(#ad)"/>\n', d)
aim_dot()

def landing_marker():
    b = '  <circle cx="55" cy="55" r="52" fill="#ffffff" fill-opacity="0.16"/>\n'
    b += '  <circle cx="55" cy="55" r="51.5" fill="none" stroke="#ffffff" stroke-width="5"/>\n'
    b += '  <circle cx="55" cy="55" r="44" fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="1.6"/>\n'
    p1, p2 = on_circle(C, 38, 200), on_circle(C, 38, 250)
    b += f'  <path d="M {pt(p1)} A 38 38 0 0 1 {pt(p2)}" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="4" stroke-linecap="round"/>\n'
    svg("landing_marker", 110, 110, b)
landing_marker()

def box_slot():
    d = (radial("bsd", 55, 64, 52, [(0, "#0a1030", 0.42), (0.75, "#0a1030", 0.5), (1, "#0a1030", 0.7)])
         + linear("bst", 0, 6, 0, 60, [(0, "#000000", 0.35), (1, "#000000", 0)])
         + linear("bsr", 0, 4, 0, 106, [(0, "#000000", 0.35), (0.5, "#ffffff", 0.08), (1, "#ffffff", 0.5)]))
    b = '  <circle cx="55" cy="55" r="50" fill="url(#bsd)"/>\n'
    b += '  <circle cx="55" cy="55" r="50" fill="url(#bst)"/>\n'
    b += '  <circle cx="55" cy="55" r="50.5" fill="none" stroke="url(#bsr)" stroke-width="3.2"/>\n'
    b += '  <circle cx="55" cy="55" r="53.6" fill="none" stroke="#ffffff" stroke-opacity="0.14" stroke-width="1.6"/>\n'
    svg("box_slot", 110, 110, b, d)
box_slot()

def swap_button():
    d = (radial("sbb", 36, 30, 60, [(0, "#ffe9a0"), (0.35, "#ffb42a"), (0.8, "#f07c10"), (1, "#b04e04")])
         + linear("sbg", 0, 6, 0, 46, [(0, "#ffffff", 0.85), (1, "#ffffff", 0)]))
    b = '  <circle cx="45" cy="47" r="41.5" fill="#000000" fill-opacity="0.28"/>\n'
    b += '  <circle cx="45" cy="45" r="42" fill="url(#sbb)"/>\n'
    b += '  <circle cx="45" cy="45" r="41" fill="none" stroke="#8a3a00" stroke-width="2.2"/>\n'
    b += '  <ellipse cx="42" cy="24" rx="27" ry="15" transform="rotate(-10 42 24)" fill="url(#sbg)"/>\n'
    O = (45, 45); r = 21
    arrows = []
    for (a0, a1) in ((200, 330), (20, 150)):
        p0, p1 = on_circle(O, r, a0), on_circle(O, r, a1)
        arc = f"M {pt(p0)} A {r} {r} 0 0 1 {pt(p1)}"
        t = math.radians(a1); tang = (-math.sin(t), math.cos(t)); rad = (math.cos(t), math.sin(t))
        tip = (p1[0] + tang[0]*9, p1[1] + tang[1]*9)
        w1 = (p1[0] + rad[0]*8.5 - tang[0]*1, p1[1] + rad[1]*8.5 - tang[1]*1)
        w2 = (p1[0] - rad[0]*8.5 - tang[0]*1, p1[1] - rad[1]*8.5 - tang[1]*1)
        head = f"M {pt(tip)} L {pt(w1)} L {pt(w2)} Z"
        arrows.append((arc, head))
    for arc, head in arrows:
        b += f'  <path d="{arc}" fill="none" stroke="#8a3a00" stroke-width="11" stroke-linecap="round"/>\n'
        b += f'  <path d="{head}" fill="#8a3a00" stroke="#8a3a00" stroke-width="4" stroke-linejoin="round"/>\n'
    for arc, head in arrows:
        b += f'  <path d="{arc}" fill="none" stroke="#ffffff" stroke-width="6.5" stroke-linecap="round"/>\n'
        b += f'  <path d="{head}" fill="#ffffff" stroke="#ffffff" stroke-width="0.8" stroke-linejoin="round"/>\n'
    svg("swap_button", 90, 90, b, d)
swap_button()

def border_top():
    d = (linear("btb", 0, 0, 0, 20, [(0, "#5a70d0"), (0.3, "#34469e"), (1, "#18205e")])
         + linear("btg", 0, 17, 0, 24, GOLD))
    b = '  <rect x="0" y="0" width="560" height="19" fill="url(#btb)"/>\n'
    b += '  <rect x="0" y="1" width="560" height="1.4" fill="#a8b8ff" fill-opacity="0.6"/>\n'
    b += '  <rect x="0" y="17" width="560" height="7" fill="url(#btg)"/>\n'
    b += '  <rect x="0" y="16.2" width="560" height="1.2" fill="#6b4000"/>\n'
    b += '  <rect x="0" y="23" width="560" height="1" fill="#6b4000" fill-opacity="0.8"/>\n'
    for x in range(20, 560, 40):
        b += f'  <circle cx="{x}" cy="8.5" r="3" fill="#ffe68a" stroke="#6b4000" stroke-width="1"/>\n'
        b += f'  <circle cx="{x - 0.8}" cy="7.7" r="1" fill="#ffffff" fill-opacity="0.9"/>\n'
    svg("border_top", 560, 24, b, d)
border_top()

def wall_side():
    # Tall enough (24 units) for a window resized narrow, where the camera shows more height.
    H = 2400
    d = linear("wsb", 0, 0, 24, 0, [(0, "#141c50"), (0.35, "#3a4ea8"), (0.55, "#2a3a8c"), (1, "#141c50")])
    b = f'  <rect x="0" y="0" width="24" height="{H}" fill="url(#wsb)"/>\n'
    b += f'  <rect x="0" y="0" width="2.4" height="{H}" fill="#e0a020" fill-opacity="0.85"/>\n'
    b += f'  <rect x="21.6" y="0" width="2.4" height="{H}" fill="#e0a020" fill-opacity="0.85"/>\n'
    b += f'  <rect x="7" y="0" width="1.2" height="{H}" fill="#a8b8ff" fill-opacity="0.35"/>\n'
    for y in range(50, H, 100):
        b += f'  <circle cx="12" cy="{y}" r="3" fill="#ffe68a" stroke="#6b4000" stroke-width="1"/>\n'
        b += f'  <circle cx="11.2" cy="{y - 0.8}" r="1" fill="#ffffff" fill-opacity="0.9"/>\n'
    svg("wall_side", 24, H, b, d)
wall_side()

def muzzle_flash():
    d = (radial("mfg", 40, 40, 40, [(0, "#ffffff", 0.95), (0.3, "#fff2a0", 0.7), (0.65, "#ffb030", 0.25), (1, "#ff8a1a", 0)])
         + radial("mfs", 40, 40, 34, [(0, "#ffffff"), (0.35, "#fff6b0"), (1, "#ffb020")]))
    b = '  <circle cx="40" cy="40" r="40" fill="url(#mfg)"/>\n'
    b += f'  <path d="{star_d(40, 40, 34, 9, 8, -90)}" fill="url(#mfs)" fill-opacity="0.9"/>\n'
    b += f'  <path d="{star_d(40, 40, 22, 8, 8, -67.5)}" fill="#fffbe0"/>\n'
    b += '  <circle cx="40" cy="40" r="9" fill="#ffffff"/>\n'
    svg("muzzle_flash", 80, 80, b, d)
muzzle_flash()

def end_bar():
    d = linear("ebg", 0, 0, 0, 16, [(0, "#ff3a4a", 0), (0.5, "#ff3a4a", 0.3), (1, "#ff3a4a", 0)])
    b = '  <rect x="0" y="0" width="560" height="16" fill="url(#ebg)"/>\n'
    x = 6
    while x + 20 <= 560:
        b += f'  <rect x="{x}" y="5.5" width="20" height="5" rx="2.5" fill="#ff4d5e" fill-opacity="0.85"/>\n'
        b += f'  <rect x="{x + 3}" y="6.8" width="14" height="1.4" rx="0.7" fill="#ffd0d5" fill-opacity="0.8"/>\n'
        x += 32
    svg("end_bar", 560, 16, b, d)
end_bar()

# ---------- thrower: a bear cub in cut-out parts, each pivot at its canvas centre ----------
FUR = [(0, "#e6ab70"), (0.5, "#c47e40"), (1, "#8e5426")]
OUTL = "#4a2810"
def thrower_body():
    d = (radial("tbf", 28, 26, 52, FUR)
         + radial("tbc", 34, 42, 22, [(0, "#fff6e4"), (1, "#f0d4a6")])
         + linear("tbs", 0, 0, 0, 1, [(0, "#ff6a5a"), (1, "#c8283a")], units="objectBoundingBox"))
    b = f'  <path d="M 38 7 C 57 7 66 25 67 45 C 68 63 56 73 38 73 C 20 73 8 63 9 45 C 10 25 19 7 38 7 Z" fill="url(#tbf)" stroke="{OUTL}" stroke-width="2.4"/>\n'
    b += '  <ellipse cx="38" cy="50" rx="17" ry="16" fill="url(#tbc)"/>\n'
    b += f'  <path d="M 45 22 L 53 40 L 46.5 42 L 41 27 Z" fill="url(#tbs)" stroke="{OUTL}" stroke-width="1.8" stroke-linejoin="round"/>\n'
    b += f'  <path d="M 16 13 Q 38 25 60 13 L 62 20 Q 38 33 14 20 Z" fill="url(#tbs)" stroke="{OUTL}" stroke-width="1.8" stroke-linejoin="round"/>\n'
    b += '  <path d="M 20 16.4 Q 38 26 56 16.4" fill="none" stroke="#ffffff" stroke-opacity="0.55" stroke-width="1.4" stroke-linecap="round"/>\n'
    b += '  <circle cx="38" cy="45" r="1.6" fill="#b08a5a"/>\n'
    svg("thrower_body", 76, 76, b, d)
thrower_body()

def thrower_head():
    d = (radial("thf", 34, 22, 52, FUR)
         + radial("thm", 42, 43, 16, [(0, "#fff6e4"), (1, "#efd0a0")]))
    b = ""
    for x in (20, 70):
        b += f'  <circle cx="{x}" cy="15" r="11" fill="url(#thf)" stroke="{OUTL}" stroke-width="2.4"/>\n'
        b += f'  <circle cx="{x + (2 if x < 45 else -2)}" cy="16.5" r="5.8" fill="#f2c894"/>\n'
    b += f'  <ellipse cx="45" cy="37" rx="31" ry="27.5" fill="url(#thf)" stroke="{OUTL}" stroke-width="2.4"/>\n'
    b += '  <path d="M 28 18 Q 36 12 46 12" fill="none" stroke="#ffffff" stroke-opacity="0.4" stroke-width="3" stroke-linecap="round"/>\n'
    b += '  <ellipse cx="45" cy="48" rx="14.5" ry="10.5" fill="url(#thm)"/>\n'
    for x in (32.5, 57.5):
        b += f'  <ellipse cx="{x}" cy="33" rx="4" ry="4.8" fill="#2a1608"/>\n'
        b += f'  <circle cx="{x - 1.2}" cy="31.2" r="1.6" fill="#ffffff"/>\n'
        b += f'  <circle cx="{x + 1.4}" cy="35" r="0.7" fill="#ffffff" fill-opacity="0.8"/>\n'
    for x in (24, 66):
        b += f'  <ellipse cx="{x}" cy="45" rx="5" ry="3.2" fill="#ff8a7a" fill-opacity="0.6"/>\n'
    b += '  <path d="M 40 41.5 Q 45 39.5 50 41.5 Q 49.5 45.5 45 47 Q 40.5 45.5 40 41.5 Z" fill="#2a1608"/>\n'
    b += '  <ellipse cx="43.4" cy="42" rx="1.8" ry="0.9" fill="#ffffff" fill-opacity="0.6"/>\n'
    b += f'  <path d="M 45 47 L 45 50 M 39.5 51 Q 45 56.5 50.5 51" fill="none" stroke="#2a1608" stroke-width="1.6" stroke-linecap="round"/>\n'
    svg("thrower_head", 90, 124, b, d)
thrower_head()

def thrower_arm():
    d = (linear("taf", 6, 0, 22, 0, [(0, "#e0a468"), (0.5, "#c47e40"), (1, "#8e5426")])
         + radial("tap", 12, 71, 10, [(0, "#d8945a"), (1, "#9a5c2c")]))
    b = f'  <rect x="6.5" y="33" width="15" height="41" rx="7.5" fill="url(#taf)" stroke="{OUTL}" stroke-width="2.2"/>\n'
    b += f'  <circle cx="14" cy="73" r="8.4" fill="url(#tap)" stroke="{OUTL}" stroke-width="2.2"/>\n'
    b += '  <ellipse cx="14" cy="75" rx="4.1" ry="3.3" fill="#f2c894"/>\n'
    b += '  <path d="M 10.5 38 L 10.5 62" stroke="#ffffff" stroke-opacity="0.35" stroke-width="2.2" stroke-linecap="round"/>\n'
    svg("thrower_arm", 28, 84, b, d)
thrower_arm()

def thrower_leg():
    d = (linear("tlf", 6, 0, 24, 0, [(0, "#e0a468"), (0.5, "#c47e40"), (1, "#8e5426")])
         + radial("tlp", 13, 64, 13, [(0, "#d8945a"), (1, "#9a5c2c")]))
    b = f'  <rect x="6" y="31" width="18" height="34" rx="9" fill="url(#tlf)" stroke="{OUTL}" stroke-width="2.2"/>\n'
    b += f'  <ellipse cx="15.5" cy="66" rx="12.5" ry="8" fill="url(#tlp)" stroke="{OUTL}" stroke-width="2.2"/>\n'
    b += '  <path d="M 11.5 62.5 L 11.5 66 M 15.5 61.5 L 15.5 65.5 M 19.5 62.5 L 19.5 66" stroke="#6a3a18" stroke-width="1.2" stroke-linecap="round"/>\n'
    b += '  <path d="M 10 36 L 10 54" stroke="#ffffff" stroke-opacity="0.35" stroke-width="2.2" stroke-linecap="round"/>\n'
    svg("thrower_leg", 30, 76, b, d)
thrower_leg()

def panda_free():
    d = (radial("pffur", -8, -12, 40, [(0, "#ffffff"), (0.6, "#f6f6f9"), (1, "#d8dbe3")])
         + radial("pfb", 40, 58, 22, [(0, "#ffffff"), (1, "#dcdfe7")]))
    b = ""
    for (x, y, r) in ((12, 20, 5), (80, 16, 4), (78, 56, 3.2), (10, 58, 3.6)):
        b += f'  <path d="{star_d(x, y, r, r*0.3, 4)}" fill="#fff3a0"/>\n'
    # arms raised in joy
    for sx in (-1, 1):
        b += f'  <path d="M {45 + 11*sx} 60 L {45 + 24*sx} 46" stroke="#23232c" stroke-width="11" stroke-linecap="round"/>\n'
        b += f'  <path d="M {45 + 11*sx} 60 L {45 + 24*sx} 46" stroke="#1e1e27" stroke-width="8" stroke-linecap="round"/>\n'
    for sx in (-1, 1):
        b += f'  <ellipse cx="{45 + 10*sx}" cy="80" rx="8.5" ry="6.5" fill="#1e1e27"/>\n'
        b += f'  <ellipse cx="{45 + 10*sx}" cy="81.5" rx="4" ry="2.8" fill="#4a4a5a"/>\n'
    b += '  <ellipse cx="45" cy="66" rx="16" ry="14.5" fill="url(#pfb)" stroke="#23232c" stroke-width="2"/>\n'
    b += '  <path d="M 31 60 Q 45 66 59 60 L 59 63 Q 45 70 31 63 Z" fill="#1e1e27" fill-opacity="0.9"/>\n'
    face = ""
    for sx in (-1, 1):
        face += f'  <circle cx="{22*sx}" cy="-21" r="11" fill="#1e1e27"/>\n'
        face += f'  <circle cx="{f(21*sx)}" cy="-20" r="5" fill="#3b3b4a"/>\n'
    face += '  <ellipse cx="0" cy="0" rx="30.5" ry="27.5" fill="url(#pffur)" stroke="#23232c" stroke-width="2.6"/>\n'
    face += panda_features().replace('M -5 14 Q -2.5 17.2 0 14.2 Q 2.5 17.2 5 14" fill="none"', 'M -5.5 13.6 Q 0 21 5.5 13.6 Z" fill="#c8405a"')
    b += group(face, 45, 34, 0.72)
    svg("panda_free", 90, 90, b, d)
panda_free()

# ---------- booster balls and their marks ----------
RAINBOW = ["#e8323c", "#ff9a1e", "#ffdc3c", "#5ad24a", "#3a94ee", "#7a3fd0"]
def ball_rainbow():
    d = ball_defs("rb", "#ffffff", "#ffffff", "#d8d8e8", "#8a8aa8", shade=0.35)
    # six coloured sectors meeting a little left of centre, under the shading and gloss
    b = ""
    for i, col in enumerate(RAINBOW):
        a0 = math.radians(i * 60 - 90); a1 = math.radians((i + 1) * 60 - 90)
        b += (f'  <path d="M 55 55 L {f(55 + 55*math.cos(a0))} {f(55 + 55*math.sin(a0))} '
              f'A 55 55 0 0 1 {f(55 + 55*math.cos(a1))} {f(55 + 55*math.sin(a1))} Z" fill="{col}"/>\n')
    b += f'  <circle cx="55" cy="55" r="55" fill="url(#rbshade)"/>\n'
    b += '  <circle cx="55" cy="55" r="20" fill="#ffffff" fill-opacity="0.85"/>\n'
    b += f'  <path d="{star_d(55, 55, 15, 6, 5)}" fill="#ffd23a" stroke="#b06a00" stroke-width="1.6" stroke-linejoin="round"/>\n'
    b += '  <circle cx="55" cy="55" r="53.9" fill="none" stroke="#3a2a5a" stroke-width="2.2" stroke-opacity="0.9"/>\n'
    b += ball_gloss("rb", 0.8)
    svg("ball_rainbow", 110, 110, b, d)
ball_rainbow()

def ball_bomb():
    d, b = std_ball("bm", "#8a8f9c", "#3a3e48", "#22252c", "#0c0d10", "#050608", shade=0.55)
    d += radial("bmc", 55, 62, 40, [(0, "#ffd86a", 0.9), (0.5, "#ff7a1e", 0.55), (1, "#ff3a12", 0)])
    b += '  <circle cx="55" cy="62" r="40" fill="url(#bmc)"/>\n'
    for c in ["M 55 62 L 40 44 L 34 48", "M 55 62 L 76 50 L 82 36", "M 55 62 L 62 86 L 56 96", "M 55 62 L 32 72"]:
        b += f'  <path d="{c}" fill="none" stroke="#ffb02a" stroke-width="3.4" stroke-linejoin="round" stroke-linecap="round"/>\n'
        b += f'  <path d="{c}" fill="none" stroke="#fff3b0" stroke-width="1.4" stroke-linejoin="round" stroke-linecap="round"/>\n'
    b += f'  <path d="{FLAME}" fill="#ffcf3a" transform="translate(55 66) scale(0.34) translate(-55 -96)"/>\n'
    b += f'  <path d="{FLAME}" fill="#fffbe6" transform="translate(55 64) scale(0.16) translate(-55 -96)"/>\n'
    b += ball_gloss("bm", 0.55)
    svg("ball_bomb", 110, 110, b, d)
ball_bomb()

def arrow(x, y, rot, col):
    return f'  <path d="M 0 -9 L 12 0 L 0 9 L 3 0 Z" transform="translate({f(x)} {f(y)}) rotate({f(rot)})" fill="{col}" stroke="#0a1c66" stroke-width="1.4" stroke-linejoin="round"/>\n'
def ball_thunder_dir(name, rot):
    d, b = std_ball("th" + name[-1], "#b8f0ff", "#1f7cff", "#1649c8", "#0a1c66", "#081650", shade=0.5)
    d += linear("tb" + name[-1], 40, 10, 70, 100, [(0, "#fffbd0"), (0.45, "#ffe14a"), (1, "#ffb012")])
    g = f'  <path d="{BOLT}" fill="#0a1c66" fill-opacity="0.45" transform="translate(2 3)"/>\n'
    g += f'  <path d="{BOLT}" fill="url(#tb{name[-1]})" stroke="#7a4a00" stroke-width="2.6" stroke-linejoin="round"/>\n'
    b += f'  <g transform="rotate({rot} 55 55) translate(55 55) scale(0.8) translate(-55 -55)">\n{g}  </g>\n'
    for sgn in (-1, 1):
        ang = rot + (0 if sgn > 0 else 180)
        x = 55 + 40 * math.cos(math.radians(ang)); y = 55 + 40 * math.sin(math.radians(ang))
        b += arrow(x, y, ang, "#ffffff")
    b += ball_gloss("th" + name[-1], 0.8)
    svg(name, 110, 110, b, d)
ball_thunder_dir("ball_thunderh", 0)
ball_thunder_dir("ball_thunderv", -90)

def fx_rainbow_ring():
    b = ""
    for i in range(12):
        a0 = math.radians(i * 30); a1 = math.radians(i * 30 + 20)
        col = RAINBOW[i % 6]
        b += (f'  <path d="M {f(70 + 66*math.cos(a0))} {f(70 + 66*math.sin(a0))} A 66 66 0 0 1 '
              f'{f(70 + 66*math.cos(a1))} {f(70 + 66*math.sin(a1))}" fill="none" stroke="{col}" stroke-width="6" stroke-linecap="round" stroke-opacity="0.9"/>\n')
    for i in range(6):
        a = math.radians(i * 60 + 15)
        b += f'  <path d="{star_d(70 + 62*math.cos(a), 70 + 62*math.sin(a), 6, 1.8, 4)}" fill="#ffffff"/>\n'
    svg("fx_rainbow_ring", 140, 140, b)
fx_rainbow_ring()

def fx_fireball_flames():
    d = linear("ffo", 0, 0, 0, 1, [(0, "#fff3a6"), (0.5, "#ffa21e"), (1, "#ff4a12", 0.2)], units="objectBoundingBox")
    b = ""
    for i in range(8):
        a = i * 45
        b += (f'  <path d="{FLAME}" fill="url(#ffo)" fill-opacity="0.85" '
              f'transform="rotate({a} 75 75) translate(75 10) scale(0.3 0.38) translate(-55 -96) rotate(180 55 55)"/>\n')
    svg("fx_fireball_flames", 150, 150, b, d)
fx_fireball_flames()

def fx_thunder(name, w, h, vertical):
    d = radial("fxg", w / 2, h / 2, max(w, h) / 2, [(0, "#9ef0ff", 0.5), (1, "#4fc8ff", 0)])
    b = f'  <ellipse cx="{w/2}" cy="{h/2}" rx="{w/2}" ry="{h/2}" fill="url(#fxg)"/>\n'
    L = max(w, h) / 2
    for sgn in (-1, 1):
        pts = []
        for k in range(7):
            t = 36 + (L - 40) * k / 6
            off = (6 if k % 2 else -6)
            pts.append((t * sgn, off))
        path = "M " + " L ".join(f"{f(w/2 + (o if vertical else t))} {f(h/2 + (t if vertical else o))}" for t, o in pts)
        b += f'  <path d="{path}" fill="none" stroke="#4fc8ff" stroke-width="7" stroke-linejoin="round" stroke-linecap="round" stroke-opacity="0.6"/>\n'
        b += f'  <path d="{path}" fill="none" stroke="#ffffff" stroke-width="2.6" stroke-linejoin="round" stroke-linecap="round"/>\n'
    svg(name, w, h, b, d)
fx_thunder("fx_thunder_h", 240, 70, False)
fx_thunder("fx_thunder_v", 70, 240, True)

def plus_marker():
    d, b = std_ball("pm", "#dcffc0", "#5ad24a", "#35a83a", "#17702a", "#125f22")
    b += '  <path d="M 55 28 L 55 82 M 28 55 L 82 55" stroke="#17702a" stroke-width="20" stroke-linecap="round"/>\n'
    b += '  <path d="M 55 28 L 55 82 M 28 55 L 82 55" stroke="#ffffff" stroke-width="13" stroke-linecap="round"/>\n'
    b += ball_gloss("pm", 0.8)
    svg("plus_marker", 66, 66, f'  <g transform="scale(0.6)">\n{b}  </g>\n', d)
plus_marker()
