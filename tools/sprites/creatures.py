# Generator of the creature sprites in data/sprites (the in-ball panda's wave, the flying key,
# the freed panda's parts, the baby panda's frames and wrapping, the bug):
#   python3 tools/sprites/creatures.py data/sprites
# Same look as the board: soft gradients lit from the top left, dark outlines, white glints.
import math, os, sys
from geo import f, write_svg, linear, radial, write_pivot

OUT = sys.argv[1] if len(sys.argv) > 1 else "data/sprites"
INK = "#1e1e27"


def svg(name, w, h, body, defs=""):
    write_svg(OUT, name, w, h, body, defs)


def pivot(name, x, y):
    write_pivot(OUT, name, x, y)


def fur(id, cx=-8, cy=-12, r=40):
    return radial(id, cx, cy, r, [(0, "#ffffff"), (0.6, "#f6f6f9"), (1, "#d8dbe3")])


def eyes(mode, s=1.0):
    # mode: open, shut (a blink), happy (arcs), sad (drooping, with a tear)
    b = ""
    for sx in (-1, 1):
        x = 12 * sx * s
        b += f'  <ellipse cx="{f(x)}" cy="-1" rx="{f(8.6*s)}" ry="{f(10.6*s)}" transform="rotate({-38*sx} {f(x)} -1)" fill="{INK}"/>\n'
        if mode == "open":
            b += f'  <circle cx="{f(x - 1*sx)}" cy="-2" r="{f(4.4*s)}" fill="#ffffff"/>\n'
            b += f'  <circle cx="{f(x - 0.4*sx)}" cy="-1.4" r="{f(3*s)}" fill="#15151c"/>\n'
            b += f'  <circle cx="{f(x - 1.6*sx)}" cy="-3" r="{f(1.2*s)}" fill="#ffffff"/>\n'
        elif mode == "shut":
            b += f'  <path d="M {f(x-4*s)} -1 Q {f(x)} 1.6 {f(x+4*s)} -1" fill="none" stroke="#ffffff" stroke-width="1.8" stroke-linecap="round"/>\n'
        elif mode == "happy":
            b += f'  <path d="M {f(x-4*s)} 0 Q {f(x)} -5 {f(x+4*s)} 0" fill="none" stroke="#ffffff" stroke-width="2" stroke-linecap="round"/>\n'
        else:
            b += f'  <circle cx="{f(x)}" cy="0" r="{f(3.6*s)}" fill="#ffffff"/>\n'
            b += f'  <circle cx="{f(x)}" cy="0.8" r="{f(2.4*s)}" fill="#15151c"/>\n'
        b += f'  <ellipse cx="{f(20*sx*s)}" cy="10" rx="5" ry="3" fill="#ff8fa8" fill-opacity="0.65"/>\n'
    b += f'  <path d="M -4.6 6.2 Q 0 4.4 4.6 6.2 Q 4.2 10 0 11.6 Q -4.2 10 -4.6 6.2 Z" fill="{INK}"/>\n'
    if mode == "happy":
        b += f'  <path d="M -7 13 Q 0 22 7 13 Z" fill="#c8324a" stroke="{INK}" stroke-width="1.6" stroke-linejoin="round"/>\n'
    elif mode == "sad":
        b += f'  <path d="M -5 17 Q 0 13.4 5 17" fill="none" stroke="{INK}" stroke-width="1.8" stroke-linecap="round"/>\n'
        b += '  <path d="M 14 6 Q 16.5 10.5 14 12.6 Q 11.5 10.5 14 6 Z" fill="#7cc8ff" stroke="#3a8fd8" stroke-width="0.8"/>\n'
    else:
        b += f'  <path d="M -5 14 Q -2.5 17.2 0 14.2 Q 2.5 17.2 5 14" fill="none" stroke="{INK}" stroke-width="1.6" stroke-linecap="round" stroke-linejoin="round"/>\n'
    return b


def head(id, mode):
    b = ""
    for sx in (-1, 1):
        b += f'  <circle cx="{22*sx}" cy="-21" r="10.5" fill="{INK}"/>\n'
        b += f'  <circle cx="{f(21*sx)}" cy="-20" r="4.8" fill="#3b3b4a"/>\n'
    b += f'  <ellipse cx="0" cy="0" rx="30.5" ry="27.5" fill="url(#{id})" stroke="#23232c" stroke-width="2.4"/>\n'
    return b + eyes(mode)


def g(content, tx, ty, sc=1.0, rot=0.0):
    t = f"translate({f(tx)} {f(ty)})" + (f" rotate({f(rot)})" if rot else "") + (f" scale({f(sc)})" if sc != 1 else "")
    return f'  <g transform="{t}">\n' + content + "  </g>\n"


def limb(x1, y1, x2, y2, w):
    return (f'  <path d="M {f(x1)} {f(y1)} L {f(x2)} {f(y2)}" stroke="{INK}" stroke-width="{f(w)}" stroke-linecap="round"/>\n'
            f'  <circle cx="{f(x2 - (x2-x1)*0.08)}" cy="{f(y2 - (y2-y1)*0.08)}" r="{f(w*0.22)}" fill="#3b3b4a"/>\n')


# ---------- the wave of the character inside a panda ball ----------
def panda_wave():
    b = limb(30, 52, 30, 22, 13)
    for k in (-4, 0, 4):
        b += f'  <circle cx="{30+k}" cy="17.5" r="1.7" fill="#4a4a5a"/>\n'
    b += '  <path d="M 44 14 l 2 -5 l 2 5 l 5 2 l -5 2 l -2 5 l -2 -5 l -5 -2 Z" fill="#fff6b0" stroke="#ffc93c" stroke-width="1"/>\n'
    svg("panda_wave", 60, 60, b)


# ---------- the small key on its flight ----------
def smallkey_fly():
    d = radial("kfglow", 55, 55, 52, [(0, "#fff6c4", 0.95), (0.5, "#ffe27a", 0.45), (1, "#ffd23c", 0)])
    d += linear("kfgold", 0, 20, 0, 90, [(0, "#fff1a8"), (0.5, "#ffc93c"), (1, "#d68a00")])
    b = '  <circle cx="55" cy="55" r="52" fill="url(#kfglow)"/>\n'
    key = ('  <circle cx="0" cy="-22" r="15" fill="none" stroke="#6b3d00" stroke-width="12"/>\n'
           '  <circle cx="0" cy="-22" r="15" fill="none" stroke="url(#kfgold)" stroke-width="7"/>\n'
           '  <rect x="-5" y="-8" width="10" height="42" rx="4" fill="url(#kfgold)" stroke="#6b3d00" stroke-width="3"/>\n'
           '  <rect x="4" y="16" width="12" height="7" rx="2" fill="url(#kfgold)" stroke="#6b3d00" stroke-width="2.4"/>\n'
           '  <rect x="4" y="26" width="9" height="6" rx="2" fill="url(#kfgold)" stroke="#6b3d00" stroke-width="2.4"/>\n'
           '  <ellipse cx="-5" cy="-28" rx="5" ry="3" fill="#ffffff" fill-opacity="0.85"/>\n')
    b += g(key, 55, 58, 1.0, -45)
    for (x, y, s) in ((20, 24, 1.0), (88, 30, 0.8), (84, 86, 0.9), (24, 84, 0.7)):
        b += g('  <path d="M 0 -7 L 2 -2 L 7 0 L 2 2 L 0 7 L -2 2 L -7 0 L -2 -2 Z" fill="#ffffff"/>\n', x, y, s)
    svg("smallkey_fly", 110, 110, b, d)


# ---------- the freed panda: parts moved by its two poses ----------
def free_parts():
    d = fur("fhfur")
    svg("free_head", 80, 74, g(head("fhfur", "happy"), 40, 42), d)
    d = radial("fbfur", 34, 30, 44, [(0, "#ffffff"), (0.7, "#f1f1f5"), (1, "#d3d6de")])
    b = ('  <ellipse cx="36" cy="40" rx="30" ry="34" fill="url(#fbfur)" stroke="#23232c" stroke-width="2.4"/>\n'
         f'  <path d="M 8 26 Q 36 8 64 26 L 60 40 Q 36 28 12 40 Z" fill="{INK}"/>\n'
         '  <ellipse cx="36" cy="50" rx="14" ry="12" fill="#ffffff" fill-opacity="0.7"/>\n')
    svg("free_body", 72, 78, b, d)
    svg("free_arm", 24, 44, limb(12, 8, 12, 36, 16))
    pivot("free_arm", 0.5, 0.82)
    b = (f'  <ellipse cx="14" cy="18" rx="12" ry="16" fill="{INK}"/>\n'
         '  <ellipse cx="14" cy="26" rx="7" ry="5" fill="#f0b8c8"/>\n')
    for k in (-5, 0, 5):
        b += f'  <circle cx="{14+k}" cy="18.5" r="2" fill="#f0b8c8"/>\n'
    svg("free_leg", 28, 36, b)


# ---------- the baby panda's frames and its wrapping ----------
def baby(name, mode, arms="down", bounce=0.0, squint=0.0):
    d = fur(name + "fur")
    d += radial(name + "bf", 0, -6, 36, [(0, "#ffffff"), (0.7, "#f1f1f5"), (1, "#d3d6de")])
    b = ""
    body = f'  <ellipse cx="0" cy="30" rx="26" ry="24" fill="url(#{name}bf)" stroke="#23232c" stroke-width="2.2"/>\n'
    for sx in (-1, 1):
        body += f'  <ellipse cx="{16*sx}" cy="50" rx="10" ry="7" fill="{INK}"/>\n'
        body += f'  <ellipse cx="{16*sx}" cy="51" rx="5" ry="3.4" fill="#f0b8c8"/>\n'
    if arms == "up":
        for sx in (-1, 1):
            body += limb(20 * sx, 20, 34 * sx, -6, 11)
    elif arms == "rub":
        for sx in (-1, 1):
            body += limb(20 * sx, 22, 12 * sx, 6, 11)
    else:
        for sx in (-1, 1):
            body += limb(20 * sx, 20, 26 * sx, 38, 11)
    b += g(body + g(head(name + "fur", mode), 0, -6 - squint, 0.9), 60, 62 - bounce)
    svg(name, 120, 120, b, d)


def baby_frames():
    # idle: look, blink, look
    for i, m in enumerate(("open", "shut", "shut", "open")):
        baby(f"baby_idle_{i}", m)
    for i, (m, a, up) in enumerate((("happy", "up", 0), ("happy", "up", 6), ("happy", "up", 10), ("happy", "up", 4))):
        baby(f"baby_win_{i}", m, a, up)
    for i, (m, a) in enumerate((("sad", "down"), ("sad", "rub"), ("sad", "rub"), ("sad", "down"))):
        baby(f"baby_lose_{i}", m, a, 0, 1.5 * (i % 2))
    d = linear("lf", 0, 0, 0, 120, [(0, "#9be15d"), (0.6, "#4caf50"), (1, "#2e7d32")])
    b = ('  <path d="M 60 4 C 112 30 110 98 60 116 C 10 98 8 30 60 4 Z" fill="url(#lf)" stroke="#1b5e20" stroke-width="3"/>\n'
         '  <path d="M 60 12 L 60 108" stroke="#1b5e20" stroke-width="2.4" stroke-opacity="0.6"/>\n')
    for y in (34, 56, 78):
        b += f'  <path d="M 60 {y} Q 76 {y-8} 90 {y-4} M 60 {y} Q 44 {y-8} 30 {y-4}" fill="none" stroke="#1b5e20" stroke-width="1.8" stroke-opacity="0.5"/>\n'
    svg("baby_leaf", 120, 120, b, d)
    d = linear("bb", 0, 0, 0, 70, [(0, "#ffe0ec"), (1, "#f29bbb")])
    b = ('  <path d="M 6 14 Q 60 0 114 14 L 108 62 Q 60 72 12 62 Z" fill="url(#bb)" stroke="#b0496e" stroke-width="2.6"/>\n')
    for x in (26, 48, 70, 92):
        b += f'  <circle cx="{x}" cy="38" r="4" fill="#ffffff" fill-opacity="0.8"/>\n'
    svg("baby_wrap", 120, 72, b, d)


# ---------- the bug: a ladybird whose legs and wings move by clips ----------
def bug():
    d = radial("bgshell", 22, 16, 40, [(0, "#ff8a7a"), (0.5, "#e53935"), (1, "#8e1b1b")])
    b = (f'  <ellipse cx="34" cy="32" rx="24" ry="20" fill="url(#bgshell)" stroke="{INK}" stroke-width="2.4"/>\n'
         f'  <path d="M 34 12 L 34 52" stroke="{INK}" stroke-width="2.2"/>\n')
    for (x, y, r) in ((24, 24, 4.6), (44, 24, 4.6), (22, 40, 4), (46, 40, 4), (34, 33, 3)):
        b += f'  <circle cx="{x}" cy="{y}" r="{r}" fill="{INK}"/>\n'
    b += '  <ellipse cx="26" cy="18" rx="8" ry="4" fill="#ffffff" fill-opacity="0.55" transform="rotate(-20 26 18)"/>\n'
    b += (f'  <circle cx="60" cy="32" r="11" fill="{INK}"/>\n'
          '  <circle cx="63" cy="28" r="3.4" fill="#ffffff"/><circle cx="64" cy="28.6" r="1.8" fill="#15151c"/>\n'
          f'  <path d="M 62 22 Q 66 10 74 8 M 58 22 Q 58 10 64 4" fill="none" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>\n'
          f'  <circle cx="74" cy="8" r="2.6" fill="{INK}"/><circle cx="64" cy="4" r="2.6" fill="{INK}"/>\n')
    svg("bug_body", 80, 56, b, d)
    svg("bug_legs", 60, 20, "".join(
        f'  <path d="M {x} 2 Q {x-4} 10 {x-8} 18" fill="none" stroke="{INK}" stroke-width="3.4" stroke-linecap="round"/>\n'
        for x in (14, 32, 50)))
    pivot("bug_legs", 0.5, 0.9)


panda_wave()
smallkey_fly()
free_parts()
baby_frames()
bug()
