#!/usr/bin/env python3
"""Writes the wheel levels data/levels/12.txt, 14.txt ... 26.txt (mode 1: a wheel of balls
turning around a centre ball), every other level after the starter levels.

The centre ball sits on map row 4, column 5: the grid puts that slot on the wheel's pivot, so
the wheel turns about its middle. Each level is a shape of cells around it (by hex distance)
filled with colour clusters. The level is won when nothing touches the centre ball any more.
Move limits and star thresholds come from `hexpop autoplay` runs; edit and re-run, then check
the levels with `hexpop level-info` and `hexpop autoplay`.
"""
import random

from levelfile import out_dir_of, write_level

COLS, ROWS = 11, 70
BLUE, GREEN, RED, VIOLET, YELLOW = 1, 2, 3, 4, 5
CENTRE, STONE = 7, 20
CR, CC = 4, 5  # the centre ball's map cell
NUMBERS = range(12, 27, 2)  # the level numbers these take, in order


def cube(r, c):
    # Odd rows sit half a slot right of even ones.
    x = c - (r - (r & 1)) // 2
    return x, -x - r, r


def dist(a, b):
    (x1, y1, z1), (x2, y2, z2) = cube(*a), cube(*b)
    return max(abs(x1 - x2), abs(y1 - y2), abs(z1 - z2))


def neighbours(r, c):
    lo = c - 1 if r % 2 == 0 else c
    for n in ((r, c - 1), (r, c + 1), (r - 1, lo), (r - 1, lo + 1), (r + 1, lo), (r + 1, lo + 1)):
        if 0 <= n[0] < ROWS and 0 <= n[1] < COLS:
            yield n


def cells(keep):
    """The cells within the wheel's reach (four rings) that `keep(ring, r, c)` takes."""
    out = []
    for r in range(CR + 5):
        for c in range(COLS):
            d = dist((r, c), (CR, CC))
            if 0 < d <= 4 and keep(d, r, c):
                out.append((r, c))
    return out


def clusters(keep_cells, palette, rng, biggest):
    """Colours the cells with same-colour clusters of 1 to `biggest` touching balls."""
    colour = {}
    todo = list(keep_cells)
    rng.shuffle(todo)
    free = set(keep_cells)
    for start in todo:
        if start not in free:
            continue
        c = rng.choice(palette)
        size = rng.randint(1, biggest)
        group = [start]
        free.discard(start)
        i = 0
        while len(group) < size and i < len(group):
            for n in neighbours(*group[i]):
                if n in free and len(group) < size:
                    free.discard(n)
                    group.append(n)
            i += 1
        for g in group:
            colour[g] = c
    return colour


def disc(n):
    return lambda d, r, c: d <= n


def spokes(d, r, c):
    # The first ring, six spokes and the third ring.
    x, y, z = (a - b for a, b in zip(cube(r, c), cube(CR, CC)))
    return d == 1 or d == 3 or 0 in (x, y, z)


def flower(d, r, c):
    # A disc of two rings with six petals around it.
    petals = [(CR - 3, CC - 1), (CR - 3, CC + 2), (CR, CC - 3), (CR, CC + 3), (CR + 3, CC - 1), (CR + 3, CC + 2)]
    return d <= 2 or any(dist((r, c), p) <= 1 for p in petals)


LEVELS = [
    # 12: two rings, three colours in big clusters; the first ring in two groups.
    dict(palette=[RED, YELLOW, BLUE], limit=20, stars=(800, 1000, 1060), seed=8011, shape=disc(2), biggest=4,
         mixed_ring=False),
    # 14: three rings; from here on every ball around the centre needs a group of its own.
    dict(palette=[GREEN, RED, YELLOW], limit=28, stars=(1600, 1700, 1800), seed=8012, shape=disc(3), biggest=4),
    # 16: three rings, a fourth colour.
    dict(palette=[BLUE, VIOLET, YELLOW, RED], limit=36, stars=(1600, 1700, 1800), seed=8013, shape=disc(3),
         biggest=3),
    # 18: a ring and a rim held by six spokes.
    dict(palette=[YELLOW, GREEN, BLUE, RED], limit=36, stars=(1000, 1200, 1400), seed=8014, shape=spokes,
         biggest=3),
    # 20: four rings, three colours.
    dict(palette=[VIOLET, GREEN, RED], limit=38, stars=(2800, 3300, 3600), seed=8015, shape=disc(4), biggest=4),
    # 22: a flower: two rings and six petals.
    dict(palette=[RED, BLUE, GREEN, YELLOW], limit=32, stars=(1400, 1700, 1900), seed=8016, shape=flower,
         biggest=3),
    # 24: four rings, four colours, stones on the rim.
    dict(palette=[GREEN, YELLOW, VIOLET, BLUE], limit=40, stars=(1450, 1650, 1900), seed=8017, shape=disc(4),
         biggest=3, stones=[(0, 3), (0, 7), (4, 1), (4, 9), (8, 3), (8, 7)]),
    # 26: four rings, five colours in pairs.
    dict(palette=[YELLOW, BLUE, RED, GREEN, VIOLET], limit=48, stars=(1800, 2100, 2400), seed=8018,
         shape=disc(4), biggest=2),
]


def first_ring(palette, rng):
    """The six balls around the centre never fall, they must be popped: no two neighbours of
    them share a colour, so each takes its own group."""
    ring = sorted((n for n in neighbours(CR, CC)), key=lambda p: ring_angle(p))
    start = rng.randrange(len(palette))
    out = {}
    for i, p in enumerate(ring):
        out[p] = palette[(start + i) % len(palette)]
    if len(palette) % 2 and len(palette) < 6 and out[ring[0]] == out[ring[-1]]:
        out[ring[-1]] = palette[(start + 1) % len(palette)]
    return out


def ring_angle(p):
    import math
    x = p[1] + (0.5 if p[0] % 2 else 0) - (CC + (0.5 if CR % 2 else 0))
    return math.atan2(CR - p[0], x)


def write(number, spec, out_dir):
    rng = random.Random(spec["seed"])
    grid = [[0] * COLS for _ in range(ROWS)]
    for (r, c), k in clusters(cells(spec["shape"]), spec["palette"], rng, spec["biggest"]).items():
        grid[r][c] = k
    if spec.get("mixed_ring", True):
        for (r, c), k in first_ring(spec["palette"], rng).items():
            grid[r][c] = k
    for r, c in spec.get("stones", []):
        # Only on the rim, where popping the ring inside cuts them loose.
        assert dist((r, c), (CR, CC)) == 4 and grid[r][c]
        grid[r][c] = STONE
    grid[CR][CC] = CENTRE
    write_level(out_dir, number, 1, spec["limit"], len(spec["palette"]), spec["stars"], 1, grid)


def main():
    out_dir = out_dir_of(__file__)
    assert len(LEVELS) == len(NUMBERS)
    for i, spec in zip(NUMBERS, LEVELS):
        write(i, spec, out_dir)


if __name__ == "__main__":
    main()
