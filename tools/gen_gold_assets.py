#!/usr/bin/env python3
"""Writes the coin widget's and the not-enough-gold dialog's layouts and pictures under Resources/.

Writes game/json/gold.json (the coin widget: a 260 x 84 layout whose
sub-layer "layer" holds the coin icon "gold" and the balance "number") and
game/json/lessGold.json (the not-enough-gold dialog: panel, title, the coin
icon, a line of text, the rewarded-video button "video" and "close"); under
game/icon_common/: icon_gold.png (the widget's coin), item_coin.png (the
coin that flies into it) and button_video.png (the video button's face with
its play mark); the close button is the snapshot dialogs' button_close.png;
under particles/:
star.plist (the sparkle when coins arrive; it uses spark.png of the dialog
pictures).

Run: python3 tools/gen_gold_assets.py [resources-folder]   (default: Resources/)
Only the standard library is used; the output is the same on every run.
"""

import math
import sys

from assetgen.draw import button_face, canvas, circle, coverage, paint, polygon
from assetgen.files import generate
from assetgen.layout import document, json_bytes, node, particle_plist, picture
from assetgen.palette import GOLD, GREEN, WHITE
from assetgen.png import picture_png

GOLD_DARK = (196, 132, 20)
GOLD_LIGHT = (255, 236, 140)
TEXT_DARK = (92, 70, 50)
FONT = {"Type": "Normal", "Path": "fonts/Comfortaa-Bold.ttf"}


def coin(size):
    """A gold coin: a darker rim, the face, a raised inner ring and a shine."""
    pixels = canvas(size, size)
    c, r = size / 2, size / 2 - 1
    paint(pixels, circle(c, c + 1, r, GOLD_DARK))
    paint(pixels, circle(c, c - 1, r - 2, GOLD))
    paint(pixels, lambda x, y: (GOLD_DARK, coverage(1.6 - abs(math.hypot(x + 0.5 - c, y + 0.5 - c) - r * 0.66))))
    paint(pixels, circle(c - r * 0.3, c - r * 0.35, r * 0.22, GOLD_LIGHT, 0.8))
    return pixels


def video_button():
    """280 x 96: a green face with a white play triangle on the left."""
    pixels = canvas(280, 96)
    button_face(pixels, GREEN, 30)
    paint(pixels, circle(56, 45, 26, WHITE, 0.95))
    paint(pixels, polygon([(48, 32), (48, 58), (70, 45)], GREEN))
    return pixels


# A short upward sparkle of gold stars around the coin.
STARS = [
    ("maxParticles", 30), ("duration", 0.15), ("angle", 90), ("angleVariance", 180),
    ("blendFuncSource", 770), ("blendFuncDestination", 1), ("emitterType", 0),
    ("startColorRed", 1), ("startColorGreen", 0.9), ("startColorBlue", 0.4), ("startColorAlpha", 1),
    ("startColorVarianceRed", 0), ("startColorVarianceGreen", 0.05), ("startColorVarianceBlue", 0.2),
    ("startColorVarianceAlpha", 0),
    ("finishColorRed", 1), ("finishColorGreen", 0.75), ("finishColorBlue", 0.2), ("finishColorAlpha", 0),
    ("startParticleSize", 18), ("startParticleSizeVariance", 6), ("finishParticleSize", 4),
    ("particleLifespan", 0.6), ("particleLifespanVariance", 0.2),
    ("sourcePositionx", 0), ("sourcePositiony", 0), ("sourcePositionVariancex", 8), ("sourcePositionVariancey", 8),
    ("gravityx", 0), ("gravityy", -160), ("speed", 150), ("speedVariance", 50),
    ("radialAcceleration", 0), ("tangentialAcceleration", 0),
    ("rotationStart", 0), ("rotationStartVariance", 180), ("rotationEnd", 0), ("rotationEndVariance", 180),
]


def text(name, x, y, size, colour, label, **extra):
    return node("TextObjectData", name, x, y, LabelText=label, FontSize=size, FontResource=FONT,
                CColor={"R": colour[0], "G": colour[1], "B": colour[2]}, **extra)


def gold_layout():
    width, height = 260, 84
    return document("gold", width, height, [
        node("PanelObjectData", "layer", width / 2, height / 2, Size={"X": width, "Y": height}, Children=[
            node("SpriteObjectData", "gold", 42, height / 2, FileData=picture("game/icon_common/icon_gold.png")),
            text("number", 84, height / 2, 44, WHITE, "0", AnchorPoint={"ScaleX": 0.0, "ScaleY": 0.5},
                 OutlineEnabled=True, OutlineSize=3, OutlineColor={"A": 255, "R": 90, "G": 60, "B": 10}),
        ]),
    ])


def less_gold_layout():
    width, height = 560, 520
    return document("lessGold", width, height, [
        node("ImageViewObjectData", "panel", width / 2, height / 2,
             FileData=picture("game/icon_common/dialog_panel.png"), Size={"X": width, "Y": height},
             Scale9Enable=True, Scale9OriginX=20, Scale9OriginY=20, Scale9Width=8, Scale9Height=8),
        text("title", width / 2, 450, 40, TEXT_DARK, "NOT ENOUGH GOLD"),
        node("SpriteObjectData", "coin", width / 2, 340, FileData=picture("game/icon_common/icon_gold.png"),
             Scale={"ScaleX": 1.4, "ScaleY": 1.4}),
        text("text", width / 2, 240, 30, TEXT_DARK, "Watch a video for free gold"),
        node("SpriteObjectData", "video", width / 2, 120, FileData=picture("game/icon_common/button_video.png"),
             Children=[text("videoText", 168, 48, 34, WHITE, "FREE")]),
        node("SpriteObjectData", "close", width - 20, height - 20,
             FileData=picture("game/icon_common/button_close.png")),
    ])


def outputs():
    """Every file to write: relative path -> bytes."""
    pictures = {
        "game/icon_common/icon_gold.png": coin(64),
        "game/icon_common/item_coin.png": coin(48),
        "game/icon_common/button_video.png": video_button(),
    }
    files = {path: picture_png(p) for path, p in pictures.items()}
    files["particles/star.plist"] = particle_plist(STARS, "spark.png").encode()
    files["game/json/gold.json"] = json_bytes(gold_layout(), 2)
    files["game/json/lessGold.json"] = json_bytes(less_gold_layout(), 2)
    return files


if __name__ == "__main__":
    sys.exit(generate(__doc__, outputs, sys.argv))
