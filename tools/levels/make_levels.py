#!/usr/bin/env python3
"""Writes the starter levels data/levels/1.txt ... 10.txt.

Each level is a shape (which cells hold balls) filled with colour clusters. The shapes and
numbers here are the level design; edit and re-run, then check the levels with
`hexpop level-info` and `hexpop autoplay`.
"""
import os
import random

COLS, ROWS = 11, 70
BLUE, GREEN, RED, VIOLET, YELLOW = 1, 2, 3, 4, 5
STONE = 20


def empty():
    return [[0] * COLS for _ in range(ROWS)]


def fill_clusters(grid, rows, palette, rng, cluster=3):
    """Colours every cell marked 1 in the first `rows` rows with small same-colour clusters."""
    for r in range(rows):
        c = 0
        while c < COLS:
            colour = rng.choice(palette)
            run = rng.randint(1, cluster)
            for k in range(run):
                if c + k < COLS and grid[r][c + k] == 1:
                    grid[r][c + k] = colour
            c += run
    return grid


def shape(rows, keep):
    g = empty()
    for r in range(rows):
        for c in range(COLS):
            if keep(r, c):
                g[r][c] = 1
    return g


def bands(rows, palette):
    g = empty()
    for r in range(rows):
        for c in range(COLS):
            g[r][c] = palette[(r // 2) % len(palette)]
    return g


LEVELS = [
    # (rows, colours, limit, stars, shape or builder)
    dict(rows=5, palette=[RED, YELLOW, BLUE], limit=30, stars=(300, 900, 1600),
         build=lambda p, rng: bands(5, p)),
    dict(rows=6, palette=[GREEN, RED, YELLOW], limit=30, stars=(400, 1100, 1900),
         build=lambda p, rng: fill_clusters(shape(6, lambda r, c: True), 6, p, rng, 4)),
    dict(rows=7, palette=[BLUE, YELLOW, VIOLET], limit=32, stars=(500, 1300, 2200),
         build=lambda p, rng: fill_clusters(shape(7, lambda r, c: abs(c - 5) <= 5 - r // 2 or r == 0), 7, p, rng, 3)),
    dict(rows=7, palette=[RED, GREEN, BLUE, YELLOW], limit=34, stars=(500, 1400, 2400),
         build=lambda p, rng: fill_clusters(shape(7, lambda r, c: (c + r) % 4 != 3 or r == 0), 7, p, rng, 3)),
    dict(rows=8, palette=[VIOLET, YELLOW, GREEN, RED], limit=34, stars=(600, 1600, 2700),
         build=lambda p, rng: fill_clusters(shape(8, lambda r, c: r < 2 or abs(c - 5) >= r - 2), 8, p, rng, 3)),
    dict(rows=8, palette=[BLUE, RED, YELLOW, GREEN], limit=32, stars=(700, 1800, 3000),
         build=lambda p, rng: fill_clusters(shape(8, lambda r, c: True), 8, p, rng, 2)),
    dict(rows=9, palette=[RED, VIOLET, YELLOW, BLUE], limit=34, stars=(800, 2000, 3400),
         build=lambda p, rng: fill_clusters(shape(9, lambda r, c: r < 3 or c in (0, 1, 4, 5, 6, 9, 10)), 9, p, rng, 3)),
    dict(rows=9, palette=[GREEN, YELLOW, RED, BLUE, VIOLET], limit=38, stars=(900, 2300, 3800),
         build=lambda p, rng: fill_clusters(shape(9, lambda r, c: True), 9, p, rng, 3)),
    dict(rows=10, palette=[YELLOW, BLUE, RED, GREEN, VIOLET], limit=38, stars=(1000, 2500, 4200),
         build=lambda p, rng: fill_clusters(shape(10, lambda r, c: r < 2 or abs(c - 5) + abs(r - 6) > 2), 10, p, rng, 2)),
    dict(rows=11, palette=[VIOLET, RED, GREEN, YELLOW, BLUE], limit=40, stars=(1200, 3000, 5000),
         build=lambda p, rng: fill_clusters(shape(11, lambda r, c: True), 11, p, rng, 2)),
]


def write(number, spec, out_dir):
    rng = random.Random(1000 + number)
    grid = spec["build"](spec["palette"], rng)
    top = sum(1 for c in range(COLS) if grid[0][c] > 0)
    s1, s2, s3 = spec["stars"]
    lines = [
        "MODE 0",
        f"SIZE {COLS}/{ROWS}",
        f"LIMIT 0/{spec['limit']}",
        f"COLOR LIMIT {len(spec['palette'])}",
        f"STARS {s1}/{s2}/{s3}",
        f"TARGET {top}",
    ]
    lines += [" ".join(str(v) for v in row) for row in grid]
    with open(os.path.join(out_dir, f"{number}.txt"), "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main():
    out_dir = os.path.join(os.path.dirname(__file__), "..", "..", "data", "levels")
    os.makedirs(out_dir, exist_ok=True)
    for i, spec in enumerate(LEVELS, start=1):
        write(i, spec, out_dir)


if __name__ == "__main__":
    main()
