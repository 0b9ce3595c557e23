# The level text both generators write: a header, then one line of ball codes per row.
import os


def write_level(out_dir, number, mode, limit, colours, stars, target, grid):
    cols, rows = len(grid[0]), len(grid)
    s1, s2, s3 = stars
    lines = [
        f"MODE {mode}",
        f"SIZE {cols}/{rows}",
        f"LIMIT 0/{limit}",
        f"COLOR LIMIT {colours}",
        f"STARS {s1}/{s2}/{s3}",
        f"TARGET {target}",
    ]
    lines += [" ".join(str(v) for v in row) for row in grid]
    with open(os.path.join(out_dir, f"{number}.txt"), "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def out_dir_of(script):
    out = os.path.join(os.path.dirname(script), "..", "..", "data", "levels")
    os.makedirs(out, exist_ok=True)
    return out
