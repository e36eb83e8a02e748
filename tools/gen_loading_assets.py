#!/usr/bin/env python3
"""Writes the loading screen's layout and picture under Resources/.

Writes game/json/loading.json (a 2.x layout, 768 x 1363 points: a row of
four dots in the cell colours above the word "LOADING", with the looping
timeline animation "aniLoading" in which the dots hop one after another)
and game/icon_common/loading_dot.png (a white dot with a light top and a
darker bottom edge, tinted per dot by the layout).

Run: python3 tools/gen_loading_assets.py [resources-folder]   (default: Resources/)
Only the standard library is used; the output is the same on every run.
"""

import math
import sys

from assetgen.draw import canvas, circle, paint
from assetgen.files import generate
from assetgen.layout import json_bytes
from assetgen.png import picture_png

WIDTH, HEIGHT = 768, 1363
DOT = 48
DOT_FILE = "game/icon_common/loading_dot.png"
FONT = "fonts/Comfortaa-Bold.ttf"
# Coral red, orange, green and sky blue from the cell palette.
DOT_COLOURS = [(255, 90, 95), (255, 166, 43), (61, 220, 132), (56, 182, 255)]
TEXT_COLOUR = (29, 35, 64)
FRAMES = 60          # one second at 60 frames per second
HOP = 36             # points a dot rises
HOP_FRAMES = 12      # frames up, and again down
STAGGER = 10         # frames between two dots
SINE_OUT, SINE_IN = 2, 1


def dot_png():
    pixels = canvas(DOT, DOT)
    r = DOT / 2 - 1
    paint(pixels, circle(DOT / 2, DOT / 2, r, (214, 214, 214)))
    paint(pixels, circle(DOT / 2, DOT / 2 - 2, r - 2, (255, 255, 255)))
    paint(pixels, circle(DOT / 2 - r * 0.35, DOT / 2 - r * 0.4, r * 0.22, (255, 255, 255), 0.9))
    return picture_png(pixels)


def dot_x(index):
    spacing = 84
    return WIDTH / 2 + (index - (len(DOT_COLOURS) - 1) / 2) * spacing


def position_frame(index, x, y, tween):
    frame = {"FrameIndex": index, "X": x, "Y": y, "Tween": True}
    if tween:
        frame["EasingData"] = {"Type": tween}
    return frame


def hop_timeline(tag, x, y, start):
    """Rests, rises with sine out, falls with sine in, rests until the loop."""
    frames = [position_frame(0, x, y, 0)]
    if start > 0:
        frames.append(position_frame(start, x, y, SINE_OUT))
    else:
        frames[0]["EasingData"] = {"Type": SINE_OUT}
    frames.append(position_frame(start + HOP_FRAMES, x, y + HOP, SINE_IN))
    frames.append(position_frame(start + 2 * HOP_FRAMES, x, y, 0))
    frames.append(position_frame(FRAMES, x, y, 0))
    return {"ActionTag": tag, "Property": "Position", "Frames": frames}


def layout():
    dots_y = HEIGHT / 2 + 40
    children, timelines = [], []
    for i, colour in enumerate(DOT_COLOURS):
        tag = 101 + i
        x = math.floor(dot_x(i))
        children.append({
            "ctype": "SpriteObjectData", "Name": f"dot{i + 1}", "ActionTag": tag,
            "FileData": {"Type": "Normal", "Path": DOT_FILE},
            "AnchorPoint": {"ScaleX": 0.5, "ScaleY": 0.5},
            "Position": {"X": x, "Y": dots_y},
            "CColor": {"R": colour[0], "G": colour[1], "B": colour[2]},
        })
        timelines.append(hop_timeline(tag, x, dots_y, i * STAGGER))
    children.append({
        "ctype": "TextObjectData", "Name": "text", "LabelText": "LOADING", "FontSize": 40,
        "FontResource": {"Type": "Normal", "Path": FONT},
        "HorizontalAlignmentType": "HT_Center", "VerticalAlignmentType": "VT_Center",
        "CColor": {"R": TEXT_COLOUR[0], "G": TEXT_COLOUR[1], "B": TEXT_COLOUR[2]},
        "AnchorPoint": {"ScaleX": 0.5, "ScaleY": 0.5},
        "Position": {"X": WIDTH / 2, "Y": HEIGHT / 2 - 50},
    })
    return {
        "Name": "loading",
        "Content": {
            "ctype": "GameProjectContent",
            "Content": {
                "Animation": {"Duration": FRAMES, "Speed": 1.0, "Timelines": timelines},
                "AnimationList": [{"Name": "aniLoading", "StartIndex": 0, "EndIndex": FRAMES}],
                "ObjectData": {
                    "ctype": "LayerObjectData", "Name": "Layer",
                    "Size": {"X": WIDTH, "Y": HEIGHT},
                    "Children": children,
                },
            },
        },
    }


def outputs():
    return {
        "game/json/loading.json": json_bytes(layout(), 2),
        DOT_FILE: dot_png(),
    }


if __name__ == "__main__":
    sys.exit(generate(__doc__, outputs, sys.argv))
