#!/usr/bin/env python3
"""Writes the intro movie movie/cg.mp4 under Resources/.

Three seconds at 24 frames per second, 360 x 640 (portrait, the game's
shape): over the night-blue background a 10 x 10 board of empty inset cells
waits; ten bevelled blocks in the six cell colours drop one after another
into its middle row, each landing with a short squash bounce; the full row
flashes white, its blocks fly off upwards with sparkles, and the picture
fades to the background's dark blue, where the welcome screen takes over.

The frames are drawn here; Debian's ffmpeg (the libx264 encoder, one
thread, bit-exact flags) encodes them as H.264 baseline in an MP4 with its
index at the front, which phones play without any help.

Run: python3 tools/gen_movie_assets.py [resources-folder]   (default: Resources/)
Needs: ffmpeg (apt-get install ffmpeg). The same input gives the same file.
"""

import math
import shutil
import subprocess
import sys

from assetgen.draw import coverage, rounded_rect_distance
from assetgen.files import resources_root

WIDTH, HEIGHT, FPS, SECONDS = 360, 640, 24, 3.0
TOP, BOTTOM = (0x1D, 0x23, 0x40), (0x11, 0x15, 0x28)
PLATE = (0x16, 0x1B, 0x33)
EMPTY_CELL = (0x25, 0x2C, 0x50)
WHITE = (255, 255, 255)
CELL_COLOURS = [(0xFF, 0x5A, 0x5F), (0xFF, 0xA6, 0x2B), (0xFF, 0xD9, 0x3D),
                (0x3D, 0xDC, 0x84), (0x38, 0xB6, 0xFF), (0x9B, 0x5D, 0xE5)]

TILE = 32                      # board tile in pixels
BLOCK = 28                     # a block inside its tile
BOARD_X = (WIDTH - 10 * TILE) // 2
BOARD_Y = (HEIGHT - 10 * TILE) // 2 + 20   # rows counted from the top
ROW = 5                        # the row that fills and clears

DROP_EVERY, DROP_TIME, BOUNCE_TIME = 0.11, 0.3, 0.16
FLASH_START, FLASH_TIME = 1.75, 0.2
FLY_START, FLY_TIME = 1.95, 0.6
FADE_START = 2.55


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def shade(colour, k):
    return tuple(max(0, min(255, round(c * k))) for c in colour)


# ---------------------------------------------------------------- sprites

def block_sprite(colour, size):
    """A bevelled rounded block: (size, rows of (r, g, b, alpha 0..1))."""
    radius = max(3, size * 0.2)
    dark, light = shade(colour, 0.68), mix(colour, WHITE, 0.4)
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            a = coverage(rounded_rect_distance(x, y, size, size, radius))
            if a <= 0:
                row.append(None)
                continue
            bevel = max(2, round(size * 0.16))
            face = rounded_rect_distance(x - bevel // 2, y - bevel // 2, size - bevel, size - bevel, radius * 0.7)
            if face > 0.5:
                c = mix(colour, WHITE, 0.16 * (1 - y / size))
                if math.hypot(x - size * 0.3, y - size * 0.3) < size * 0.11:
                    c = mix(c, WHITE, 0.55)
            else:
                c = light if y < size - x else dark
            row.append(c + (a,))
        rows.append(row)
    return size, rows


_cache = {}


def sprite(colour, size):
    key = (colour, size)
    if key not in _cache:
        _cache[key] = block_sprite(colour, size)
    return _cache[key]


def blit(frame, cx, cy, spr, opacity=1.0, tint=0.0):
    """Draws a sprite centred at (cx, cy), tinted towards white by `tint`."""
    size, rows = spr
    x0, y0 = round(cx - size / 2), round(cy - size / 2)
    for dy, row in enumerate(rows):
        y = y0 + dy
        if not 0 <= y < HEIGHT:
            continue
        base = y * WIDTH
        for dx, px in enumerate(row):
            x = x0 + dx
            if px is None or not 0 <= x < WIDTH:
                continue
            a = px[3] * opacity
            colour = px[:3] if tint <= 0 else mix(px[:3], WHITE, tint)
            i = (base + x) * 3
            for k in range(3):
                frame[i + k] = round(frame[i + k] + (colour[k] - frame[i + k]) * a)


def spark(frame, cx, cy, r, opacity):
    for y in range(int(cy - r) - 1, int(cy + r) + 2):
        for x in range(int(cx - r) - 1, int(cx + r) + 2):
            if 0 <= x < WIDTH and 0 <= y < HEIGHT:
                a = coverage(r - math.hypot(x + 0.5 - cx, y + 0.5 - cy)) * opacity
                if a > 0:
                    i = (y * WIDTH + x) * 3
                    for k in range(3):
                        frame[i + k] = round(frame[i + k] + (255 - frame[i + k]) * a)


# ---------------------------------------------------------------- the still parts

def background():
    frame = bytearray()
    for y in range(HEIGHT):
        frame += bytes(mix(TOP, BOTTOM, y / (HEIGHT - 1))) * WIDTH
    # the board's plate and its empty inset cells
    plate = (BOARD_X - 8, BOARD_Y - 8, 10 * TILE + 16, 10 * TILE + 16)
    for y in range(plate[1], plate[1] + plate[3]):
        for x in range(plate[0], plate[0] + plate[2]):
            a = coverage(rounded_rect_distance(x - plate[0], y - plate[1], plate[2], plate[3], 14))
            i = (y * WIDTH + x) * 3
            for k in range(3):
                frame[i + k] = round(frame[i + k] + (PLATE[k] - frame[i + k]) * a)
    for row in range(10):
        for column in range(10):
            x0, y0 = BOARD_X + column * TILE + 3, BOARD_Y + row * TILE + 3
            for y in range(y0, y0 + TILE - 6):
                for x in range(x0, x0 + TILE - 6):
                    a = coverage(rounded_rect_distance(x - x0, y - y0, TILE - 6, TILE - 6, 5))
                    i = (y * WIDTH + x) * 3
                    for k in range(3):
                        frame[i + k] = round(frame[i + k] + (EMPTY_CELL[k] - frame[i + k]) * a)
    return frame


# Cells that sit on the board from the start, below and above the row: (column, row, colour).
RESTING = [(0, 9, 4), (1, 9, 4), (2, 9, 3), (7, 9, 0), (8, 9, 0), (9, 9, 1), (8, 8, 1), (9, 8, 2),
           (0, 8, 5), (3, 2, 2), (4, 2, 2), (4, 3, 2), (6, 7, 3), (6, 8, 3)]


def tile_centre(column, row):
    return BOARD_X + column * TILE + TILE / 2, BOARD_Y + row * TILE + TILE / 2


def ease_in(t):
    return t * t


def ease_out_back(t):
    s = 1.70158
    t -= 1
    return t * t * ((s + 1) * t + s) + 1


# ---------------------------------------------------------------- one frame

def draw(still, t):
    frame = bytearray(still)
    for column, row, colour in RESTING:
        blit(frame, *tile_centre(column, row), sprite(CELL_COLOURS[colour], BLOCK))
    for column in range(10):
        colour = CELL_COLOURS[column % len(CELL_COLOURS)]
        cx, cy = tile_centre(column, ROW)
        start = column * DROP_EVERY
        if t < start:
            continue
        if t < FLY_START:
            k = min(1.0, (t - start) / DROP_TIME)
            y = -TILE + (cy + TILE) * ease_in(k)
            size = BLOCK
            landed = t - start - DROP_TIME
            if 0 <= landed < BOUNCE_TIME:
                # squash on landing, then back to size with an overshoot
                u = landed / BOUNCE_TIME
                size = round(BLOCK * (0.86 + 0.14 * ease_out_back(u)))
            flash = 0.0
            if FLASH_START <= t < FLASH_START + FLASH_TIME:
                flash = math.sin(math.pi * (t - FLASH_START) / FLASH_TIME)
            elif t >= FLASH_START + FLASH_TIME:
                flash = 0.3
            blit(frame, cx, y, sprite(colour, size), tint=flash)
        else:
            u = min(1.0, (t - FLY_START) / FLY_TIME)
            if u >= 1:
                continue
            side = column - 4.5
            fx = cx + side * 26 * u
            fy = cy - 260 * u + 120 * u * u
            size = max(4, round(BLOCK * (1 - 0.5 * u)))
            blit(frame, fx, fy, sprite(colour, size), opacity=1 - u, tint=0.3 * (1 - u))
            spark(frame, cx + side * 10 * u, cy - 40 * u, 2.5 * (1 - u) + 0.5, 1 - u)
    if t >= FADE_START:
        k = min(1.0, (t - FADE_START) / (SECONDS - FADE_START - 1 / FPS))
        for i in range(0, len(frame), 3):
            for c in range(3):
                frame[i + c] = round(frame[i + c] + (BOTTOM[c] - frame[i + c]) * k)
    return bytes(frame)


def encode(frames, target):
    command = ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y",
               "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", f"{WIDTH}x{HEIGHT}", "-r", str(FPS), "-i", "-",
               "-c:v", "libx264", "-profile:v", "baseline", "-level", "3.0", "-pix_fmt", "yuv420p",
               "-preset", "veryslow", "-crf", "27", "-threads", "1", "-x264-params", "threads=1",
               "-an", "-map_metadata", "-1", "-fflags", "+bitexact", "-flags:v", "+bitexact",
               "-movflags", "+faststart", str(target)]
    subprocess.run(command, input=b"".join(frames), check=True)


def main(argv):
    if len(argv) > 2:
        print(__doc__)
        return 2
    if not shutil.which("ffmpeg"):
        print("ffmpeg is missing: apt-get install ffmpeg", file=sys.stderr)
        return 1
    root = resources_root(argv)
    still = background()
    frames = [draw(still, i / FPS) for i in range(round(SECONDS * FPS))]
    target = root / "movie" / "cg.mp4"
    target.parent.mkdir(parents=True, exist_ok=True)
    encode(frames, target)
    print(f"wrote {target} ({target.stat().st_size} bytes)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
