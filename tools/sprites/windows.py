# Generator of the window sprites in data/sprites (the end windows, the play and pause windows,
# the shops, settings, information, the rate request and the loading screen, and their icons):
#   python3 tools/sprites/windows.py data/sprites
# Same look as gen.py: soft gradients lit from the top left, a darker rim, a white gloss cap.
import os, sys
import math
from geo import f, write_svg, stops, linear, radial, rounded_star, star_d

OUT = sys.argv[1] if len(sys.argv) > 1 else "data/sprites"


def svg(name, w, h, body, defs=""):
    write_svg(OUT, name, w, h, body, defs)


def panel(name="window_panel", w=860, h=1000):
    # The window body: deep sea blue, a gold frame, a lighter inset for the content.
    d = (linear("pnf", 0, 0, 0, h, [(0, "#3b6fc4"), (0.45, "#24509e"), (1, "#142e66")])
         + linear("pnr", 0, 0, 0, h, [(0, "#ffe9a0"), (0.5, "#f2c14e"), (1, "#b97a12")])
         + linear("pni", 0, 120, 0, h - 60, [(0, "#0b1d4a", 0.55), (1, "#0b1d4a", 0.35)])
         + linear("png", 0, 20, 0, 260, [(0, "#ffffff", 0.28), (1, "#ffffff", 0)]))
    b = f'  <rect x="10" y="22" width="{w - 20}" height="{h - 28}" rx="70" fill="#000000" fill-opacity="0.35"/>\n'
    b += f'  <rect x="8" y="8" width="{w - 16}" height="{h - 24}" rx="68" fill="url(#pnr)"/>\n'
    b += f'  <rect x="22" y="22" width="{w - 44}" height="{h - 52}" rx="56" fill="url(#pnf)"/>\n'
    b += f'  <rect x="60" y="150" width="{w - 120}" height="{h - 250}" rx="40" fill="url(#pni)"/>\n'
    b += (f'  <rect x="61" y="151" width="{w - 122}" height="{h - 252}" rx="39" fill="none" '
          f'stroke="#7fb2ff" stroke-opacity="0.35" stroke-width="2"/>\n')
    b += f'  <rect x="40" y="30" width="{w - 80}" height="230" rx="50" fill="url(#png)"/>\n'
    b += (f'  <rect x="23" y="23" width="{w - 46}" height="{h - 54}" rx="55" fill="none" '
          f'stroke="#fff3c4" stroke-opacity="0.5" stroke-width="2"/>\n')
    svg(name, w, h, b, d)


def ribbon():
    # The title banner across the top of a window, its tails folded behind.
    w, h = 760, 170
    d = (linear("rbf", 0, 20, 0, 140, [(0, "#ff8a6a"), (0.5, "#e8443a"), (1, "#a81e24")])
         + linear("rbt", 0, 40, 0, 160, [(0, "#c0302c"), (1, "#7a1216")])
         + linear("rbg", 0, 24, 0, 80, [(0, "#ffffff", 0.55), (1, "#ffffff", 0)]))
    b = '  <path d="M 8 52 L 120 52 L 120 160 L 8 160 L 48 106 Z" fill="url(#rbt)"/>\n'
    b += f'  <path d="M {w - 8} 52 L {w - 120} 52 L {w - 120} 160 L {w - 8} 160 L {w - 48} 106 Z" fill="url(#rbt)"/>\n'
    b += '  <path d="M 90 140 L 120 160 L 120 140 Z" fill="#5a0c10"/>\n'
    b += f'  <path d="M {w - 90} 140 L {w - 120} 160 L {w - 120} 140 Z" fill="#5a0c10"/>\n'
    b += f'  <path d="M 90 30 Q {w / 2} 4 {w - 90} 30 L {w - 90} 140 Q {w / 2} 114 90 140 Z" fill="#000000" fill-opacity="0.25" transform="translate(0 6)"/>\n'
    b += f'  <path d="M 90 30 Q {w / 2} 4 {w - 90} 30 L {w - 90} 140 Q {w / 2} 114 90 140 Z" fill="url(#rbf)" stroke="#7a1216" stroke-width="4" stroke-linejoin="round"/>\n'
    b += f'  <path d="M 104 40 Q {w / 2} 16 {w - 104} 40 L {w - 104} 70 Q {w / 2} 48 104 70 Z" fill="url(#rbg)"/>\n'
    svg("window_ribbon", w, h, b, d)


def stars():
    # The earned star (the target star's look, larger) and the empty socket it fills.
    s = 200 / 60
    d = (linear("sfg", 0, 4, 0, 56, [(0, "#fff6b8"), (0.45, "#ffd23a"), (1, "#f08c00")])
         + linear("sfs", 0, 10, 0, 30, [(0, "#ffffff", 0.9), (1, "#ffffff", 0)]))
    sp = rounded_star(30, 32, 27, 12.5, k=0.14)
    g = f'  <g transform="scale({f(s)})">\n'
    g += f'  <path d="{sp}" fill="#b85a00" transform="translate(0 1.6)"/>\n'
    g += f'  <path d="{sp}" fill="url(#sfg)" stroke="#b85a00" stroke-width="2.4" stroke-linejoin="round"/>\n'
    g += f'  <path d="{rounded_star(30, 32, 19, 8.8, k=0.16)}" fill="#ffe56a" fill-opacity="0.7"/>\n'
    g += '  <path d="M 18 25 Q 24 14 30 12 Q 27 22 22 29 Z" fill="url(#sfs)"/>\n'
    g += '  <ellipse cx="22" cy="24" rx="3.2" ry="1.8" transform="rotate(-50 22 24)" fill="#ffffff"/>\n'
    g += f'  <path d="{star_d(46, 14, 5, 1.1, 4)}" fill="#ffffff"/>\n'
    g += '  </g>\n'
    svg("star_full", 200, 200, g, d)

    d = (linear("seg", 0, 4, 0, 56, [(0, "#0a1738"), (1, "#1d3670")])
         + linear("ses", 0, 30, 0, 58, [(0, "#7fb2ff", 0), (1, "#7fb2ff", 0.35)]))
    g = f'  <g transform="scale({f(s)})">\n'
    g += f'  <path d="{sp}" fill="#ffffff" fill-opacity="0.18" transform="translate(0 1.4)"/>\n'
    g += f'  <path d="{sp}" fill="url(#seg)" stroke="#0a1430" stroke-width="2.4" stroke-linejoin="round"/>\n'
    g += f'  <path d="{rounded_star(30, 32, 22, 10.2, k=0.15)}" fill="url(#ses)"/>\n'
    g += '  </g>\n'
    svg("star_empty", 200, 200, g, d)


def button(name, w, h, light, main, dark, rim):
    r = (h - 16) / 2
    d = (linear(name + "f", 0, 6, 0, h - 16, [(0, light), (0.5, main), (1, dark)])
         + linear(name + "g", 0, 10, 0, h / 2, [(0, "#ffffff", 0.7), (1, "#ffffff", 0.05)]))
    b = f'  <rect x="4" y="14" width="{w - 8}" height="{h - 18}" rx="{f(r)}" fill="{rim}" fill-opacity="0.7"/>\n'
    b += f'  <rect x="4" y="4" width="{w - 8}" height="{h - 16}" rx="{f(r)}" fill="url(#{name}f)"/>\n'
    b += f'  <rect x="22" y="10" width="{w - 44}" height="{f(h * 0.38)}" rx="{f(h * 0.19)}" fill="url(#{name}g)"/>\n'
    b += (f'  <rect x="5" y="5" width="{w - 10}" height="{h - 18}" rx="{f(r - 1)}" fill="none" '
          f'stroke="#ffffff" stroke-opacity="0.45" stroke-width="2"/>\n')
    svg(name, w, h, b, d)


def gem():
    d = (linear("gmf", 0, 10, 0, 80, [(0, "#b8f4ff"), (0.5, "#39b6f0"), (1, "#1760b8")])
         + linear("gmg", 0, 14, 0, 40, [(0, "#ffffff", 0.9), (1, "#ffffff", 0.1)]))
    outline = "M 24 12 L 66 12 L 84 34 L 45 82 L 6 34 Z"
    b = f'  <path d="{outline}" fill="#0b3a78" fill-opacity="0.5" transform="translate(0 3)"/>\n'
    b += f'  <path d="{outline}" fill="url(#gmf)" stroke="#0b3a78" stroke-width="3" stroke-linejoin="round"/>\n'
    b += '  <path d="M 6 34 L 84 34" stroke="#0b3a78" stroke-width="2" stroke-opacity="0.6"/>\n'
    b += '  <path d="M 24 12 L 34 34 L 45 82 L 56 34 L 66 12" fill="none" stroke="#0b3a78" stroke-width="2" stroke-opacity="0.45"/>\n'
    b += '  <path d="M 27 16 L 63 16 L 56 30 L 34 30 Z" fill="url(#gmg)"/>\n'
    b += f'  <path d="{star_d(70, 20, 7, 1.4, 4)}" fill="#ffffff"/>\n'
    svg("icon_gem", 90, 90, b, d)


def heart():
    d = (radial("htf", 34, 30, 60, [(0, "#ffb3b3"), (0.35, "#ff4d5a"), (1, "#a8102a")])
         + linear("htg", 0, 16, 0, 44, [(0, "#ffffff", 0.85), (1, "#ffffff", 0)]))
    shape = ("M 45 80 C 32 70 8 54 8 34 C 8 20 18 10 30 10 C 37 10 42 14 45 20 "
             "C 48 14 53 10 60 10 C 72 10 82 20 82 34 C 82 54 58 70 45 80 Z")
    b = f'  <path d="{shape}" fill="#5a0818" fill-opacity="0.45" transform="translate(0 3)"/>\n'
    b += f'  <path d="{shape}" fill="url(#htf)" stroke="#7a0c20" stroke-width="3" stroke-linejoin="round"/>\n'
    b += '  <ellipse cx="29" cy="27" rx="12" ry="7" transform="rotate(-35 29 27)" fill="url(#htg)"/>\n'
    svg("icon_heart", 90, 90, b, d)


def close_button():
    d = (radial("clf", 40, 34, 64, [(0, "#ffb0a0"), (0.35, "#f0503c"), (0.85, "#b8201c"), (1, "#7a1010")])
         + linear("clg", 0, 8, 0, 50, [(0, "#ffffff", 0.8), (1, "#ffffff", 0)]))
    b = '  <circle cx="50" cy="53" r="45" fill="#000000" fill-opacity="0.3"/>\n'
    b += '  <circle cx="50" cy="50" r="45" fill="url(#clf)"/>\n'
    b += '  <circle cx="50" cy="50" r="44" fill="none" stroke="#fff3c4" stroke-width="4"/>\n'
    b += '  <ellipse cx="46" cy="28" rx="28" ry="14" transform="rotate(-10 46 28)" fill="url(#clg)"/>\n'
    b += '  <path d="M 33 33 L 67 67 M 67 33 L 33 67" stroke="#6a0c0c" stroke-width="14" stroke-linecap="round" transform="translate(0 2)"/>\n'
    b += '  <path d="M 33 33 L 67 67 M 67 33 L 33 67" stroke="#ffffff" stroke-width="11" stroke-linecap="round"/>\n'
    svg("icon_close", 100, 100, b, d)



def round_button(name, light, main, dark, rim, glyph, size=120):
    # A round glossy button with a white glyph; the glyph is drawn in a 100-unit box.
    c = size / 2
    r = c - 6
    d = (radial(name + "f", c * 0.8, c * 0.68, size * 0.62, [(0, light), (0.4, main), (0.85, dark), (1, rim)])
         + linear(name + "g", 0, 8, 0, c, [(0, "#ffffff", 0.75), (1, "#ffffff", 0)]))
    b = f'  <circle cx="{f(c)}" cy="{f(c + 4)}" r="{f(r)}" fill="#000000" fill-opacity="0.3"/>\n'
    b += f'  <circle cx="{f(c)}" cy="{f(c)}" r="{f(r)}" fill="url(#{name}f)"/>\n'
    b += f'  <circle cx="{f(c)}" cy="{f(c)}" r="{f(r - 1)}" fill="none" stroke="#fff3c4" stroke-width="4"/>\n'
    b += f'  <ellipse cx="{f(c * 0.92)}" cy="{f(c * 0.55)}" rx="{f(r * 0.62)}" ry="{f(r * 0.3)}" transform="rotate(-10 {f(c * 0.92)} {f(c * 0.55)})" fill="url(#{name}g)"/>\n'
    k = size / 100
    b += f'  <g transform="translate(0 {f(2 * k)}) scale({f(k)})" fill="#000000" fill-opacity="0.35" stroke="#000000" stroke-opacity="0.35">\n{glyph}  </g>\n'
    b += f'  <g transform="scale({f(k)})" fill="#ffffff" stroke="#ffffff">\n{glyph}  </g>\n'
    svg(name, size, size, b, d)


def gear(cx, cy, ro, ri, teeth=8):
    pts = []
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4) - 90 + 360 / (teeth * 8))
        r = ro if (i % 4) in (1, 2) else ri
        pts.append(f"{f(cx + r * math.cos(a))} {f(cy + r * math.sin(a))}")
    return "M " + " L ".join(pts) + " Z"


GLYPHS = {
    "pause": '    <rect x="31" y="28" width="14" height="44" rx="4" stroke="none"/>\n'
             '    <rect x="55" y="28" width="14" height="44" rx="4" stroke="none"/>\n',
    "settings": f'    <path d="{gear(50, 50, 30, 22, 8)}" stroke="none"/>\n'
                '    <circle cx="50" cy="50" r="10" fill="#2a5fb0" stroke="none"/>\n',
    "info": '    <circle cx="50" cy="29" r="7" stroke="none"/>\n'
            '    <rect x="43" y="41" width="14" height="33" rx="4" stroke="none"/>\n',
    "plus": '    <rect x="42" y="24" width="16" height="52" rx="5" stroke="none"/>\n'
            '    <rect x="24" y="42" width="52" height="16" rx="5" stroke="none"/>\n',
    "sound": '    <path d="M 24 40 L 36 40 L 52 26 L 52 74 L 36 60 L 24 60 Z" stroke="none"/>\n'
             '    <path d="M 61 38 Q 68 50 61 62" fill="none" stroke-width="6" stroke-linecap="round"/>\n'
             '    <path d="M 69 31 Q 81 50 69 69" fill="none" stroke-width="6" stroke-linecap="round"/>\n',
    "music": '    <path d="M 40 30 L 72 22 L 72 64" fill="none" stroke-width="7" stroke-linejoin="round"/>\n'
             '    <path d="M 40 30 L 40 70" fill="none" stroke-width="7"/>\n'
             '    <ellipse cx="32" cy="71" rx="11" ry="8" stroke="none"/>\n'
             '    <ellipse cx="64" cy="65" rx="11" ry="8" stroke="none"/>\n',
    "video": '    <rect x="20" y="30" width="46" height="40" rx="7" stroke="none"/>\n'
             '    <path d="M 66 44 L 82 34 L 82 66 L 66 56 Z" stroke="none"/>\n',
    "play": '    <path d="M 38 26 L 74 50 L 38 74 Z" stroke-width="6" stroke-linejoin="round"/>\n',
}


def off_mark():
    # The off mark laid over a sound or music switch: a red ring with a slash.
    b = '  <circle cx="60" cy="62" r="46" fill="none" stroke="#000000" stroke-opacity="0.3" stroke-width="12"/>\n'
    b += '  <path d="M 28 30 L 92 94" stroke="#000000" stroke-opacity="0.3" stroke-width="12" stroke-linecap="round"/>\n'
    b += '  <circle cx="60" cy="60" r="46" fill="none" stroke="#e8303a" stroke-width="11"/>\n'
    b += '  <path d="M 28 28 L 92 92" stroke="#e8303a" stroke-width="11" stroke-linecap="round"/>\n'
    b += '  <circle cx="60" cy="60" r="46" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="2"/>\n'
    svg("icon_off", 120, 120, b)


GEM_OUTLINE = "M 24 12 L 66 12 L 84 34 L 45 82 L 6 34 Z"


def gem_at(x, y, s, rot=0):
    g = f'  <g transform="translate({f(x)} {f(y)}) rotate({f(rot)}) scale({f(s)}) translate(-45 -47)">\n'
    g += f'  <path d="{GEM_OUTLINE}" fill="#0b3a78" fill-opacity="0.5" transform="translate(0 3)"/>\n'
    g += f'  <path d="{GEM_OUTLINE}" fill="url(#gpf)" stroke="#0b3a78" stroke-width="3" stroke-linejoin="round"/>\n'
    g += '  <path d="M 6 34 L 84 34" stroke="#0b3a78" stroke-width="2" stroke-opacity="0.6"/>\n'
    g += '  <path d="M 24 12 L 34 34 L 45 82 L 56 34 L 66 12" fill="none" stroke="#0b3a78" stroke-width="2" stroke-opacity="0.45"/>\n'
    g += '  <path d="M 27 16 L 63 16 L 56 30 L 34 30 Z" fill="url(#gpg)"/>\n'
    g += '  </g>\n'
    return g


def gem_pack(name, gems):
    # A pile of gems for the gems window; bigger packs, bigger piles.
    d = (linear("gpf", 0, 10, 0, 80, [(0, "#b8f4ff"), (0.5, "#39b6f0"), (1, "#1760b8")])
         + linear("gpg", 0, 14, 0, 40, [(0, "#ffffff", 0.9), (1, "#ffffff", 0.1)])
         + radial("gph", 100, 120, 100, [(0, "#9fe8ff", 0.55), (1, "#9fe8ff", 0)]))
    b = '  <ellipse cx="100" cy="120" rx="96" ry="70" fill="url(#gph)"/>\n'
    b += '  <ellipse cx="100" cy="176" rx="80" ry="14" fill="#000000" fill-opacity="0.25"/>\n'
    for x, y, sc, rot in gems:
        b += gem_at(x, y, sc, rot)
    b += f'  <path d="{star_d(160, 52, 11, 2.2, 4)}" fill="#ffffff"/>\n'
    b += f'  <path d="{star_d(40, 88, 7, 1.6, 4)}" fill="#ffffff" fill-opacity="0.8"/>\n'
    svg(name, 200, 200, b, d)


def hud_pill():
    # The dark capsule behind a counter of the map's top bar.
    w, h = 300, 90
    d = linear("hpf", 0, 0, 0, h, [(0, "#0a1a44", 0.85), (1, "#061030", 0.92)])
    b = f'  <rect x="2" y="6" width="{w - 4}" height="{h - 8}" rx="{(h - 8) / 2}" fill="#000000" fill-opacity="0.3"/>\n'
    b += f'  <rect x="2" y="2" width="{w - 4}" height="{h - 8}" rx="{(h - 8) / 2}" fill="url(#hpf)"/>\n'
    b += (f'  <rect x="3" y="3" width="{w - 6}" height="{h - 10}" rx="{(h - 10) / 2}" fill="none" '
          f'stroke="#f2c14e" stroke-opacity="0.8" stroke-width="3"/>\n')
    svg("hud_pill", w, h, b, d)


def slot_panel():
    # An inset row inside a window: a shop offer or a setting.
    w, h = 700, 170
    d = linear("spf", 0, 0, 0, h, [(0, "#2d5fb4"), (1, "#173d85")])
    b = f'  <rect x="4" y="8" width="{w - 8}" height="{h - 12}" rx="34" fill="#000000" fill-opacity="0.3"/>\n'
    b += f'  <rect x="4" y="4" width="{w - 8}" height="{h - 12}" rx="34" fill="url(#spf)"/>\n'
    b += (f'  <rect x="6" y="6" width="{w - 12}" height="{h - 16}" rx="32" fill="none" '
          f'stroke="#8cc0ff" stroke-opacity="0.5" stroke-width="3"/>\n')
    b += f'  <rect x="24" y="10" width="{w - 48}" height="46" rx="23" fill="#ffffff" fill-opacity="0.1"/>\n'
    svg("window_slot", w, h, b, d)


def big_heart():
    # The lives window's heart, with room for the count on it.
    d = (radial("bhf", 70, 64, 130, [(0, "#ffb3b3"), (0.35, "#ff4d5a"), (1, "#a8102a")])
         + linear("bhg", 0, 30, 0, 90, [(0, "#ffffff", 0.85), (1, "#ffffff", 0)]))
    shape = ("M 100 180 C 70 158 14 122 14 74 C 14 42 38 20 66 20 C 82 20 94 30 100 44 "
             "C 106 30 118 20 134 20 C 162 20 186 42 186 74 C 186 122 130 158 100 180 Z")
    b = f'  <path d="{shape}" fill="#5a0818" fill-opacity="0.45" transform="translate(0 6)"/>\n'
    b += f'  <path d="{shape}" fill="url(#bhf)" stroke="#7a0c20" stroke-width="6" stroke-linejoin="round"/>\n'
    b += '  <ellipse cx="62" cy="58" rx="28" ry="15" transform="rotate(-35 62 58)" fill="url(#bhg)"/>\n'
    svg("heart_big", 200, 200, b, d)


def loading_back():
    # The loading screen: deep water with light from above and a few bubbles.
    w, h = 1080, 1920
    d = (linear("lbf", 0, 0, 0, h, [(0, "#2f86c8"), (0.5, "#14508e"), (1, "#0a2654")])
         + radial("lbl", w / 2, -200, 1300, [(0, "#bfe8ff", 0.45), (1, "#bfe8ff", 0)]))
    b = f'  <rect x="0" y="0" width="{w}" height="{h}" fill="url(#lbf)"/>\n'
    b += f'  <rect x="0" y="0" width="{w}" height="{h}" fill="url(#lbl)"/>\n'
    for i, (x, top, wd) in enumerate([(160, 0, 90), (420, 0, 140), (700, 0, 110), (930, 0, 80)]):
        b += (f'  <path d="M {x - wd / 2} 0 L {x + wd / 2} 0 L {x + wd * 1.6} {h * 0.7} L {x - wd * 0.4} {h * 0.7} Z" '
              f'fill="#ffffff" fill-opacity="0.06"/>\n')
    for x, y, r in [(120, 1500, 18), (180, 1380, 10), (900, 1250, 22), (960, 1120, 12), (860, 1600, 14),
                    (300, 700, 12), (780, 520, 16), (540, 1780, 20)]:
        b += f'  <circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" fill-opacity="0.12" stroke="#ffffff" stroke-opacity="0.45" stroke-width="3"/>\n'
        b += f'  <circle cx="{x - r * 0.35}" cy="{y - r * 0.35}" r="{r * 0.25}" fill="#ffffff" fill-opacity="0.7"/>\n'
    svg("loading_background", w, h, b, d)


BALLS = {"r": ("#ff9a9a", "#c8262c", "#7a1016"), "g": ("#c6f59a", "#5ad24a", "#2a7a1a"),
         "b": ("#b8e0ff", "#3a94ee", "#1a4c9a"), "y": ("#fff3a0", "#ffdc3c", "#c08a00"),
         "v": ("#c8a8ff", "#4f219c", "#28104e")}


def ball_defs():
    d = ""
    for k, (light, main, dark) in BALLS.items():
        d += radial("mb" + k, -0.3, -0.35, 1.25, [(0, light), (0.45, main), (1, dark)])
    return d.replace('gradientUnits="userSpaceOnUse"', 'gradientUnits="objectBoundingBox"').replace(
        'cx="-0.3" cy="-0.35" r="1.25"', 'cx="0.35" cy="0.3" r="0.8"')


def mini_ball(x, y, r, k):
    b = f'  <circle cx="{f(x)}" cy="{f(y + 2)}" r="{f(r)}" fill="#000000" fill-opacity="0.25"/>\n'
    b += f'  <circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="url(#mb{k})"/>\n'
    b += f'  <ellipse cx="{f(x - r * 0.3)}" cy="{f(y - r * 0.4)}" rx="{f(r * 0.45)}" ry="{f(r * 0.25)}" fill="#ffffff" fill-opacity="0.6"/>\n'
    return b


def mode_frame():
    # The mode pictures' common frame: a little board in the game's water.
    w, h = 560, 340
    d = (linear("mfw", 0, 0, 0, h, [(0, "#1e5a9e"), (1, "#0c2a5a")]) + ball_defs())
    b = f'  <rect x="6" y="10" width="{w - 12}" height="{h - 14}" rx="36" fill="#000000" fill-opacity="0.3"/>\n'
    b += f'  <rect x="6" y="6" width="{w - 12}" height="{h - 14}" rx="36" fill="url(#mfw)" stroke="#f2c14e" stroke-width="6"/>\n'
    return w, h, d, b


def mode_vertical():
    w, h, d, b = mode_frame()
    rows = ["ryybgrygb", "gbrryygb", "yyggbbry"]
    for r, row in enumerate(rows):
        for c, k in enumerate(row):
            b += mini_ball(70 + c * 52 + (26 if r % 2 else 0), 56 + r * 44, 24, k)
    b += '  <path d="M 40 34 L 520 34" stroke="#ffd23a" stroke-width="6" stroke-dasharray="18 10" stroke-linecap="round"/>\n'
    b += '  <path d="M 280 300 L 280 200" stroke="#ffffff" stroke-width="10" stroke-linecap="round"/>\n'
    b += '  <path d="M 254 222 L 280 190 L 306 222" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>\n'
    b += mini_ball(280, 300, 22, "r")
    b += f'  <path d="{star_d(500, 80, 26, 11)}" fill="#ffd23a" stroke="#b85a00" stroke-width="3" stroke-linejoin="round"/>\n'
    svg("mode_vertical", w, h, b, d)


def mode_rounded():
    w, h, d, b = mode_frame()
    import math as m
    cx, cy = 280, 150
    for i in range(12):
        a = m.radians(i * 30)
        b += mini_ball(cx + 92 * m.cos(a), cy + 92 * m.sin(a), 24, "rgbyvr"[i % 6])
    for i in range(6):
        a = m.radians(i * 60 + 30)
        b += mini_ball(cx + 48 * m.cos(a), cy + 48 * m.sin(a), 22, "ygbrgv"[i])
    b += '  <circle cx="280" cy="150" r="26" fill="#f2c14e" stroke="#b97a12" stroke-width="4"/>\n'
    b += '  <path d="M 420 70 A 150 150 0 0 1 440 220" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>\n'
    b += '  <path d="M 424 200 L 440 226 L 458 200" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>\n'
    svg("mode_rounded", w, h, b, d)


def mode_animals():
    w, h, d, b = mode_frame()
    rows = ["rgybgry", "bybgrg", "gryby"]
    for r, row in enumerate(rows):
        for c, k in enumerate(row):
            b += mini_ball(120 + c * 52 + r * 26, 60 + r * 48, 24, k)
    # A freed baby panda's face rising out of the board.
    b += '  <circle cx="470" cy="200" r="56" fill="#ffffff" stroke="#3a2a20" stroke-width="5"/>\n'
    b += '  <circle cx="428" cy="156" r="18" fill="#2a2020"/>\n  <circle cx="512" cy="156" r="18" fill="#2a2020"/>\n'
    b += '  <ellipse cx="450" cy="196" rx="14" ry="18" fill="#2a2020"/>\n  <ellipse cx="490" cy="196" rx="14" ry="18" fill="#2a2020"/>\n'
    b += '  <circle cx="452" cy="192" r="5" fill="#ffffff"/>\n  <circle cx="492" cy="192" r="5" fill="#ffffff"/>\n'
    b += '  <ellipse cx="470" cy="222" rx="9" ry="6" fill="#2a2020"/>\n'
    b += '  <path d="M 458 236 Q 470 246 482 236" fill="none" stroke="#2a2020" stroke-width="4" stroke-linecap="round"/>\n'
    svg("mode_animals", w, h, b, d)


def mode_key():
    w, h, d, b = mode_frame()
    rows = ["ygrbyg", "rbgyrb", "gyrbg"]
    for r, row in enumerate(rows):
        for c, k in enumerate(row):
            b += mini_ball(90 + c * 52 + r * 26, 60 + r * 48, 24, k)
    # A golden key.
    b += '  <circle cx="430" cy="160" r="44" fill="none" stroke="#8a5a00" stroke-width="26"/>\n'
    b += '  <circle cx="430" cy="160" r="44" fill="none" stroke="#ffd23a" stroke-width="18"/>\n'
    b += '  <path d="M 430 204 L 430 300 M 430 258 L 462 258 M 430 288 L 456 288" stroke="#8a5a00" stroke-width="22" stroke-linecap="round"/>\n'
    b += '  <path d="M 430 204 L 430 300 M 430 258 L 462 258 M 430 288 L 456 288" stroke="#ffd23a" stroke-width="14" stroke-linecap="round"/>\n'
    b += '  <ellipse cx="414" cy="134" rx="12" ry="6" transform="rotate(-40 414 134)" fill="#ffffff" fill-opacity="0.7"/>\n'
    svg("mode_key", w, h, b, d)

panel()
ribbon()
stars()
button("button_green", 300, 130, "#c6f59a", "#52c234", "#2a8a1a", "#1c5a10")
button("button_blue", 300, 130, "#a6dcff", "#3a94ee", "#1c5cb8", "#10306a")
button("button_orange", 560, 140, "#ffd36b", "#ff9f1c", "#e8590c", "#7a2a00")
gem()
heart()
close_button()
panel("window_panel_tall", 860, 1240)
panel("window_panel_small", 860, 760)
blue = ("#a6dcff", "#3a94ee", "#1c5cb8", "#10306a")
green = ("#c6f59a", "#52c234", "#2a8a1a", "#1c5a10")
orange = ("#ffd36b", "#ff9f1c", "#e8590c", "#7a2a00")
purple = ("#e0b8ff", "#9b5ae6", "#6a2ab8", "#3a1070")
for glyph, colours in [("pause", orange), ("settings", blue), ("info", blue), ("plus", green),
                       ("sound", blue), ("music", purple), ("video", purple), ("play", green)]:
    round_button("icon_" + glyph, *colours, GLYPHS[glyph])
off_mark()
gem_pack("gems_pack_small", [(100, 112, 1.25, -8)])
gem_pack("gems_pack_medium", [(66, 124, 1.0, -14), (134, 124, 1.0, 12), (100, 92, 1.15, 0)])
gem_pack("gems_pack_large", [(50, 134, 0.85, -18), (100, 138, 0.9, 4), (150, 134, 0.85, 16),
                             (74, 100, 0.95, -8), (128, 100, 0.95, 10), (100, 66, 1.0, 0)])
button("button_purple", 300, 130, *purple)
hud_pill()
slot_panel()
big_heart()
loading_back()
mode_vertical()
mode_rounded()
mode_animals()
mode_key()
