# Generator of the window sprites in data/sprites (level complete, continue, game over):
#   python3 tools/sprites/windows.py data/sprites
# Same look as gen.py: soft gradients lit from the top left, a darker rim, a white gloss cap.
import os, sys
from geo import f, write_svg, stops, linear, radial, rounded_star, star_d

OUT = sys.argv[1] if len(sys.argv) > 1 else "data/sprites"


def svg(name, w, h, body, defs=""):
    write_svg(OUT, name, w, h, body, defs)


def panel():
    # The window body: deep sea blue, a gold frame, a lighter inset for the content.
    w, h = 860, 1000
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
    svg("window_panel", w, h, b, d)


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


panel()
ribbon()
stars()
button("button_green", 300, 130, "#c6f59a", "#52c234", "#2a8a1a", "#1c5a10")
button("button_blue", 300, 130, "#a6dcff", "#3a94ee", "#1c5cb8", "#10306a")
button("button_orange", 560, 140, "#ffd36b", "#ff9f1c", "#e8590c", "#7a2a00")
gem()
heart()
close_button()
