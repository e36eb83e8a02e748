#!/usr/bin/env python3
"""Writes the board and piece assets of the game under Resources/.

Writes: game/tmx/game_day.tmx (the 10 x 10 board), game/tmx/shape001.tmx to
shape023.tmx (one 5 x 5 map per piece shape, the shape's centre on tile (2, 2)),
game/tmx/game_novice_1.tmx to game_novice_3.tmx (the tutorial boards),
game/tmx/s00.png to s06.png (hint and cell textures), game/tmx/cells.png (the
tileset of the shape and tutorial maps), game/icon_day/s_01.png to s_06.png
(place-hint textures) and base/none.png (the missing-texture placeholder).

Run: python3 tools/gen_board_assets.py [resources-folder]   (default: Resources/)
Only the standard library is used; the output is the same on every run.
"""

import sys

from assetgen.files import generate
from assetgen.png import png_bytes, to_rows

TILE = 73          # board cell size in points (and texture size in pixels)
BOARD = 10         # board width and height in tiles
SHAPE_MAP = 5      # shape map width and height in tiles

# Cell colours 1 to 6: red, orange, yellow, green, blue, purple.
CELL_COLOURS = {
    1: (226, 68, 58),
    2: (245, 146, 30),
    3: (242, 206, 36),
    4: (64, 190, 90),
    5: (48, 136, 222),
    6: (150, 84, 196),
}
HINT_COLOUR = (205, 205, 210)     # s00.png: neutral block under the drag preview
BLOCKER_COLOUR = (96, 96, 100)    # tileset tile 7: a tile blocked without a cell

# Piece shapes in shape-table order: cells as (column, row) on the 5 x 5 map,
# row 0 on top. Groups: 1 one cell, 2 two, 3 three, 4 four, 5 five, 6 nine.
SHAPES = [
    # group 1: single cell
    [(2, 2)],
    # group 2: vertical and horizontal pair
    [(2, 1), (2, 2)],
    [(1, 2), (2, 2)],
    # group 3: vertical and horizontal line of three, small corner in 4 turns
    [(2, 1), (2, 2), (2, 3)],
    [(1, 2), (2, 2), (3, 2)],
    [(1, 1), (1, 2), (2, 2)],
    [(1, 1), (2, 1), (1, 2)],
    [(1, 1), (2, 1), (2, 2)],
    [(2, 1), (1, 2), (2, 2)],
    # group 4: vertical and horizontal line of four, 2 x 2 square, T in 4 turns
    [(2, 0), (2, 1), (2, 2), (2, 3)],
    [(0, 2), (1, 2), (2, 2), (3, 2)],
    [(1, 1), (2, 1), (1, 2), (2, 2)],
    [(2, 1), (1, 2), (2, 2), (3, 2)],
    [(1, 2), (2, 2), (3, 2), (2, 3)],
    [(2, 1), (1, 2), (2, 2), (2, 3)],
    [(2, 1), (2, 2), (3, 2), (2, 3)],
    # group 5: vertical and horizontal line of five (tutorial steps 2 and 1),
    # large corner in 4 turns
    [(2, 0), (2, 1), (2, 2), (2, 3), (2, 4)],
    [(0, 2), (1, 2), (2, 2), (3, 2), (4, 2)],
    [(1, 1), (1, 2), (1, 3), (2, 3), (3, 3)],
    [(1, 1), (2, 1), (3, 1), (1, 2), (1, 3)],
    [(1, 1), (2, 1), (3, 1), (3, 2), (3, 3)],
    [(3, 1), (3, 2), (1, 3), (2, 3), (3, 3)],
    # group 6: 3 x 3 square (tutorial step 3)
    [(x, y) for y in (1, 2, 3) for x in (1, 2, 3)],
]


# ------------------------------------------------------------------- pictures

def mix(colour, target, amount):
    return tuple(round(c + (t - c) * amount) for c, t in zip(colour, target))


def shade(colour, factor):
    return tuple(min(255, round(c * factor)) for c in colour)


def block_pixels(colour, face_alpha=255, edge_alpha=255):
    """A bevelled square block of TILE x TILE pixels as a grid of RGBA tuples.

    A 1-pixel transparent rim keeps a fine gap between neighbouring cells; then a
    dark outline, a 6-pixel bevel (light top and left, dark bottom and right) and
    a face that is slightly lighter at its top.
    """
    rim, outline, bevel = 1, 1, 6
    light, dark, outline_colour = mix(colour, (255, 255, 255), 0.45), shade(colour, 0.68), shade(colour, 0.5)
    last = TILE - 1
    pixels = []
    for y in range(TILE):
        row = []
        for x in range(TILE):
            d = min(x, y, last - x, last - y)  # distance to the nearest edge
            if d < rim:
                row.append((0, 0, 0, 0))
            elif d < rim + outline:
                row.append(outline_colour + (edge_alpha,))
            elif d < rim + outline + bevel:
                # above the anti-diagonal lie the top and left bevels, below it the
                # bottom and right ones; the diagonal itself takes the mean
                side = x + y - last
                bevel_colour = light if side < 0 else dark if side > 0 else mix(light, dark, 0.5)
                row.append(bevel_colour + (edge_alpha,))
            else:
                inner = rim + outline + bevel
                t = (y - inner) / (TILE - 2 * inner)
                row.append(mix(colour, (255, 255, 255), 0.18 * (1 - t)) + (face_alpha,))
        pixels.append(row)
    return pixels


def block_png(colour, face_alpha=255, edge_alpha=255):
    return png_bytes(TILE, TILE, to_rows(block_pixels(colour, face_alpha, edge_alpha)))


def tileset_png():
    """cells.png: tiles 1 to 6 are the cell colours, tile 7 the blocked tile."""
    tiles = [block_pixels(CELL_COLOURS[c]) for c in range(1, 7)] + [block_pixels(BLOCKER_COLOUR)]
    rows = [[pixel for tile in tiles for pixel in tile[y]] for y in range(TILE)]
    return png_bytes(TILE * len(tiles), TILE, to_rows(rows))


def placeholder_png():
    """base/none.png: an 8 x 8 magenta and grey check of 4-pixel squares."""
    magenta, grey = (255, 0, 255, 255), (128, 128, 128, 255)
    rows = [[magenta if (x // 4 + y // 4) % 2 == 0 else grey for x in range(8)] for y in range(8)]
    return png_bytes(8, 8, to_rows(rows))


# ----------------------------------------------------------------------- maps

def tmx(width, height, gids, tileset_name, tileset_image, tileset_tiles):
    """An orthogonal map of TILE-point tiles with one CSV tile layer "layer"."""
    rows = []
    for y in range(height):
        line = ",".join(str(gids[y * width + x]) for x in range(width))
        rows.append(line + ("," if y < height - 1 else ""))
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<map version="1.0" orientation="orthogonal" renderorder="right-down" width="{width}" '
        f'height="{height}" tilewidth="{TILE}" tileheight="{TILE}">\n'
        f' <tileset firstgid="1" name="{tileset_name}" tilewidth="{TILE}" tileheight="{TILE}">\n'
        f'  <image source="{tileset_image}" width="{TILE * tileset_tiles}" height="{TILE}"/>\n'
        ' </tileset>\n'
        f' <layer name="layer" width="{width}" height="{height}">\n'
        '  <data encoding="csv">\n'
        + "\n".join(rows) + "\n"
        '  </data>\n'
        ' </layer>\n'
        '</map>\n'
    )


def board_map():
    """The board: every tile has id 1, a board cell (tileset: the hint block s00.png)."""
    return tmx(BOARD, BOARD, [1] * (BOARD * BOARD), "board", "s00.png", 1)


def shape_map(cells):
    gids = [0] * (SHAPE_MAP * SHAPE_MAP)
    for x, y in cells:
        gids[y * SHAPE_MAP + x] = 1
    return tmx(SHAPE_MAP, SHAPE_MAP, gids, "cells", "cells.png", 7)


def tutorial_map(cells):
    """A tutorial board from {(column, row): colour 1-6, or 7 for a blocked tile}."""
    gids = [0] * (BOARD * BOARD)
    for (x, y), gid in cells.items():
        gids[y * BOARD + x] = gid
    return tmx(BOARD, BOARD, gids, "cells", "cells.png", 7)


def colour_at(x, y):
    return (x + 2 * y) % 6 + 1


def tutorial_boards():
    """The three prepared boards. Each leaves exactly the gap that the step's piece,
    dropped with its centre tile on the step's target, fills to complete lines:
    1: row 5 without columns 3-7 (horizontal line of five centred on (5, 5));
    2: column 5 without rows 3-7 (vertical line of five centred on (5, 5));
    3: rows 3-5 without columns 4-6 (3 x 3 square centred on (5, 4)), plus four
       cells in the lower corners that stay for the game that follows.
    """
    one = {(x, 5): colour_at(x, 5) for x in (0, 1, 2, 8, 9)}
    two = {(5, y): colour_at(5, y) for y in (0, 1, 2, 8, 9)}
    three = {(x, y): colour_at(x, y) for y in (3, 4, 5) for x in (0, 1, 2, 3, 7, 8, 9)}
    three.update({(x, y): colour_at(x, y) for x, y in ((0, 9), (1, 9), (8, 9), (9, 9))})
    return [one, two, three]


# ---------------------------------------------------------------------- main

def outputs():
    """Every file to write: relative path -> bytes."""
    files = {"game/tmx/game_day.tmx": board_map().encode()}
    for number, cells in enumerate(SHAPES, start=1):
        files[f"game/tmx/shape{number:03d}.tmx"] = shape_map(cells).encode()
    for number, cells in enumerate(tutorial_boards(), start=1):
        files[f"game/tmx/game_novice_{number}.tmx"] = tutorial_map(cells).encode()
    files["game/tmx/cells.png"] = tileset_png()
    files["game/tmx/s00.png"] = block_png(HINT_COLOUR)
    for colour, rgb in CELL_COLOURS.items():
        files[f"game/tmx/s{colour:02d}.png"] = block_png(rgb)
        # The place hint: the same block, see-through, with a firmer outline.
        files[f"game/icon_day/s_{colour:02d}.png"] = block_png(rgb, face_alpha=96, edge_alpha=200)
    files["base/none.png"] = placeholder_png()
    return files


if __name__ == "__main__":
    sys.exit(generate(__doc__, outputs, sys.argv))
