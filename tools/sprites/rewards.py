# Generator of the sprites of the house adverts, the daily reward and the tutorial cards in
# data/sprites:
#   python3 tools/sprites/rewards.py data/sprites
# Same look as windows.py: soft gradients lit from the top left, a darker rim, a white gloss cap.
import math
import sys
from geo import f, write_svg, linear, radial, star_d

OUT = sys.argv[1] if len(sys.argv) > 1 else "data/sprites"

BALLS = {"r": ("#ff9a9a", "#c8262c", "#7a1016"), "g": ("#c6f59a", "#5ad24a", "#2a7a1a"),
         "b": ("#b8e0ff", "#3a94ee", "#1a4c9a"), "y": ("#fff3a0", "#ffdc3c", "#c08a00"),
         "v": ("#c8a8ff", "#4f219c", "#28104e")}


def svg(name, w, h, body, defs=""):
    write_svg(OUT, name, w, h, body, defs)


def ball_defs():
    d = ""
    for k, (light, main, dark) in BALLS.items():
        d += radial("rb" + k, -0.3, -0.35, 1.25, [(0, light), (0.45, main), (1, dark)])
    return d.replace('gradientUnits="userSpaceOnUse"', 'gradientUnits="objectBoundingBox"').replace(
        'cx="-0.3" cy="-0.35" r="1.25"', 'cx="0.35" cy="0.3" r="0.8"')


def ball(x, y, r, k):
    b = f'  <circle cx="{f(x)}" cy="{f(y + r * 0.08)}" r="{f(r)}" fill="#000000" fill-opacity="0.25"/>\n'
    b += f'  <circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="url(#rb{k})"/>\n'
    b += (f'  <ellipse cx="{f(x - r * 0.3)}" cy="{f(y - r * 0.4)}" rx="{f(r * 0.45)}" ry="{f(r * 0.25)}" '
          f'fill="#ffffff" fill-opacity="0.6"/>\n')
    return b


def gem(x, y, s):
    # The game's gem, cut from the top.
    p = [(0, -26), (22, -10), (14, 22), (-14, 22), (-22, -10)]
    pts = " ".join(f"{f(x + a * s)},{f(y + b * s)}" for a, b in p)
    b = f'  <polygon points="{pts}" fill="#38d0ff" stroke="#0a5a9a" stroke-width="{f(3 * s)}" stroke-linejoin="round"/>\n'
    b += (f'  <polygon points="{f(x - 22 * s)},{f(y - 10 * s)} {f(x)},{f(y - 26 * s)} {f(x + 22 * s)},{f(y - 10 * s)} '
          f'{f(x)},{f(y - 2 * s)}" fill="#bff4ff" fill-opacity="0.8"/>\n')
    b += f'  <path d="M {f(x)} {f(y - 2 * s)} L {f(x)} {f(y + 22 * s)}" stroke="#0a5a9a" stroke-opacity="0.4" stroke-width="{f(2 * s)}"/>\n'
    return b


def card(name, w, h, top, bottom, body, defs=""):
    # A card with a gold frame and a gloss cap over a gradient of its own.
    d = (linear(name + "f", 0, 0, 0, h, [(0, top), (1, bottom)])
         + linear(name + "r", 0, 0, 0, h, [(0, "#ffe9a0"), (0.5, "#f2c14e"), (1, "#b97a12")])
         + linear(name + "g", 0, 20, 0, 220, [(0, "#ffffff", 0.3), (1, "#ffffff", 0)]) + ball_defs() + defs)
    b = f'  <rect x="10" y="22" width="{w - 20}" height="{h - 28}" rx="60" fill="#000000" fill-opacity="0.35"/>\n'
    b += f'  <rect x="8" y="8" width="{w - 16}" height="{h - 24}" rx="58" fill="url(#{name}r)"/>\n'
    b += f'  <rect x="22" y="22" width="{w - 44}" height="{h - 52}" rx="46" fill="url(#{name}f)"/>\n'
    b += body
    b += f'  <rect x="40" y="30" width="{w - 80}" height="200" rx="44" fill="url(#{name}g)"/>\n'
    svg(name, w, h, b, d)


def ad_interstitial():
    # A poster for the game's own wheel levels.
    w, h = 900, 1300
    b = ""
    cx, cy = 450, 620
    for i in range(14):
        a = math.radians(i * 360 / 14)
        b += ball(cx + 250 * math.cos(a), cy + 250 * math.sin(a), 54, "rgbyv"[i % 5])
    for i in range(7):
        a = math.radians(i * 360 / 7 + 20)
        b += ball(cx + 140 * math.cos(a), cy + 140 * math.sin(a), 50, "ygbrv"[i % 5])
    b += f'  <circle cx="{cx}" cy="{cy}" r="62" fill="#f2c14e" stroke="#b97a12" stroke-width="8"/>\n'
    b += f'  <path d="{star_d(cx, cy, 40, 17)}" fill="#fff6b8"/>\n'
    b += '  <path d="M 730 330 A 330 330 0 0 1 770 700" fill="none" stroke="#ffffff" stroke-width="16" stroke-linecap="round"/>\n'
    b += '  <path d="M 742 676 L 772 724 L 806 676" fill="none" stroke="#ffffff" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>\n'
    card("ad_card_interstitial", w, h, "#7a3fd0", "#2a1060", b)


def ad_video():
    # A little screen with a play sign, balls popping around it.
    w, h = 900, 1100
    b = '  <rect x="90" y="250" width="720" height="470" rx="40" fill="#061230" stroke="#7fb2ff" stroke-opacity="0.5" stroke-width="6"/>\n'
    for x, y, r, k in [(190, 340, 44, "r"), (300, 330, 40, "y"), (640, 350, 46, "g"), (720, 450, 38, "b"),
                       (180, 620, 42, "v"), (700, 630, 44, "r"), (260, 460, 34, "b")]:
        b += ball(x, y, r, k)
    b += '  <circle cx="450" cy="485" r="120" fill="#ffffff" fill-opacity="0.92"/>\n'
    b += '  <path d="M 414 420 L 414 550 L 526 485 Z" fill="#9b5ae6"/>\n'
    for i in range(8):
        a = math.radians(i * 45)
        x1, y1 = 560 + 30 * math.cos(a), 300 + 30 * math.sin(a)
        x2, y2 = 560 + 60 * math.cos(a), 300 + 60 * math.sin(a)
        b += f'  <path d="M {f(x1)} {f(y1)} L {f(x2)} {f(y2)}" stroke="#ffd23a" stroke-width="8" stroke-linecap="round"/>\n'
    b += gem(450, 800, 2.2)
    card("ad_card_video", w, h, "#1d6fc4", "#0c2a66", b)


def ad_banner():
    # The strip along the bottom or the top of the screen.
    w, h = 1080, 170
    d = (linear("abf", 0, 0, 0, h, [(0, "#ff9f1c"), (1, "#e8590c")])
         + linear("abg", 0, 0, 0, 70, [(0, "#ffffff", 0.45), (1, "#ffffff", 0)]) + ball_defs())
    b = f'  <rect x="0" y="0" width="{w}" height="{h}" fill="#7a2a00"/>\n'
    b += f'  <rect x="0" y="6" width="{w}" height="{h - 12}" fill="url(#abf)"/>\n'
    b += f'  <rect x="0" y="6" width="{w}" height="60" fill="url(#abg)"/>\n'
    for i, k in enumerate("rgbyv"):
        b += ball(70 + i * 46 + (20 if i % 2 else 0), 85 + (-22 if i % 2 else 18), 34, k)
    for i, k in enumerate("yvbgr"):
        b += ball(w - 290 + i * 46 + (20 if i % 2 else 0), 85 + (-22 if i % 2 else 18), 34, k)
    svg("ad_banner", w, h, b, d)


def ad_bar():
    # The video's progress bar: its groove and its fill.
    w, h = 700, 44
    d = linear("apf", 0, 0, 0, h, [(0, "#fff6b8"), (0.5, "#ffd23a"), (1, "#f08c00")])
    svg("ad_bar_back", w, h, f'  <rect x="0" y="0" width="{w}" height="{h}" rx="22" fill="#061230" stroke="#7fb2ff" stroke-opacity="0.6" stroke-width="4"/>\n')
    svg("ad_bar_fill", w, h, f'  <rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="18" fill="url(#apf)"/>\n', d)


def daily_boards():
    # A day's board: open (sky blue) and received (faded green), with a ribbon for the day.
    w, h = 220, 250
    for name, top, bottom in [("daily_board", "#7fc4ff", "#2a6fd0"), ("daily_board_received", "#9ad89a", "#3a8a4a")]:
        d = (linear(name + "f", 0, 0, 0, h, [(0, top), (1, bottom)])
             + linear(name + "g", 0, 0, 0, 90, [(0, "#ffffff", 0.45), (1, "#ffffff", 0)]))
        b = f'  <rect x="6" y="12" width="{w - 12}" height="{h - 16}" rx="30" fill="#000000" fill-opacity="0.3"/>\n'
        b += f'  <rect x="6" y="6" width="{w - 12}" height="{h - 16}" rx="30" fill="#fff3c4"/>\n'
        b += f'  <rect x="12" y="12" width="{w - 24}" height="{h - 28}" rx="25" fill="url(#{name}f)"/>\n'
        b += f'  <rect x="18" y="16" width="{w - 36}" height="80" rx="22" fill="url(#{name}g)"/>\n'
        b += f'  <rect x="24" y="18" width="{w - 48}" height="50" rx="14" fill="#0b1d4a" fill-opacity="0.35"/>\n'
        svg(name, w, h, b, d)
    # Today's mark: a gold frame round the board.
    b = f'  <rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="32" fill="none" stroke="#ffd23a" stroke-width="8"/>\n'
    b += f'  <rect x="12" y="12" width="{w - 24}" height="{h - 24}" rx="26" fill="none" stroke="#fff6b8" stroke-width="3" stroke-opacity="0.8"/>\n'
    svg("daily_highlight", w, h, b)
    # The received mark: a green tick in a white disc.
    d = linear("dcf", 0, 0, 0, 80, [(0, "#c6f59a"), (1, "#2a8a1a")])
    b = '  <circle cx="40" cy="42" r="36" fill="#000000" fill-opacity="0.3"/>\n'
    b += '  <circle cx="40" cy="40" r="36" fill="#ffffff"/>\n  <circle cx="40" cy="40" r="30" fill="url(#dcf)"/>\n'
    b += '  <path d="M 24 41 L 36 53 L 57 28" fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>\n'
    svg("daily_check", 80, 80, b, d)


def daily_gems():
    # The day's gems: a few, a pile, a heap, and the ninth day's chest.
    for name, pile in [("daily_gems_1", [(60, 70, 1.4)]),
                       ("daily_gems_2", [(38, 80, 1.1), (82, 80, 1.1), (60, 52, 1.25)]),
                       ("daily_gems_3", [(26, 88, 0.9), (60, 90, 0.95), (94, 88, 0.9), (42, 62, 1.0), (78, 62, 1.0),
                                         (60, 36, 1.05)])]:
        b = "".join(gem(x, y, k) for x, y, k in pile)
        svg(name, 120, 120, b)
    d = (linear("dxf", 0, 40, 0, 110, [(0, "#c87a3a"), (1, "#7a3a12")])
         + linear("dxl", 0, 10, 0, 50, [(0, "#e89a5a"), (1, "#9a5a22")]))
    b = '  <rect x="14" y="50" width="92" height="60" rx="10" fill="url(#dxf)" stroke="#4a2008" stroke-width="4"/>\n'
    b += gem(40, 44, 0.8) + gem(80, 44, 0.8) + gem(60, 34, 0.9)
    b += '  <path d="M 14 52 Q 60 20 106 52 L 106 62 L 14 62 Z" fill="url(#dxl)" stroke="#4a2008" stroke-width="4" transform="translate(0 -8) rotate(-14 14 52)"/>\n'
    b += '  <rect x="52" y="64" width="16" height="22" rx="4" fill="#ffd23a" stroke="#8a5a00" stroke-width="3"/>\n'
    b += '  <rect x="14" y="76" width="92" height="8" fill="#ffd23a" fill-opacity="0.8"/>\n'
    svg("daily_chest", 120, 120, b, d)


def daily_button():
    # The map's daily button: a gift box in a round frame.
    d = (linear("dbf", 0, 0, 0, 150, [(0, "#ff9a9a"), (0.5, "#e8443a"), (1, "#a81e24")])
         + linear("dbr", 0, 0, 0, 150, [(0, "#ffe9a0"), (1, "#b97a12")]))
    b = '  <circle cx="75" cy="79" r="68" fill="#000000" fill-opacity="0.3"/>\n'
    b += '  <circle cx="75" cy="75" r="68" fill="url(#dbr)"/>\n  <circle cx="75" cy="75" r="58" fill="#1d3f8a"/>\n'
    b += '  <rect x="40" y="66" width="70" height="50" rx="6" fill="url(#dbf)" stroke="#7a1216" stroke-width="3"/>\n'
    b += '  <rect x="34" y="52" width="82" height="20" rx="5" fill="url(#dbf)" stroke="#7a1216" stroke-width="3"/>\n'
    b += '  <rect x="69" y="52" width="12" height="64" fill="#ffd23a"/>\n'
    b += '  <path d="M 75 52 Q 56 26 50 44 Q 48 54 75 52 Q 102 54 100 44 Q 94 26 75 52 Z" fill="#ffd23a" stroke="#8a5a00" stroke-width="3"/>\n'
    svg("daily_button", 150, 150, b, d)


def grey_button():
    # A used or locked button.
    w, h = 300, 130
    d = (linear("bgf", 0, 6, 0, h - 16, [(0, "#d8dce4"), (0.5, "#9aa2b2"), (1, "#6a7282")])
         + linear("bgg", 0, 10, 0, h / 2, [(0, "#ffffff", 0.6), (1, "#ffffff", 0.05)]))
    r = (h - 16) / 2
    b = f'  <rect x="4" y="14" width="{w - 8}" height="{h - 18}" rx="{f(r)}" fill="#3a4252" fill-opacity="0.7"/>\n'
    b += f'  <rect x="4" y="4" width="{w - 8}" height="{h - 18}" rx="{f(r)}" fill="url(#bgf)"/>\n'
    b += f'  <rect x="22" y="10" width="{w - 44}" height="{f(h / 2 - 12)}" rx="{f(r * 0.7)}" fill="url(#bgg)"/>\n'
    svg("button_grey", w, h, b, d)


def tutorial_frame():
    # The cards' pictures: a little board in the game's water, as the mode pictures have.
    w, h = 560, 340
    d = linear("tfw", 0, 0, 0, h, [(0, "#1e5a9e"), (1, "#0c2a5a")]) + ball_defs()
    b = f'  <rect x="6" y="10" width="{w - 12}" height="{h - 14}" rx="36" fill="#000000" fill-opacity="0.3"/>\n'
    b += f'  <rect x="6" y="6" width="{w - 12}" height="{h - 14}" rx="36" fill="url(#tfw)" stroke="#f2c14e" stroke-width="6"/>\n'
    return w, h, d, b


def rows(b, pattern, x0=70, y0=56, r=24):
    for ri, row in enumerate(pattern):
        for c, k in enumerate(row):
            if k != ".":
                b += ball(x0 + c * 52 + (26 if ri % 2 else 0), y0 + ri * 44, r, k)
    return b


def arrow(x1, y1, x2, y2, colour="#ffffff"):
    a = math.atan2(y2 - y1, x2 - x1)
    hx, hy = x2 - 22 * math.cos(a - 0.5), y2 - 22 * math.sin(a - 0.5)
    kx, ky = x2 - 22 * math.cos(a + 0.5), y2 - 22 * math.sin(a + 0.5)
    return (f'  <path d="M {f(x1)} {f(y1)} L {f(x2)} {f(y2)} M {f(hx)} {f(hy)} L {f(x2)} {f(y2)} L {f(kx)} {f(ky)}" '
            f'fill="none" stroke="{colour}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>\n')


def tutorials():
    cards = []
    # 1: aim and shoot into a group of its colour.
    w, h, d, b = tutorial_frame()
    b = rows(b, ["gbyyrgbg", "bgyrgbb", "ggbbrgyy"])
    b += '  <path d="M 280 300 L 250 170" stroke="#ffffff" stroke-width="6" stroke-dasharray="4 14" stroke-linecap="round"/>\n'
    b += ball(280, 300, 22, "y")
    cards.append((b, d))
    # 2: a bank shot off the wall.
    w, h, d, b = tutorial_frame()
    b = rows(b, ["rgbybgrg", "gybrgbr"])
    b += '  <path d="M 280 300 L 520 200 L 420 120" fill="none" stroke="#ffffff" stroke-width="6" stroke-dasharray="4 14" stroke-linecap="round"/>\n'
    b += '  <rect x="524" y="30" width="10" height="290" rx="5" fill="#f2c14e"/>\n' + ball(280, 300, 22, "b")
    cards.append((b, d))
    # 3: what hangs from a popped group falls.
    w, h, d, b = tutorial_frame()
    b = rows(b, ["gbyrgbyr", "...r....", "...gb..."])
    for x, y in [(230, 250), (290, 270)]:
        b += arrow(x, y - 40, x, y + 20, "#ffd23a")
    cards.append((b, d))
    # 4: swap the launcher's ball.
    w, h, d, b = tutorial_frame()
    b = rows(b, ["rgbybgrg", "bgyrgbb"])
    b += ball(230, 270, 26, "r") + ball(330, 270, 26, "g")
    b += '  <path d="M 236 222 Q 280 190 324 222" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>\n'
    b += '  <path d="M 324 318 Q 280 350 236 318" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>\n'
    cards.append((b, d))
    # 5 to 8: moves, stars, the bonus stage, big pops.
    for glyph in ("moves", "stars", "bonus", "combo"):
        w, h, d, b = tutorial_frame()
        b = rows(b, ["ygrbyg", "rbgyrb"], x0=110)
        if glyph == "moves":
            b += '  <circle cx="280" cy="240" r="70" fill="#0b1d4a" stroke="#ffd23a" stroke-width="8"/>\n'
            b += '  <path d="M 280 240 L 280 190 M 280 240 L 320 262" stroke="#ffffff" stroke-width="10" stroke-linecap="round"/>\n'
        elif glyph == "stars":
            for x, s in ((200, 30), (280, 40), (360, 30)):
                b += f'  <path d="{star_d(x, 240, s, s * 0.42)}" fill="#ffd23a" stroke="#b85a00" stroke-width="4" stroke-linejoin="round"/>\n'
        elif glyph == "bonus":
            b += '  <rect x="220" y="200" width="120" height="90" rx="12" fill="#e8443a" stroke="#7a1216" stroke-width="5"/>\n'
            b += '  <rect x="270" y="200" width="20" height="90" fill="#ffd23a"/>\n'
            b += f'  <path d="{star_d(280, 180, 30, 13)}" fill="#ffd23a" stroke="#b85a00" stroke-width="4"/>\n'
        else:
            for i in range(8):
                a = math.radians(i * 45)
                b += f'  <path d="M {f(280 + 30 * math.cos(a))} {f(240 + 30 * math.sin(a))} L {f(280 + 80 * math.cos(a))} {f(240 + 80 * math.sin(a))}" stroke="#ffd23a" stroke-width="10" stroke-linecap="round"/>\n'
            b += ball(280, 240, 28, "v")
        cards.append((b, d))
    # 11: the wheel.
    w, h, d, b = tutorial_frame()
    for i in range(12):
        a = math.radians(i * 30)
        b += ball(280 + 92 * math.cos(a), 160 + 92 * math.sin(a), 24, "rgbyvr"[i % 6])
    b += '  <circle cx="280" cy="160" r="30" fill="#f2c14e" stroke="#b97a12" stroke-width="4"/>\n'
    b += '  <path d="M 420 80 A 150 150 0 0 1 440 230" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>\n'
    cards.append((b, d))
    # 11: chains, 15: plus-three, 17: thunder, 41: keys.
    for glyph in ("chain", "plus3", "thunder", "key"):
        w, h, d, b = tutorial_frame()
        b = rows(b, ["gbyrgbyr", "bgyrgbb", "yrgbyrgb"] if glyph in ("thunder", "key") else ["gbyrgbyr", "bgyrgbb"])
        if glyph == "chain":
            # Two chained red balls and a red shot about to land beside them.
            for x, y in ((226, 144), (278, 144)):
                b += ball(x, y, 24, "r") + chain_links(x, y, 24)
            b += '  <path d="M 284 296 L 256 206" stroke="#ffffff" stroke-width="6" stroke-dasharray="4 14" stroke-linecap="round"/>\n'
            b += ball(286, 300, 22, "r")
        elif glyph == "plus3":
            b += plus3_ball(252, 144, 22)
            for i, (x, y) in enumerate(((284, 204), (306, 250), (320, 296))):
                b += plus_marker(x, y, 18 - 2 * i)
        elif glyph == "thunder":
            b += '  <path d="M 40 100 L 520 100" stroke="#fff6b8" stroke-width="14" stroke-linecap="round" stroke-opacity="0.8"/>\n'
            b += '  <path d="M 300 170 L 260 240 L 296 240 L 266 310 L 346 220 L 306 220 L 336 170 Z" fill="#ffd23a" stroke="#8a5a00" stroke-width="5" stroke-linejoin="round"/>\n'
        else:
            # A key freed from its ball flies up to the target.
            b += '  <circle cx="250" cy="230" r="36" fill="none" stroke="#8a5a00" stroke-width="22"/>\n'
            b += '  <circle cx="250" cy="230" r="36" fill="none" stroke="#ffd23a" stroke-width="14"/>\n'
            b += '  <path d="M 286 230 L 380 230 M 350 230 L 350 262 M 376 230 L 376 256" stroke="#ffd23a" stroke-width="14" stroke-linecap="round"/>\n'
            b += arrow(430, 220, 490, 170, "#ffffff")
        cards.append((b, d))
    # In the order of the cards: levels 1 to 8, then 11 (chains), 15 (plus-three), 17
    # (thunder), 26 (the wheel) and 41 (keys).
    cards = cards[:8] + [cards[9], cards[10], cards[11], cards[8], cards[12]]
    for i, (b, d) in enumerate(cards, 1):
        svg("tutorial_%d" % i, 560, 340, b, d)


def chain_links(x, y, r):
    # Steel links across the ball, as the board's chained balls wear them.
    b = ""
    for k in (-1, 0, 1):
        cx, cy = x + k * r * 0.55, y + k * r * 0.55
        for stroke, width in (("#262a32", 7), ("#c4cad4", 4)):
            b += (f'  <ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(r * 0.36)}" ry="{f(r * 0.22)}" '
                  f'transform="rotate(45 {f(cx)} {f(cy)})" fill="none" stroke="{stroke}" stroke-width="{width}"/>\n')
    return b


def plus_sign(x, y, s, colour):
    return (f'  <path d="M {f(x - s)} {f(y)} L {f(x + s)} {f(y)} M {f(x)} {f(y - s)} L {f(x)} {f(y + s)}" '
            f'stroke="{colour}" stroke-width="{f(s * 0.6)}" stroke-linecap="round"/>\n')


def plus3_ball(x, y, r):
    # The plus-three ball: its pink ring and a plus.
    b = ball(x, y, r, "v")
    for stroke, width in (("#5a0838", 8), ("#f04ca6", 4.5)):
        b += f'  <circle cx="{f(x)}" cy="{f(y)}" r="{f(r + 7)}" fill="none" stroke="{stroke}" stroke-width="{width}"/>\n'
    return b + plus_sign(x, y, r * 0.5, "#ffffff")


def plus_marker(x, y, r):
    # One move flying down to the launcher.
    b = f'  <circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#f04ca6" stroke="#5a0838" stroke-width="4"/>\n'
    return b + plus_sign(x, y, r * 0.55, "#ffffff")


ad_interstitial()
ad_video()
ad_banner()
ad_bar()
daily_boards()
daily_gems()
daily_button()
grey_button()
tutorials()
