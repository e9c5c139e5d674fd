#!/usr/bin/env python3
"""Draws the program's icons, clock cursors and title picture with ImageMagick.

Needs ImageMagick's `convert` (Debian package imagemagick) and the DejaVu
fonts. Run from anywhere: `python3 scripts/draw_images.py`. It rewrites the PNG files
in src/resources/images/, which are committed; the build only embeds them.
Icons and the title are drawn at four times their size and scaled down, so
their edges are smooth; the cursors are drawn at their own size to stay crisp.
"""
import math
import pathlib
import subprocess

OUT = pathlib.Path(__file__).resolve().parent.parent / "src" / "resources" / "images"

GREEN = "#2f6b4f"
DARK_GREEN = "#1f4a36"
LEAF = "#4c9a5e"
GOLD = "#c9962e"
PAPER = "#fbf7ee"
INK = "#2b2b2b"
BLUE = "#2f5f8f"


def render(name, width, height, commands, scale=4):
    """Draws the MVG commands on a transparent canvas of width x height pixels.

    The commands use coordinates of the final picture; they are drawn at `scale`
    times the size and reduced, which gives anti-aliased edges at small sizes.
    """
    mvg = f"affine {scale},0,0,{scale},0,0\n" + "\n".join(commands)
    args = ["convert", "-size", f"{width * scale}x{height * scale}", "xc:none",
            "-draw", mvg]
    if scale != 1:
        args += ["-filter", "Lanczos", "-resize", f"{width}x{height}"]
    args += ["-strip", "-define", "png:exclude-chunks=date,time", f"PNG32:{OUT / name}"]
    subprocess.run(args, check=True)


def node(x, y, r, fill, stroke=None, width=0):
    s = f"stroke '{stroke}' stroke-width {width}" if stroke else "stroke none"
    return f"push graphic-context fill '{fill}' {s} circle {x},{y} {x + r},{y} pop graphic-context"


def line(x0, y0, x1, y1, colour, width):
    return (f"push graphic-context stroke '{colour}' stroke-width {width} "
            f"stroke-linecap round fill none line {x0},{y0} {x1},{y1} pop graphic-context")


def polyline(points, colour, width):
    pts = " ".join(f"{x},{y}" for x, y in points)
    return (f"push graphic-context stroke '{colour}' stroke-width {width} stroke-linecap round "
            f"stroke-linejoin round fill none polyline {pts} pop graphic-context")


def box(x0, y0, x1, y1, fill, stroke, width, radius=0):
    return (f"push graphic-context fill '{fill}' stroke '{stroke}' stroke-width {width} "
            f"roundrectangle {x0},{y0} {x1},{y1} {radius},{radius} pop graphic-context")


def pedigree(cx, base, spacing, height, generations, colour, node_fill, r, w):
    """A family tree growing upwards: one person, the parents above, and so on.

    `spacing` is the distance between neighbours in the top generation.
    """
    out = []
    levels, ys = [], []
    for g in range(generations):
        n = 2 ** g
        step = spacing * 2 ** (generations - 1 - g)
        levels.append([cx + (i - (n - 1) / 2) * step for i in range(n)])
        ys.append(base - g * height)
    for g in range(generations - 1):
        mid = ys[g] - height / 2
        for i, x in enumerate(levels[g]):
            for px in levels[g + 1][2 * i:2 * i + 2]:
                out.append(polyline([(x, ys[g]), (x, mid), (px, mid), (px, ys[g + 1])],
                                    colour, w))
    for g, xs in enumerate(levels):
        for x in xs:
            out.append(node(x, ys[g], r, node_fill, colour, w))
    return out


def kovabin_icon():
    # The program: a family tree in gold on a green tile.
    cmds = [box(2, 2, 62, 62, GREEN, DARK_GREEN, 2, 11)]
    cmds += pedigree(32, 50, 12, 16, 3, PAPER, GOLD, 4.2, 2.6)
    render("Kovabin.png", 64, 64, cmds)


def ancestor_icon():
    # The ancestor chart: a person on the left, parents and grandparents to the right.
    cmds = [box(2, 6, 62, 58, PAPER, BLUE, 2, 6)]
    rows = [[32], [20, 44], [13, 25, 39, 51]]
    xs = [8, 25, 42]
    bw = [11, 11, 12]
    for col in range(2):
        for i, y in enumerate(rows[col]):
            for py in rows[col + 1][2 * i:2 * i + 2]:
                mx = xs[col] + bw[col] + 3
                cmds.append(polyline([(xs[col] + bw[col], y), (mx, y), (mx, py),
                                      (xs[col + 1], py)], INK, 1.6))
    for col, ys in enumerate(rows):
        h = 4.5 if col == 2 else 5.5
        for y in ys:
            fill = GOLD if col == 0 else "#ffffff"
            cmds.append(box(xs[col], y - h, xs[col] + bw[col], y + h, fill, BLUE, 1.6, 1.5))
    render("Ancest.png", 64, 64, cmds)


def tree_icon():
    # The descendant chart: a living tree whose fruit are the descendants.
    cmds = [
        f"push graphic-context fill '#7a5230' stroke '#5a3a1f' stroke-width 1.5 "
        f"path 'M 28,60 L 29,40 L 22,32 L 26,31 L 31,36 L 32,28 L 35,28 L 35,36 L 41,30 "
        f"L 44,32 L 36,41 L 37,60 Z' pop graphic-context",
    ]
    for x, y, r in [(32, 22, 15), (18, 30, 11), (46, 30, 11), (24, 14, 10), (41, 14, 10)]:
        cmds.append(node(x, y, r, LEAF, DARK_GREEN, 1.5))
    for x, y, r in [(32, 22, 13.5), (18, 30, 9.5), (46, 30, 9.5), (24, 14, 8.5), (41, 14, 8.5)]:
        cmds.append(node(x, y, r, LEAF))
    for x, y in [(22, 26), (32, 16), (42, 26), (30, 30), (16, 33), (48, 33), (36, 10), (26, 12)]:
        cmds.append(node(x, y, 2.4, GOLD, "#8a6420", 0.8))
    cmds.append(line(14, 60, 50, 60, "#5a3a1f", 2))
    render("Tree.png", 64, 64, cmds)


def clock_cursors():
    # Eight frames of a clock whose hand moves on one eighth a frame; the hot
    # spot is the middle of the face, where the hand turns.
    c = 16
    for frame in range(8):
        angle = frame * math.pi / 4
        cmds = [node(c, c, 14, "#ffffff", "#000000", 2)]
        for tick in range(12):
            a = tick * math.pi / 6
            inner = 10 if tick % 3 == 0 else 11.5
            cmds.append(line(c + inner * math.sin(a), c - inner * math.cos(a),
                             c + 13 * math.sin(a), c - 13 * math.cos(a), "#000000",
                             1.5 if tick % 3 == 0 else 1))
        cmds.append(line(c, c, c + 9.5 * math.sin(angle), c - 9.5 * math.cos(angle),
                         "#b01818", 2.2))
        cmds.append(node(c, c, 1.8, "#000000"))
        render(f"Clock{frame + 1}.png", 32, 32, cmds, scale=1)


def title_picture():
    # Shown in the middle of the main window while no file is open.
    w, h = 420, 230
    cmds = []
    # A tree of three generations over the name, in the colours of the icon.
    cmds += pedigree(w / 2, 96, 34, 26, 4, GREEN, GOLD, 6.5, 3)
    cmds.append(line(w / 2 - 150, 112, w / 2 + 150, 112, GOLD, 1.5))
    cmds.append(f"push graphic-context font 'DejaVu-Serif-Bold' font-size 46 fill '{DARK_GREEN}' "
                f"stroke none gravity North text 0,122 'Taviolin' pop graphic-context")
    cmds.append(f"push graphic-context font 'DejaVu-Sans' font-size 15 fill '{INK}' "
                f"stroke none gravity North text 0,184 'Family history database' "
                f"pop graphic-context")
    cmds.append(line(w / 2 - 60, 212, w / 2 + 60, 212, GOLD, 1.5))
    render("title.png", w, h, cmds, scale=2)


if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    kovabin_icon()
    ancestor_icon()
    tree_icon()
    clock_cursors()
    title_picture()
