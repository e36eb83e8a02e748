#!/usr/bin/env python3
"""Writes the game screen's layout and pictures under Resources/.

Writes game/json/p002_game.json (the game screen: background "bg", top panel
"bg1" holding the best-score badge "left" with "maxScore", the score "score"
and the pause plate "right" with the button "pause"; tray panel "bg2") and,
under game/icon_day/: game_bg.png (the screen's gradient), panel_top.png and
panel_tray.png (the two panels), best_badge.png (the best score's plate with
its crown), icon_high.png (the crown alone), pause_plate.png and
icon_pause.png (the pause button), chessboard_holder.png (the plate under the
board, one inset per cell) and share_holder.png (the 768 x 400 card of the
share picture).

The layout is 768 x 1363 points. The game scene moves the top panel to the
top of the visible area and the tray panel to its bottom, and centres the
board between them; the panels' children move with them.

Run: python3 tools/gen_game_assets.py [resources-folder]   (default: Resources/)
Only the standard library is used; the output is the same on every run.
"""

import math
import sys

from assetgen.draw import canvas, coverage
from assetgen.files import generate
from assetgen.layout import document, json_bytes, node, picture
from assetgen.png import UP, picture_png

LAYOUT_W, LAYOUT_H = 768, 1363
TILE, BOARD = 73, 10

BG_TOP = (0x1D, 0x23, 0x40)
BG_BOTTOM = (0x11, 0x15, 0x28)
PANEL = (0x2E, 0x37, 0x68)
PANEL_SHADOW = (0x1B, 0x21, 0x42)
PANEL_RIM = (0x4A, 0x55, 0x92)
HOLDER = (0x15, 0x1A, 0x31)
HOLDER_RIM = (0x2A, 0x32, 0x5C)
CELL_EMPTY = (0x24, 0x2B, 0x4E)
CELL_EMPTY_TOP = (0x2C, 0x34, 0x5C)
PLATE = (0x1E, 0x24, 0x48)
GOLD = (0xFF, 0xD9, 0x3D)
GOLD_DARK = (0xD9, 0x9A, 0x1C)
WHITE = (255, 255, 255)
BLUE = (0x38, 0xB6, 0xFF)
CELL_COLOURS = [(0xFF, 0x5A, 0x5F), (0xFF, 0xA6, 0x2B), (0xFF, 0xD9, 0x3D),
                (0x3D, 0xDC, 0x84), (0x38, 0xB6, 0xFF), (0x9B, 0x5D, 0xE5)]

# Picture sizes (pixels = points at scale 1).
BG_SIZE = (800, 1800)          # covers a 768-point-wide screen up to 1800 points tall
TOP_PANEL = (746, 240)         # card 746 x 224 under a 16-point transparent top margin
TRAY_PANEL = (746, 340)        # card 746 x 324 over a 16-point transparent bottom margin
PANEL_MARGIN = 16
HOLDER_SIZE = 746              # the 730-point board and an 8-point rim
SHARE_SIZE = (768, 400)


# ---------------------------------------------------------------- drawing

def rounded_box_distance(px, py, x0, y0, x1, y1, radius):
    """Signed distance of the point inside the rounded box (x0, y0)-(x1, y1)."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius
    qx, qy = abs(px - cx) - hx, abs(py - cy) - hy
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0)
    return radius - outside


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def over(under, colour, alpha):
    """`colour` at `alpha` over the RGBA pixel `under`."""
    if alpha <= 0:
        return under
    out_a = alpha + under[3] / 255 * (1 - alpha)
    rgb = tuple(round((colour[i] * alpha + under[i] * under[3] / 255 * (1 - alpha)) / out_a) for i in range(3))
    return rgb + (round(out_a * 255),)


def fill(pixels, box, shader):
    """Calls shader(x + 0.5, y + 0.5) -> (colour, alpha) or None for every pixel of
    the box (x0, y0, x1, y1) and blends the result in."""
    height, width = len(pixels), len(pixels[0])
    x0, y0, x1, y1 = (int(math.floor(box[0])), int(math.floor(box[1])),
                      int(math.ceil(box[2])), int(math.ceil(box[3])))
    for y in range(max(0, y0), min(height, y1)):
        row = pixels[y]
        for x in range(max(0, x0), min(width, x1)):
            hit = shader(x + 0.5, y + 0.5)
            if hit and hit[1] > 0:
                row[x] = over(row[x], hit[0], hit[1])


def rounded_box(pixels, x0, y0, x1, y1, radius, colour_at, alpha=1.0):
    """A rounded box whose colour comes from colour_at(px, py, depth inside the edge)."""
    def shader(px, py):
        d = rounded_box_distance(px, py, x0, y0, x1, y1, radius)
        if d <= -0.5:
            return None
        return colour_at(px, py, d), coverage(d) * alpha
    fill(pixels, (x0 - 1, y0 - 1, x1 + 1, y1 + 1), shader)


def disc(pixels, cx, cy, r, colour, alpha=1.0):
    fill(pixels, (cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1),
         lambda px, py: (colour, coverage(r - math.hypot(px - cx, py - cy)) * alpha))


def polygon(pixels, points, colour, alpha=1.0):
    """A filled polygon (even-odd rule, 4 x 4 supersampled)."""
    xs, ys = [p[0] for p in points], [p[1] for p in points]

    def inside(px, py):
        hit = False
        for i, (ax, ay) in enumerate(points):
            bx, by = points[i - 1]
            if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit

    def shader(px, py):
        hits = sum(inside(px - 0.5 + (i + 0.5) / 4, py - 0.5 + (j + 0.5) / 4) for i in range(4) for j in range(4))
        return (colour, hits / 16 * alpha) if hits else None
    fill(pixels, (min(xs) - 1, min(ys) - 1, max(xs) + 1, max(ys) + 1), shader)


def panel_shader(top):
    """Panel colour: a soft inner shadow along the edges, heavier under the top
    edge, and a faint light rim along the very edge."""
    def colour_at(px, py, depth):
        shadow = max(0.0, 1 - depth / 14) * 0.55 + max(0.0, 1 - (py - top) / 28) * 0.35
        colour = mix(PANEL, PANEL_SHADOW, shadow)
        if depth < 2.5:
            colour = mix(colour, PANEL_RIM, 0.45)
        return colour
    return colour_at


# ---------------------------------------------------------------- pictures

def background():
    """The screen's vertical gradient with a soft glow behind the board."""
    width, height = BG_SIZE
    pixels = []
    for y in range(height):
        t = y / (height - 1)
        base = mix(BG_TOP, BG_BOTTOM, t)
        row = []
        for x in range(width):
            dx, dy = (x - width / 2) / width, (y - height * 0.47) / height
            glow = max(0.0, 1 - math.hypot(dx * 1.3, dy * 2.2) * 2.2) ** 2 * 0.18
            row.append(mix(base, (0x3A, 0x44, 0x7E), glow) + (255,))
        pixels.append(row)
    return pixels


def top_panel():
    width, height = TOP_PANEL
    pixels = canvas(width, height)
    rounded_box(pixels, 0, PANEL_MARGIN, width, height, 24, panel_shader(PANEL_MARGIN))
    return pixels


def tray_panel():
    width, height = TRAY_PANEL
    pixels = canvas(width, height)
    bottom = height - PANEL_MARGIN
    rounded_box(pixels, 0, 0, width, bottom, 24, panel_shader(0))
    # Three faint wells under the tray's slots (at a quarter, half and three
    # quarters of the screen's width).
    for i in range(3):
        cx = LAYOUT_W * (0.25, 0.5, 0.75)[i] - (LAYOUT_W - width) / 2
        rounded_box(pixels, cx - 88, 26, cx + 88, bottom - 26, 28,
                    lambda px, py, d: PANEL_SHADOW, 0.35)
    return pixels


def crown(pixels, cx, cy, size):
    """A three-pointed gold crown with jewels, centred on (cx, cy)."""
    s = size / 56
    base_y, top_y = cy + 16 * s, cy - 18 * s
    points = [(cx - 26 * s, base_y), (cx - 28 * s, top_y + 8 * s), (cx - 13 * s, cy - 2 * s), (cx, top_y),
              (cx + 13 * s, cy - 2 * s), (cx + 28 * s, top_y + 8 * s), (cx + 26 * s, base_y)]
    polygon(pixels, [(x, y + 2 * s) for x, y in points], GOLD_DARK)
    polygon(pixels, points, GOLD)
    rounded_box(pixels, cx - 26 * s, base_y - 2 * s, cx + 26 * s, base_y + 6 * s, 3 * s,
                lambda px, py, d: GOLD_DARK)
    for jx, jy in ((cx - 28 * s, top_y + 8 * s), (cx, top_y), (cx + 28 * s, top_y + 8 * s)):
        disc(pixels, jx, jy, 4.5 * s, WHITE)
    disc(pixels, cx, cy + 6 * s, 4 * s, (0xFF, 0x5A, 0x5F))


def best_badge():
    """The best score's plate: a dark pill with the crown at its left end."""
    width, height = 236, 68
    pixels = canvas(width, height)
    rounded_box(pixels, 0, 0, width, height, height / 2,
                lambda px, py, d: mix(PLATE, PANEL_SHADOW, max(0.0, 1 - (py - 0) / 18) * 0.8))
    crown(pixels, 38, 34, 46)
    return pixels


def best_icon():
    """The crown of the alternative best-score header."""
    pixels = canvas(112, 96)
    crown(pixels, 56, 50, 100)
    return pixels


def pause_plate():
    size = 108
    pixels = canvas(size, size)
    disc(pixels, size / 2, size / 2, size / 2 - 1, PLATE)
    disc(pixels, size / 2, size / 2 - 3, size / 2 - 8, PANEL_SHADOW, 0.6)
    return pixels


def pause_icon():
    """The pause button's face: a sky-blue ball with two white bars."""
    size = 88
    pixels = canvas(size, size)
    c = size / 2
    disc(pixels, c, c + 3, c - 2, tuple(round(v * 0.7) for v in BLUE))
    disc(pixels, c, c, c - 3, BLUE)
    disc(pixels, c - 8, c - 14, 18, WHITE, 0.18)
    for x in (c - 11, c + 11):
        rounded_box(pixels, x - 6, c - 17, x + 6, c + 17, 4, lambda px, py, d: WHITE)
    return pixels


def holder():
    """The board's plate: darker than the panels, one lighter inset square per cell."""
    size = HOLDER_SIZE
    pixels = canvas(size, size)
    rounded_box(pixels, 0, 0, size, size, 24,
                lambda px, py, d: HOLDER_RIM if d < 3 else HOLDER)
    rim = (size - TILE * BOARD) / 2
    for row in range(BOARD):
        for col in range(BOARD):
            x0, y0 = rim + col * TILE + 3, rim + row * TILE + 3
            rounded_box(pixels, x0, y0, x0 + TILE - 6, y0 + TILE - 6, 9,
                        lambda px, py, d, top=y0: CELL_EMPTY_TOP if py - top < 4 else CELL_EMPTY)
    return pixels


def share_holder():
    """The share picture's card: the board is drawn on its left half (centred
    near (204, 155) from the bottom), the score near (565, 80) from the bottom,
    under a crown and a row of the six cell colours."""
    width, height = SHARE_SIZE
    pixels = canvas(width, height)

    def card(px, py, d):
        return mix(mix(BG_TOP, BG_BOTTOM, py / height), PANEL_RIM, 0.9 if d < 3 else 0)
    rounded_box(pixels, 0, 0, width, height, 28, card)
    # The score's panel on the right.
    rounded_box(pixels, 408, 36, 724, 364, 26, panel_shader(36))
    crown(pixels, 566, 130, 92)
    for i, colour in enumerate(CELL_COLOURS):
        x0 = 566 - 3 * 40 + i * 40 + 4
        rounded_box(pixels, x0, 196, x0 + 32, 228, 7,
                    lambda px, py, d, c=colour: mix(c, WHITE, 0.35) if py < 202 else c)
    # The score sits on a white plate.
    rounded_box(pixels, 440, 276, 692, 366 - 12, 24, lambda px, py, d: (0xFB, 0xF6, 0xEC))
    return pixels


# ---------------------------------------------------------------- layout

def sprite(name, path, x, y, **extra):
    return node("SpriteObjectData", name, x, y, FileData=picture(path), **extra)


def text(name, x, y, size, colour, outline, **extra):
    return node("TextObjectData", name, x, y, LabelText="0", FontSize=size,
                FontResource=picture("fonts/Comfortaa-Bold.ttf"),
                CColor={"R": colour[0], "G": colour[1], "B": colour[2]},
                OutlineEnabled=True, OutlineSize=3,
                OutlineColor={"A": 255, "R": outline[0], "G": outline[1], "B": outline[2]},
                ShadowEnabled=True, ShadowOffsetX=0, ShadowOffsetY=-4,
                ShadowColor={"A": 160, "R": 8, "G": 10, "B": 24}, **extra)


def layout():
    top_w, top_h = TOP_PANEL
    tray_w, tray_h = TRAY_PANEL
    card_mid = (top_h - PANEL_MARGIN) / 2
    top_panel_node = sprite("bg1", "game/icon_day/panel_top.png", LAYOUT_W / 2, LAYOUT_H,
                            AnchorPoint={"ScaleX": 0.5, "ScaleY": 1.0}, Children=[
                                sprite("left", "game/icon_day/best_badge.png", 28 + 118, card_mid + 52, Children=[
                                    text("maxScore", 140, 34, 36, GOLD, (0x3B, 0x2A, 0x08)),
                                ]),
                                sprite("right", "game/icon_day/pause_plate.png", top_w - 28 - 54, card_mid + 52,
                                       Children=[
                                           node("ButtonObjectData", "pause", 54, 54, Size={"X": 88, "Y": 88},
                                                NormalFileData=picture("game/icon_day/icon_pause.png")),
                                       ]),
                                text("score", top_w / 2, card_mid - 36, 96, WHITE, (0x10, 0x14, 0x2C)),
                            ])
    tray_node = sprite("bg2", "game/icon_day/panel_tray.png", LAYOUT_W / 2, 0,
                       AnchorPoint={"ScaleX": 0.5, "ScaleY": 0.0})
    return document("p002_game", LAYOUT_W, LAYOUT_H, [
        sprite("bg", "game/icon_day/game_bg.png", LAYOUT_W / 2, LAYOUT_H / 2),
        top_panel_node,
        tray_node,
    ])


def outputs():
    """Every file to write: relative path -> bytes."""
    pictures = {
        "game/icon_day/game_bg.png": background(),
        "game/icon_day/panel_top.png": top_panel(),
        "game/icon_day/panel_tray.png": tray_panel(),
        "game/icon_day/best_badge.png": best_badge(),
        "game/icon_day/icon_high.png": best_icon(),
        "game/icon_day/pause_plate.png": pause_plate(),
        "game/icon_day/icon_pause.png": pause_icon(),
        "game/icon_day/chessboard_holder.png": holder(),
        "game/icon_day/share_holder.png": share_holder(),
    }
    files = {path: picture_png(p, UP) for path, p in pictures.items()}
    files["game/json/p002_game.json"] = json_bytes(layout(), 2)
    return files


if __name__ == "__main__":
    sys.exit(generate(__doc__, outputs, sys.argv))
