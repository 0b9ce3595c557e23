#!/usr/bin/env python3
"""Writes the creature levels: Animals levels (mode 2: free the baby pandas held in balls) and
Key levels (mode 3: free the keys), data/levels/31.txt and up.

Each board is rows of colour clusters hanging from the top; some of its balls carry a panda or a
key (codes 8..12 and 14..18, the ball's colour plus 7 or 13). The level is won when every one of
them has been popped or cut loose, so the target is their number. Move limits and star
thresholds come from `hexpop autoplay --games 10 --seed 100` runs; edit and re-run, then check
the levels with `hexpop level-info` and `hexpop autoplay`.
"""
import random

from levelfile import out_dir_of, write_level

COLS, ROWS = 11, 70
PANDA, KEY = 7, 13  # added to a colour code

# number, mode, rows, colours, carriers, moves, stars, seed, shape
LEVELS = [
    (31, 2, 7, 3, 3, 24, (900, 1500, 2100), 31, "full"),
    (32, 2, 8, 3, 4, 26, (1000, 1700, 2400), 32, "full"),
    (33, 2, 8, 4, 4, 30, (900, 1500, 2200), 33, "vee"),
    (34, 2, 9, 3, 5, 30, (1200, 2000, 2800), 34, "full"),
    (35, 2, 9, 4, 5, 34, (1100, 1800, 2600), 35, "pillars"),
    (36, 2, 10, 4, 6, 36, (1200, 2000, 2900), 36, "full"),
    (37, 2, 10, 4, 6, 36, (1200, 2000, 2900), 37, "vee"),
    (38, 2, 11, 5, 6, 40, (1100, 1900, 2800), 38, "pillars"),
    (39, 3, 7, 3, 3, 24, (900, 1500, 2100), 39, "full"),
    (40, 3, 8, 3, 4, 26, (1000, 1700, 2400), 40, "vee"),
    (41, 3, 8, 4, 4, 30, (900, 1500, 2200), 41, "full"),
    (42, 3, 9, 3, 5, 30, (1200, 2000, 2800), 42, "pillars"),
    (43, 3, 9, 4, 5, 34, (1100, 1800, 2600), 43, "full"),
    (44, 3, 10, 4, 6, 36, (1200, 2000, 2900), 44, "vee"),
    (45, 3, 10, 4, 6, 36, (1200, 2000, 2900), 45, "full"),
    (46, 3, 11, 5, 6, 40, (1100, 1900, 2800), 46, "pillars"),
]


def neighbours(r, c):
    lo = c - 1 if r % 2 == 0 else c
    for n in ((r, c - 1), (r, c + 1), (r - 1, lo), (r - 1, lo + 1), (r + 1, lo), (r + 1, lo + 1)):
        if 0 <= n[0] < ROWS and 0 <= n[1] < COLS:
            yield n


def shape_cells(rows, shape):
    out = []
    for r in range(rows):
        for c in range(COLS):
            if shape == "vee" and r >= 3 and abs(c - 5) < (r - 2):
                continue
            if shape == "pillars" and r >= 4 and c in (3, 4, 6, 7):
                continue
            out.append((r, c))
    return out


def build(rows, colours, carriers, seed, shape):
    rng = random.Random(seed)
    palette = [5, 3, 1, 2, 4][:colours]
    cells = shape_cells(rows, shape)
    free = set(cells)
    colour = {}
    order = list(cells)
    rng.shuffle(order)
    for start in order:
        if start not in free:
            continue
        c = rng.choice(palette)
        size = rng.randint(2, 4)
        group = [start]
        free.discard(start)
        while len(group) < size:
            options = [n for g in group for n in neighbours(*g) if n in free]
            if not options:
                break
            n = rng.choice(options)
            free.discard(n)
            group.append(n)
        for g in group:
            colour[g] = c
    # Carriers sit in the lower half, where shots reach them or a cut brings them down.
    low = [cell for cell in cells if cell[0] >= rows // 2]
    picked = rng.sample(low, carriers)
    grid = [[0] * COLS for _ in range(ROWS)]
    for (r, c), v in colour.items():
        grid[r][c] = v
    return grid, picked


def main():
    out = out_dir_of(__file__)
    for number, mode, rows, colours, carriers, moves, stars, seed, shape in LEVELS:
        grid, picked = build(rows, colours, carriers, seed, shape)
        for r, c in picked:
            grid[r][c] += PANDA if mode == 2 else KEY
        write_level(out, number, mode, moves, colours, stars, carriers, grid)


if __name__ == "__main__":
    main()
