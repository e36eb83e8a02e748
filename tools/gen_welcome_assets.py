#!/usr/bin/env python3
"""Writes the welcome screen's layout and pictures, and the intro movie's skip button, under Resources/.

Writes game/json/p001_welcome.json (the welcome screen: background "bg",
the block emblem "logo" hanging from the top edge, the play button "start",
the best-score badge "best" holding "score", and a row of round buttons:
"like", "sound" and "email"); game/icon_day/welcome_logo.png (the emblem:
bevelled blocks in the six cell colours), game/icon_common/button_play.png
(the round green play button), game/icon_common/icon_mail_glyph.png (an envelope
glyph for the round buttons) and button/next.png (the movie's skip button).

The layout is 768 x 1363 points, like the game screen, and uses its
background and best-score badge (tools/gen_game_assets.py) and the dialogs'
round buttons and sound icons (tools/gen_dialog_assets.py).

Run: python3 tools/gen_welcome_assets.py [resources-folder]   (default: Resources/)
Only the standard library is used; the output is the same on every run.
"""

import sys

from assetgen.draw import canvas, circle, coverage, paint, polygon, rounded_rect_distance, segment
from assetgen.files import generate
from assetgen.layout import document, json_bytes, node, picture
from assetgen.palette import GREEN, WHITE
from assetgen.png import picture_png

LAYOUT_W, LAYOUT_H = 768, 1363
GOLD = (0xFF, 0xD9, 0x3D)
CELL_COLOURS = [(0xFF, 0x5A, 0x5F), (0xFF, 0xA6, 0x2B), (0xFF, 0xD9, 0x3D),
                (0x3D, 0xDC, 0x84), (0x38, 0xB6, 0xFF), (0x9B, 0x5D, 0xE5)]
FONT = {"Type": "Normal", "Path": "fonts/Comfortaa-Bold.ttf"}

# The emblem's blocks: (column, row from the top, colour index) on a 72-point grid.
LOGO_CELL, LOGO_GAP = 72, 6
LOGO_BLOCKS = [
    (0, 1, 0), (0, 2, 0), (1, 2, 0),
    (1, 0, 1), (2, 0, 1), (2, 1, 1),
    (3, 1, 2), (3, 2, 2), (4, 2, 2),
    (4, 0, 3), (4, 1, 3), (5, 1, 3),
    (5, 2, 4), (6, 2, 4), (6, 1, 4),
    (6, 0, 5), (5, 0, 5),
]
LOGO_TOP_MARGIN = 70


def shade(colour, k):
    return tuple(max(0, min(255, round(c * k))) for c in colour)


def lighten(colour, t):
    return tuple(round(c + (255 - c) * t) for c in colour)


def block(pixels, x0, y0, size, colour):
    """A bevelled cell: darker bottom edge, lighter top edge, a top-left highlight."""
    def local(fn):
        return lambda x, y: fn(x - x0, y - y0) if x0 <= x < x0 + size and y0 <= y < y0 + size else None
    paint(pixels, local(lambda x, y: (shade(colour, 0.7), coverage(rounded_rect_distance(x, y, size, size, 12)))))
    paint(pixels, local(lambda x, y: (lighten(colour, 0.35),
                                      coverage(rounded_rect_distance(x, y, size, size - 6, 12)))))
    paint(pixels, local(lambda x, y: (colour, coverage(rounded_rect_distance(x - 3, y - 4, size - 6, size - 10, 10)))))
    paint(pixels, circle(x0 + size * 0.28, y0 + size * 0.28, size * 0.1, WHITE, 0.55))


def logo():
    columns, rows = 7, 3
    width = columns * LOGO_CELL + 2 * LOGO_GAP
    height = LOGO_TOP_MARGIN + rows * LOGO_CELL + 2 * LOGO_GAP
    pixels = canvas(width, height)
    for column, row, colour in LOGO_BLOCKS:
        block(pixels, LOGO_GAP + column * LOGO_CELL + LOGO_GAP // 2,
              LOGO_TOP_MARGIN + LOGO_GAP + row * LOGO_CELL + LOGO_GAP // 2, LOGO_CELL - LOGO_GAP, CELL_COLOURS[colour])
    return pixels


def play_button():
    """220 x 220: a green disc with a darker rim, a shine and a white play triangle."""
    size = 220
    pixels = canvas(size, size)
    paint(pixels, circle(110, 114, 104, shade(GREEN, 0.7)))
    paint(pixels, circle(110, 108, 102, GREEN))
    paint(pixels, circle(110, 66, 60, WHITE, 0.16))
    paint(pixels, polygon([(88, 62), (88, 154), (162, 108)], WHITE))
    return pixels


def email_icon():
    """64 x 64: a white envelope."""
    size = 64
    pixels = canvas(size, size)
    paint(pixels, lambda x, y: (WHITE, coverage(rounded_rect_distance(x - 8, y - 16, 48, 34, 5)))
          if 8 <= x < 56 and 16 <= y < 50 else None)
    orange = (245, 160, 40)
    paint(pixels, segment(12, 20, 32, 36, 3, orange))
    paint(pixels, segment(52, 20, 32, 36, 3, orange))
    return pixels


def skip_button():
    """150 x 64: a dark translucent pill with a white double chevron."""
    width, height = 150, 64
    pixels = canvas(width, height)
    paint(pixels, lambda x, y: ((20, 24, 44), 0.7 * coverage(rounded_rect_distance(x, y, width, height, 32))))
    paint(pixels, lambda x, y: (WHITE, 0.5 * coverage(1.5 - abs(rounded_rect_distance(x, y, width, height, 32) - 2))))
    for dx in (52, 80):
        paint(pixels, segment(dx, 18, dx + 18, 32, 4, WHITE))
        paint(pixels, segment(dx + 18, 32, dx, 46, 4, WHITE))
    return pixels


def text(name, x, y, size, colour, label, **extra):
    return node("TextObjectData", name, x, y, LabelText=label, FontSize=size, FontResource=FONT,
                CColor={"R": colour[0], "G": colour[1], "B": colour[2]},
                OutlineEnabled=True, OutlineSize=3, OutlineColor={"A": 255, "R": 16, "G": 20, "B": 44}, **extra)


def round_button(name, x, y, icon):
    return node("ButtonObjectData", name, x, y, Size={"X": 104, "Y": 104},
                NormalFileData=picture("game/icon_common/button_round.png"),
                Children=[node("SpriteObjectData", name + "_icon", 52, 54, FileData=picture(icon))])


def layout():
    return document("p001_welcome", LAYOUT_W, LAYOUT_H, [
        node("SpriteObjectData", "bg", LAYOUT_W / 2, LAYOUT_H / 2,
             FileData=picture("game/icon_day/game_bg.png")),
        node("SpriteObjectData", "logo", LAYOUT_W / 2, LAYOUT_H,
             AnchorPoint={"ScaleX": 0.5, "ScaleY": 1.0},
             FileData=picture("game/icon_day/welcome_logo.png")),
        node("SpriteObjectData", "best", LAYOUT_W / 2, 880,
             FileData=picture("game/icon_day/best_badge.png"), Children=[
                 text("score", 140, 34, 36, GOLD, "0"),
             ]),
        node("SpriteObjectData", "start", LAYOUT_W / 2, 640,
             FileData=picture("game/icon_common/button_play.png")),
        round_button("like", LAYOUT_W / 2 - 170, 380, "game/icon_common/icon_like.png"),
        node("SpriteObjectData", "sound", LAYOUT_W / 2, 380,
             FileData=picture("game/icon_day/icon_sound_on.png")),
        round_button("email", LAYOUT_W / 2 + 170, 380, "game/icon_common/icon_mail_glyph.png"),
    ])


def outputs():
    """Every file to write: relative path -> bytes."""
    pictures = {
        "game/icon_day/welcome_logo.png": logo(),
        "game/icon_common/button_play.png": play_button(),
        "game/icon_common/icon_mail_glyph.png": email_icon(),
        "button/next.png": skip_button(),
    }
    files = {path: picture_png(p) for path, p in pictures.items()}
    files["game/json/p001_welcome.json"] = json_bytes(layout(), 2)
    return files


if __name__ == "__main__":
    sys.exit(generate(__doc__, outputs, sys.argv))
