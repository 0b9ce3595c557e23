import math
import os
def f(v):
    s = f"{v:.2f}".rstrip('0').rstrip('.')
    return "0" if s in ("-0", "") else s
def pt(p): return f"{f(p[0])} {f(p[1])}"
def arc_through(c, r, A, B, M, rx=None):
    """SVG arc command from A to B on circle (c,r) passing near M."""
    ang = lambda p: math.atan2(p[1]-c[1], p[0]-c[0])
    a, b, m = ang(A), ang(B), ang(M)
    norm = lambda t: t % (2*math.pi)
    span_pos = norm(b - a)          # going in +angle direction (screen clockwise)
    through_pos = norm(m - a) < span_pos
    if through_pos: sweep, span = 1, span_pos
    else: sweep, span = 0, 2*math.pi - span_pos
    large = 1 if span > math.pi else 0
    return f"A {f(r)} {f(r)} 0 {large} {sweep} {pt(B)}"
def circle_pts(c1, r1, c2, r2):
    dx, dy = c2[0]-c1[0], c2[1]-c1[1]; d = math.hypot(dx, dy)
    a = (d*d + r1*r1 - r2*r2) / (2*d); h = math.sqrt(max(0, r1*r1 - a*a))
    mx, my = c1[0] + a*dx/d, c1[1] + a*dy/d
    return (mx + h*dy/d, my - h*dx/d), (mx - h*dy/d, my + h*dx/d)
def lens(c1, r1, c2, r2):
    """Path of the region inside both circles."""
    p1, p2 = circle_pts(c1, r1, c2, r2)
    dx, dy = c2[0]-c1[0], c2[1]-c1[1]; d = math.hypot(dx, dy); u = (dx/d, dy/d)
    m1 = (c1[0] + r1*u[0], c1[1] + r1*u[1]); m2 = (c2[0] - r2*u[0], c2[1] - r2*u[1])
    return f"M {pt(p1)} {arc_through(c1, r1, p1, p2, m1)} {arc_through(c2, r2, p2, p1, m2)} Z"
def crescent(c1, r1, c2, r2):
    """Region inside circle 1 but outside circle 2."""
    p1, p2 = circle_pts(c1, r1, c2, r2)
    dx, dy = c2[0]-c1[0], c2[1]-c1[1]; d = math.hypot(dx, dy); u = (dx/d, dy/d)
    far1 = (c1[0] - r1*u[0], c1[1] - r1*u[1]); near2 = (c2[0] - r2*u[0], c2[1] - r2*u[1])
    return f"M {pt(p1)} {arc_through(c1, r1, p1, p2, far1)} {arc_through(c2, r2, p2, p1, near2)} Z"
def on_circle(c, r, deg):
    t = math.radians(deg); return (c[0] + r*math.cos(t), c[1] + r*math.sin(t))
def star(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2*n):
        r = ro if i % 2 == 0 else ri
        pts.append(on_circle((cx, cy), r, rot + i*180/n))
    return " ".join(pt(p) for p in pts)
def rounded_star(cx, cy, ro, ri, n=5, rot=-90, k=0.18):
    """Star path with softened tips (quadratic corners)."""
    pts = [on_circle((cx, cy), ro if i % 2 == 0 else ri, rot + i*180/n) for i in range(2*n)]
    N = len(pts); out = []
    for i in range(N):
        p, a, b = pts[i], pts[i-1], pts[(i+1) % N]
        q1 = (p[0] + (a[0]-p[0])*k, p[1] + (a[1]-p[1])*k)
        q2 = (p[0] + (b[0]-p[0])*k, p[1] + (b[1]-p[1])*k)
        out.append((q1, p, q2))
    d = f"M {pt(out[0][2])} "
    for i in range(1, N + 1):
        q1, p, q2 = out[i % N]
        d += f"L {pt(q1)} Q {pt(p)} {pt(q2)} "
    return d + "Z"
def star_d(cx, cy, ro, ri, n=5, rot=-90):
    pts = [on_circle((cx, cy), ro if i % 2 == 0 else ri, rot + i*180/n) for i in range(2*n)]
    return "M " + " L ".join(pt(p) for p in pts) + " Z"


# SVG writing and gradients shared by the map and window generators.
def write_svg(out, name, w, h, body, defs=""):
    d = f"  <defs>\n{defs}  </defs>\n" if defs else ""
    txt = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
           f'{d}{body}</svg>\n')
    with open(os.path.join(out, name + ".svg"), "w") as fh:
        fh.write(txt)


def stops(*ss):
    out = ""
    for s in ss:
        off, col = s[0], s[1]
        op = s[2] if len(s) > 2 else None
        out += f'      <stop offset="{f(off)}" stop-color="{col}"' + (f' stop-opacity="{f(op)}"' if op is not None else "") + "/>\n"
    return out


def linear(id, x1, y1, x2, y2, ss):
    return (f'    <linearGradient id="{id}" gradientUnits="userSpaceOnUse" x1="{f(x1)}" y1="{f(y1)}" '
            f'x2="{f(x2)}" y2="{f(y2)}">\n{stops(*ss)}    </linearGradient>\n')


def radial(id, cx, cy, r, ss):
    return (f'    <radialGradient id="{id}" gradientUnits="userSpaceOnUse" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}">\n'
            f'{stops(*ss)}    </radialGradient>\n')


class Rng:
    """A small seeded random source, so that the art comes out the same at every run."""

    def __init__(self, seed):
        self.s = seed

    def __call__(self):
        self.s = (self.s * 1103515245 + 12345) & 0x7fffffff
        return self.s / 0x7fffffff


def write_pivot(out, name, x, y):
    # Parts turn about their joint: the pivot (from the bottom left, in parts of the size).
    with open(os.path.join(out, name + ".json"), "w") as fh:
        fh.write(f'{{"pivot": [{f(x)}, {f(y)}]}}\n')

