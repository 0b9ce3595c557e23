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


ad_interstitial()
ad_video()
ad_banner()
ad_bar()
