#!/usr/bin/env python3
"""Writes the creature levels: Animals levels (mode 2: free the baby pandas held in balls) and
Key levels (mode 3: free the keys): one of each among the Vertical levels (28 and 30), so that
every mode shows up by level 30, and the others from data/levels/32.txt on.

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
    (28, 2, 9, 4, 3, 30, (5100, 6400, 6750), 31, "full"),
    (32, 2, 10, 4, 4, 32, (1900, 2800, 3050), 32, "vee"),
    (33, 2, 10, 4, 4, 32, (4250, 5550, 5950), 33, "full"),
    (34, 2, 11, 4, 5, 34, (2800, 4400, 4700), 34, "pillars"),
    (35, 2, 11, 5, 5, 36, (3350, 4850, 5100), 35, "full"),
    (36, 2, 12, 4, 6, 32, (3300, 3550, 4090), 36, "funnel"),
    (37, 2, 12, 5, 6, 50, (4250, 6750, 7050), 37, "full"),
    (38, 2, 13, 5, 7, 46, (3950, 6100, 6300), 38, "pillars"),
    (30, 3, 9, 4, 3, 30, (5200, 6550, 6700), 39, "full"),
    (40, 3, 10, 4, 4, 32, (1750, 2950, 3200), 40, "vee"),
    (41, 3, 10, 4, 4, 32, (3800, 4550, 5100), 41, "pillars"),
    (42, 3, 11, 4, 5, 34, (5850, 7450, 7600), 42, "full"),
    (43, 3, 12, 5, 5, 28, (3550, 4200, 4790), 43, "funnel"),
    (44, 3, 12, 4, 6, 38, (5650, 7400, 7950), 44, "full"),
    (45, 3, 12, 5, 6, 40, (3750, 5550, 6100), 45, "pillars"),
    (46, 3, 13, 5, 7, 42, (5500, 6400, 7350), 46, "full"),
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
            # A vee that stops widening: on a tall board a plain vee leaves only its top rows.
            if shape == "funnel" and r >= 3 and abs(c - 5) < min(r - 2, 3):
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
        size = rng.randint(1, 3)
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
    # Carriers sit in the upper two thirds, so that most must be dug out rather than cut loose.
    low = [cell for cell in cells if 1 <= cell[0] < rows * 2 // 3]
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
