#!/usr/bin/env python3
"""Writes the scene base's popup-menu buttons and the app icon under Resources/.

Writes, under button/: menu.png (the main button), home.png, back.png,
music_on.png, music_off.png, camera.png, rate.png and moregame.png, each a
white glyph on a round face; and appIcon.png (the icon stamped on snapshots:
a tray of coloured blocks on a rounded tile).

Run: python3 tools/gen_menu_assets.py [resources-folder]   (default: Resources/)
Only the standard library is used; the output is the same on every run.
"""

import sys

from assetgen.draw import canvas, circle, coverage, paint, polygon, rounded_rect_distance, segment, star_points
from assetgen.files import generate
from assetgen.palette import BLUE, GREEN, GREY, ORANGE, WHITE
from assetgen.png import picture_png

SIZE = 88
C = SIZE / 2
VIOLET = (155, 93, 229)
CORAL = (255, 90, 95)
NIGHT = (29, 35, 64)
BLOCKS = ((255, 90, 95), (255, 166, 43), (255, 217, 61), (61, 220, 132), (56, 182, 255), (155, 93, 229))


def face(colour):
    pixels = canvas(SIZE, SIZE)
    paint(pixels, circle(C, C + 2, C - 2, tuple(round(v * 0.72) for v in colour)))
    paint(pixels, circle(C, C, C - 3, colour))
    paint(pixels, circle(C, C * 0.7, C * 0.5, WHITE, 0.16))
    return pixels


def box(left, top, width, height, radius, colour):
    return lambda x, y: (colour, coverage(rounded_rect_distance(x - left, y - top, width, height, radius))) \
        if left - 1 <= x <= left + width and top - 1 <= y <= top + height else None


def menu():
    pixels = face(NIGHT)
    for dy in (-12, 0, 12):
        paint(pixels, segment(C - 16, C + dy, C + 16, C + dy, 3.5, WHITE))
    return pixels


def home():
    pixels = face(ORANGE)
    paint(pixels, polygon([(C - 22, C - 2), (C, C - 22), (C + 22, C - 2)], WHITE))
    paint(pixels, box(C - 15, C - 4, 30, 24, 3, WHITE))
    paint(pixels, box(C - 5, C + 6, 10, 14, 2, ORANGE))
    return pixels


def back():
    pixels = face(BLUE)
    paint(pixels, segment(C - 14, C, C + 16, C, 4, WHITE))
    paint(pixels, segment(C - 14, C, C - 2, C - 12, 4, WHITE))
    paint(pixels, segment(C - 14, C, C - 2, C + 12, 4, WHITE))
    return pixels


def music(on):
    pixels = face(GREEN if on else GREY)
    paint(pixels, circle(C - 10, C + 12, 7, WHITE))
    paint(pixels, circle(C + 12, C + 8, 7, WHITE))
    paint(pixels, segment(C - 4, C + 12, C - 4, C - 16, 2.5, WHITE))
    paint(pixels, segment(C + 18, C + 8, C + 18, C - 20, 2.5, WHITE))
    paint(pixels, segment(C - 4, C - 16, C + 18, C - 20, 4, WHITE))
    if not on:
        paint(pixels, segment(C - 22, C - 22, C + 22, C + 22, 3.5, CORAL))
    return pixels


def camera():
    pixels = face(CORAL)
    paint(pixels, box(C - 22, C - 12, 44, 30, 6, WHITE))
    paint(pixels, box(C - 8, C - 18, 16, 8, 2, WHITE))
    paint(pixels, circle(C, C + 3, 10, CORAL))
    paint(pixels, circle(C, C + 3, 6, WHITE))
    return pixels


def rate():
    pixels = face(VIOLET)
    paint(pixels, polygon(star_points(C, C + 2, 22, 9, 5), WHITE))
    return pixels


def more_games():
    pixels = face(BLUE)
    for dx in (-11, 11):
        for dy in (-11, 11):
            paint(pixels, box(C + dx - 8, C + dy - 8, 16, 16, 4, WHITE))
    return pixels


def app_icon():
    """A night-blue tile holding a little staircase of coloured blocks."""
    size = 96
    pixels = canvas(size, size)
    paint(pixels, box(0, 0, size, size, 22, NIGHT))
    cell = 20
    cells = [(0, 3), (1, 3), (2, 3), (3, 3), (0, 2), (1, 2), (2, 2), (0, 1), (1, 1), (0, 0)]
    for i, (cx, cy) in enumerate(cells):
        paint(pixels, box(10 + cx * (cell + 1), 8 + cy * (cell + 1), cell, cell, 4, BLOCKS[i % len(BLOCKS)]))
    return pixels


def outputs():
    """Every file to write: relative path -> bytes."""
    pictures = {
        "button/menu.png": menu(), "button/home.png": home(), "button/back.png": back(),
        "button/music_on.png": music(True), "button/music_off.png": music(False), "button/camera.png": camera(),
        "button/rate.png": rate(), "button/moregame.png": more_games(), "appIcon.png": app_icon(),
    }
    return {path: picture_png(p) for path, p in pictures.items()}


if __name__ == "__main__":
    sys.exit(generate(__doc__, outputs, sys.argv))
