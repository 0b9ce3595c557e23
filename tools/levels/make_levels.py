#!/usr/bin/env python3
"""Writes the Vertical levels: the starter levels data/levels/1.txt ... 10.txt and, between the
wheel levels, the ones that bring in the special balls one by one (11 ... 29, odd numbers), and two
later ones, 31 and 39, among the Animals and Key levels.

Each level is a shape (which cells hold balls) filled with colour clusters. The shapes and
numbers here are the level design; edit and re-run, then check the levels with
`hexpop level-info` and `hexpop autoplay`.
"""
import random

from levelfile import out_dir_of, write_level

COLS, ROWS = 11, 70
BLUE, GREEN, RED, VIOLET, YELLOW = 1, 2, 3, 4, 5
STONE = 20
CHAIN, SPIDER = 20, 25  # + a plain colour: its chained or spider ball
PLUS3, FIRE, THUNDER, WATER = 31, 32, 33, 34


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


def with_stones(grid, cells):
    """Stones in the given cells: they never match and only fall once cut loose. Never in row 0,
    whose balls are the targets and must be popped."""
    for r, c in cells:
        assert r > 0
        grid[r][c] = STONE
    return grid


# The design: an easy first level (three colours in big clusters, moves to spare) rising to a
# real challenge (five colours in pairs on a tall board, few moves to spare). Each board is
# drawn from its own seed. Move limits and star thresholds come from `hexpop autoplay` runs:
# the bot wins every level, the later ones not every time; one star for a plain win, three for
# a good one.
LEVELS = [
    # 1: five rows, three colours in clusters of up to four.
    dict(rows=5, palette=[GREEN, RED, YELLOW], limit=20, stars=(2500, 3950, 4400), seed=7065,
         build=lambda p, rng: fill_clusters(shape(5, lambda r, c: True), 5, p, rng, 4)),
    # 2: six rows, clusters of up to three.
    dict(rows=6, palette=[BLUE, YELLOW, VIOLET], limit=22, stars=(3500, 5500, 5950), seed=7066,
         build=lambda p, rng: fill_clusters(shape(6, lambda r, c: True), 6, p, rng, 3)),
    # 3: a fourth colour, the board narrowing downwards.
    dict(rows=7, palette=[BLUE, YELLOW, VIOLET, RED], limit=22, stars=(2000, 3300, 3550), seed=7067,
         build=lambda p, rng: fill_clusters(shape(7, lambda r, c: abs(c - 5) <= 5 - r // 2 or r == 0), 7, p,
                                            rng, 3)),
    # 4: diagonal gaps.
    dict(rows=6, palette=[RED, GREEN, BLUE, YELLOW], limit=22, stars=(1400, 2450, 2750), seed=7068,
         build=lambda p, rng: fill_clusters(shape(6, lambda r, c: (c + r) % 4 != 3 or r == 0), 6, p, rng, 3)),
    # 5: a notch cut into the middle.
    dict(rows=7, palette=[VIOLET, YELLOW, GREEN, RED], limit=22, stars=(1500, 3000, 3300), seed=7069,
         build=lambda p, rng: fill_clusters(shape(7, lambda r, c: r < 2 or abs(c - 5) >= r - 2), 7, p, rng, 3)),
    # 6: eight full rows in pairs.
    dict(rows=8, palette=[BLUE, RED, YELLOW, GREEN], limit=25, stars=(2800, 4850, 5300), seed=7070,
         build=lambda p, rng: fill_clusters(shape(8, lambda r, c: True), 8, p, rng, 2)),
    # 7: hanging columns with stones in them.
    dict(rows=8, palette=[RED, VIOLET, YELLOW, BLUE], limit=30, stars=(1300, 2800, 3300), seed=7071,
         build=lambda p, rng: with_stones(
             fill_clusters(shape(8, lambda r, c: r < 3 or c in (0, 1, 4, 5, 6, 9, 10)), 8, p, rng, 3),
             [(3, 2), (3, 8), (5, 5), (6, 0), (6, 10)])),
    # 8: five colours on nine rows.
    dict(rows=9, palette=[GREEN, YELLOW, RED, BLUE, VIOLET], limit=38, stars=(2500, 3900, 4550), seed=7072,
         build=lambda p, rng: fill_clusters(shape(9, lambda r, c: True), 9, p, rng, 3)),
    # 9: ten rows in pairs around a hole, with stones.
    dict(rows=10, palette=[YELLOW, BLUE, RED, GREEN, VIOLET], limit=44, stars=(2000, 4400, 5000), seed=7073,
         build=lambda p, rng: with_stones(
             fill_clusters(shape(10, lambda r, c: r < 2 or abs(c - 5) + abs(r - 6) > 2), 10, p, rng, 2),
             [(4, 1), (4, 9), (7, 2), (7, 8)])),
    # 10: eleven full rows, five colours in pairs.
    dict(rows=11, palette=[VIOLET, RED, GREEN, YELLOW, BLUE], limit=50, stars=(3000, 5500, 6100), seed=7074,
         build=lambda p, rng: fill_clusters(shape(11, lambda r, c: True), 11, p, rng, 2)),
]


def with_kind(grid, cells, kind):
    """A special ball in each given cell (below row 0: the top row holds the targets)."""
    for r, c in cells:
        assert r > 0 and grid[r][c]
        grid[r][c] = kind
    return grid


def grouped(grid, cells, base):
    """Turns the plain ball in each given cell into its chained (CHAIN) or spider (SPIDER) kind."""
    for r, c in cells:
        assert r > 0 and 1 <= grid[r][c] <= 5
        grid[r][c] = base + grid[r][c]
    return grid


def full(rows):
    return shape(rows, lambda r, c: True)


# Each special first alone on an easy board, then mixed; the moves and thresholds come from
# `hexpop autoplay` runs as above.
POWER_LEVELS = {
    # 11: chained balls hold their place until a ball of their colour lands beside them.
    11: dict(palette=[BLUE, RED, YELLOW], limit=22, stars=(5000, 5600, 6400), seed=7111,
             build=lambda p, rng: grouped(fill_clusters(full(7), 7, p, rng, 3), 
                                          [(2, 2), (2, 8), (3, 5), (4, 1), (4, 9), (5, 5)], CHAIN)),
    # 13: fire balls: one hit takes their whole neighbourhood.
    13: dict(palette=[GREEN, VIOLET, YELLOW, BLUE], limit=30, stars=(2600, 2950, 3150), seed=7113,
             build=lambda p, rng: with_kind(fill_clusters(full(8), 8, p, rng, 3), [(3, 2), (4, 7), (6, 4)], FIRE)),
    # 15: plus-three balls give three moves back; the moves are tight without them.
    15: dict(palette=[RED, YELLOW, GREEN, BLUE], limit=22, stars=(2700, 3000, 3600), seed=7115,
             build=lambda p, rng: with_kind(fill_clusters(full(8), 8, p, rng, 3), [(2, 5), (5, 1), (5, 9)], PLUS3)),
    # 17: thunder balls clear their whole row.
    17: dict(palette=[VIOLET, BLUE, RED, YELLOW], limit=28, stars=(3850, 4000, 4300), seed=7117,
             build=lambda p, rng: with_kind(fill_clusters(full(9), 9, p, rng, 3), [(3, 5), (6, 2), (7, 8)], THUNDER)),
    # 19: water bursts when a shot passes and lets it fly on.
    19: dict(palette=[GREEN, RED, BLUE, VIOLET], limit=24, stars=(1950, 2150, 2400), seed=7119,
             build=lambda p, rng: with_kind(
                 fill_clusters(shape(8, lambda r, c: r < 2 or c not in (3, 7)), 8, p, rng, 3),
                 [(5, 0), (5, 5), (5, 10), (7, 2), (7, 8)], WATER)),
    # 21: spider balls: a shot that matches nothing lets them take a neighbour.
    21: dict(palette=[YELLOW, BLUE, GREEN], limit=26, stars=(3450, 3650, 3900), seed=7121,
             build=lambda p, rng: grouped(fill_clusters(full(8), 8, p, rng, 3), [(4, 3), (5, 7)], SPIDER)),
    # 23: chains and fire, five colours.
    23: dict(palette=[BLUE, RED, YELLOW, GREEN, VIOLET], limit=36, stars=(3700, 4300, 4600), seed=7123,
             build=lambda p, rng: with_kind(grouped(fill_clusters(full(9), 9, p, rng, 3),
                                                    [(2, 3), (2, 7), (4, 5), (6, 1), (6, 9)], CHAIN),
                                            [(5, 3), (7, 6)], FIRE)),
    # 25: thunder and plus-three around stones.
    25: dict(palette=[VIOLET, GREEN, YELLOW, RED], limit=26, stars=(3400, 3700, 3900), seed=7125,
             build=lambda p, rng: with_kind(with_kind(with_stones(fill_clusters(full(9), 9, p, rng, 3),
                                                                  [(4, 2), (4, 8), (6, 5)]),
                                                      [(3, 5), (7, 1)], THUNDER), [(5, 9), (8, 4)], PLUS3)),
    # 27: spiders behind water.
    27: dict(palette=[RED, BLUE, YELLOW, GREEN], limit=34, stars=(3800, 4060, 4130), seed=7127,
             build=lambda p, rng: with_kind(grouped(fill_clusters(full(9), 9, p, rng, 3),
                                                    [(3, 2), (3, 8), (6, 5)], SPIDER),
                                            [(7, 1), (7, 5), (7, 9)], WATER)),
    # 31: five colours in pairs with chains and a thunder ball.
    31: dict(palette=[GREEN, YELLOW, BLUE, VIOLET, RED], limit=48, stars=(2800, 3400, 3580), seed=7128,
             build=lambda p, rng: with_kind(grouped(fill_clusters(full(10), 10, p, rng, 2),
                                                    [(2, 1), (2, 9), (4, 4), (4, 6), (7, 2), (7, 8)], CHAIN),
                                            [(5, 5), (8, 5)], THUNDER)),
    # 29: every special of the board once.
    29: dict(palette=[BLUE, VIOLET, RED, YELLOW, GREEN], limit=44, stars=(2500, 2950, 3150), seed=7129,
             build=lambda p, rng: with_kind(with_kind(with_kind(with_kind(grouped(grouped(
                 fill_clusters(full(10), 10, p, rng, 2), [(2, 5), (6, 8)], CHAIN), [(4, 2)], SPIDER),
                 [(5, 6)], FIRE), [(7, 3)], THUNDER), [(3, 9)], PLUS3), [(8, 1), (8, 9)], WATER)),
    # 39: twelve rows, five colours in pairs, stones, chains, fire and thunder.
    39: dict(palette=[YELLOW, RED, GREEN, BLUE, VIOLET], limit=52, stars=(4700, 4950, 5150), seed=7130,
             build=lambda p, rng: with_kind(with_kind(grouped(with_stones(
                 fill_clusters(full(12), 12, p, rng, 2), [(5, 2), (5, 8), (9, 5)]),
                 [(2, 2), (2, 8), (4, 5), (8, 1), (8, 9)], CHAIN), [(6, 5), (10, 2)], FIRE), [(7, 8), (10, 8)],
                 THUNDER)),
}


def write(number, spec, out_dir):
    rng = random.Random(spec.get("seed", 1000 + number))
    grid = spec["build"](spec["palette"], rng)
    top = sum(1 for c in range(COLS) if grid[0][c] > 0)
    write_level(out_dir, number, 0, spec["limit"], len(spec["palette"]), spec["stars"], top, grid)


def main():
    out_dir = out_dir_of(__file__)
    for i, spec in enumerate(LEVELS, start=1):
        write(i, spec, out_dir)
    for i, spec in POWER_LEVELS.items():
        write(i, spec, out_dir)


if __name__ == "__main__":
    main()
